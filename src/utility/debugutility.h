#ifndef DEBUGUTILITY_H
#define DEBUGUTILITY_H

#include "kelvane_export.h"

#include <QString>

class QObject;

/// Logging switches for the "Talvik.Runtime" and "Talvik.Extras" category
/// families, and debug dumps of objects, for the host application.
///
/// The dumps write debug lines on CATEGORY_UTILITY, so they are silent until
/// that category's debug level is enabled (for example by turning the
/// "Talvik.Runtime" family on).
class KELVANE_EXPORT DebugUtility
{
public:
    DebugUtility() = delete;

    /// Switches the family \a category ("Talvik.Runtime" or "Talvik.Extras")
    /// on or off for the whole process and applies the switches of both
    /// families as filter rules; critical messages of every category stay on.
    /// Any other name only re-applies the current switches. The rules replace
    /// those set earlier through QLoggingCategory::setFilterRules.
    static void setAllEnabled(const QString& category, const bool& enabled);

    /// Applies the rules of the user's "QtProject/qtlogging.ini" whose keys
    /// contain \a filter (ignoring case; an empty filter takes them all),
    /// replacing rules set earlier through QLoggingCategory::setFilterRules.
    /// Does nothing when no such file exists or no key matches.
    static void loadLoggingFilterRules(const QString& filter);

    /// Writes the identity and parent of \a object, each line starting with
    /// \a label, then its declared and dynamic properties. A null object gives
    /// one "NULL object" line.
    static void dumpObject(const char* label, const QObject* object);
    /// Writes every declared property of \a object (inherited ones first) with its value.
    static void dumpProperties(const QObject* object);
    /// Writes every dynamic property of \a object with its value.
    static void dumpDynamicProperties(const QObject* object);

    /// The switch values last read by setAllEnabled(); false until then.
    static bool m_RuntimeLogging;
    static bool m_ExtrasLogging;
};

#endif
