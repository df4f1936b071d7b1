#ifndef KELVANEDEBUG_H
#define KELVANEDEBUG_H

#include "kelvane_export.h"

/// Switches the builder's logging categories as a whole.
class KELVANE_EXPORT KelvaneDebug
{
public:
    /// Turns every level of every "Talvik.Kelvane.*" category on or off.
    /// This replaces filter rules set earlier through QLoggingCategory::setFilterRules.
    static void setAllEnabled(bool enabled);
    /// Kept for hosts that call it; the builder has no rules file of its own.
    static void loadFilterRules();
};

#endif
