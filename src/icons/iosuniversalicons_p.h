#ifndef IOSUNIVERSALICONS_P_H
#define IOSUNIVERSALICONS_P_H

#include "kelvane_export.h"

#include "icons/iconset_p.h"

/// The single-size app icon of current iOS: "AppIcon.appiconset" in the
/// target folder with one 1024 x 1024 picture for every device and its dark
/// and tinted appearances.
///
/// The default appearance is opaque, on "backgroundColor" (white when not
/// given), as the store requires. The dark one is "darkImage" (the picture
/// when not given) on "darkBackgroundColor", or transparent when that is not
/// given so the system's dark background shows; the tinted one is
/// "tintedImage" (the picture when not given) in shades of grey for the
/// system to tint.
class KELVANE_INTERNAL_EXPORT IosUniversalIconSet : public IconSet
{
public:
    bool write(const QPixmap& picture, const QString& target, const QVariantMap& options,
               AssetReport& report) const override;
    QColor squareFill(const QVariantMap&) const override { return Qt::transparent; }
    QStringList optionKeys() const override { return { QStringLiteral("backgroundColor"), QStringLiteral("darkImage"), QStringLiteral("darkBackgroundColor"), QStringLiteral("tintedImage") }; }
};

#endif
