#ifndef APPICONS_H
#define APPICONS_H

#include "kelvane_export.h"

#include <QString>
#include <QVariantMap>

class AssetReport;

/// App icon sets, made from one source picture.
class KELVANE_EXPORT AppIcons
{
public:
    AppIcons() = delete;

    /// Writes the complete app icon set of \a os (a name of the platform
    /// table, any letter case) from the picture at \a sourcePath. A
    /// non-square picture is first centred on a square: of
    /// options["backgroundColor"] (black by default) for android, ios, winrt,
    /// windows and macos, transparent for the other sets. \a targetPath names
    /// a folder, or the file of a single-file set. Path variables are
    /// expanded in both paths. Each size is scaled and each distinct picture
    /// encoded once in the call (and once in a PictureCache::Scope the caller
    /// holds open around several calls). True only when every file was
    /// written; every file written and every problem goes to \a report.
    static bool create(const QString& os, const QString& sourcePath, const QString& targetPath,
                       const QVariantMap& options, AssetReport& report);

    /// Writes the background layer of an Android adaptive icon at every
    /// density ("mipmap-<density>/ic_launcher_background.png" in \a targetPath).
    static bool createAdaptiveBackground(const QString& sourcePath, const QString& targetPath, AssetReport& report);
};

#endif
