#ifndef MACOSAPPICONSET_P_H
#define MACOSAPPICONSET_P_H

#include "kelvane_export.h"

#include "icons/iconset_p.h"

/// The macOS app icon of an Xcode asset catalogue: "AppIcon.appiconset" in
/// the target folder, 16 to 512 points at 1x and 2x with its Contents.json.
/// macOS icons keep their own shape: what is transparent stays so.
class KELVANE_INTERNAL_EXPORT MacOSAppIconSet : public IconSet
{
public:
    bool write(const QPixmap& picture, const QString& target, const QVariantMap& options,
               AssetReport& report) const override;
    QColor squareFill(const QVariantMap&) const override { return Qt::transparent; }
    QStringList optionKeys() const override { return {}; }
};

#endif
