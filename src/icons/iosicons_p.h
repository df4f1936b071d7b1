#ifndef IOSICONS_P_H
#define IOSICONS_P_H

#include "kelvane_export.h"

#include "icons/iconset_p.h"

#include <QVariantList>

class QDir;

/// The app icon set of an iOS asset catalog: "AppIcon.appiconset" in the
/// target folder, with its pictures and "Contents.json".
class KELVANE_INTERNAL_EXPORT IosIconSet : public IconSet
{
public:
    bool write(const QPixmap& picture, const QString& target, const QVariantMap& options,
               AssetReport& report) const override;

    /// One slot of the set: \a size points at \a scale for \a idiom, written
    /// into \a dir and listed in \a images.
    static bool writeImage(const QPixmap& picture, const QDir& dir, QVariantList& images, float size,
                           const QString& idiom, int scale, const QVariantMap& options, AssetReport& report);
};

#endif
