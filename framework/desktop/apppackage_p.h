#ifndef APPPACKAGE_P_H
#define APPPACKAGE_P_H

#include "pellion_export.h"

#include <QString>

/// Unpacking an app package (a zip archive) into a folder.
class PELLION_EXPORT AppPackage
{
public:
    AppPackage() = delete;

    /// Unpacks \a zipPath into the empty folder \a folder. Every entry must
    /// stay inside the folder: a name that is absolute or has a ".." part, or
    /// a link that points outside, refuses the whole package before anything
    /// is written. A package whose files all lie in one top folder is
    /// unpacked from inside that folder. False with the reason in \a details.
    static bool unpack(const QString& zipPath, const QString& folder, QString* details);
};

#endif
