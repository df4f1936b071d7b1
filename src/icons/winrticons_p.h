#ifndef WINRTICONS_P_H
#define WINRTICONS_P_H

#include "kelvane_export.h"

#include "icons/iconset_p.h"

#include <Qt>

class QDir;

/// The Windows Runtime logos an app package lists in its manifest, at every
/// display scale, and the fixed-size target logos, in the target folder.
class KELVANE_INTERNAL_EXPORT WinRTIconSet : public IconSet
{
public:
    bool write(const QPixmap& picture, const QString& target, const QVariantMap& options,
               AssetReport& report) const override;

    /// One logo of \a width x \a height at \a scale per cent. With a
    /// "backgroundColor" option the picture sits in a box of the given per
    /// cent of the logo on a plate of that colour. An empty \a fileName gives
    /// the manifest's name for the logo.
    static bool writeImage(const QPixmap& picture, const QDir& dir, int width, int height, int scale,
                           const QVariantMap& options, int widthPercent, int heightPercent,
                           Qt::AspectRatioMode aspectRatioMode, QString fileName, AssetReport& report);

    /// The square target logo of \a size pixels.
    static bool writeTargetAsset(const QPixmap& picture, const QDir& dir, const QVariantMap& options, int size,
                                 AssetReport& report);
};

#endif
