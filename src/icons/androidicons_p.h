#ifndef ANDROIDICONS_P_H
#define ANDROIDICONS_P_H

#include "kelvane_export.h"

#include "icons/iconset_p.h"

class QDir;

/// Android launcher icons: "mipmap-<density>/ic_launcher.png" at five densities.
class KELVANE_INTERNAL_EXPORT AndroidIconSet : public IconSet
{
public:
    bool write(const QPixmap& picture, const QString& target, const QVariantMap& options,
               AssetReport& report) const override;

    /// The background layer of an adaptive icon at every density
    /// ("mipmap-<density>/ic_launcher_background.png" in \a target).
    static bool writeAdaptiveBackground(const QPixmap& picture, const QString& target, AssetReport& report);

    /// \a picture scaled into a \a size square, as \a fileName in the folder
    /// of \a density inside \a dir.
    static bool writeImage(const QPixmap& picture, const QString& fileName, const QDir& dir, int size,
                           const QString& density, AssetReport& report);
};

#endif
