#ifndef UTILITYLOGGING_H
#define UTILITYLOGGING_H

#include "kelvane_export.h"

#include <QLoggingCategory>

/// "Talvik.Runtime.Utility": the file, JSON and diagnostics utilities.
/// Warnings and criticals are on by default, debug lines off.
KELVANE_EXPORT const QLoggingCategory& CATEGORY_UTILITY();

#endif
