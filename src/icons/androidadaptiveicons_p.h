#ifndef ANDROIDADAPTIVEICONS_P_H
#define ANDROIDADAPTIVEICONS_P_H

#include "kelvane_export.h"

#include "icons/iconset_p.h"

/// Android adaptive icons for the module folder a project keeps its
/// resources in ("app/src/main"): in "res/", the foreground, background and
/// monochrome layers at every density, the "mipmap-anydpi-v26" icons that
/// stack them, and the square and round icons of systems before adaptive
/// icons; beside "res/", the store icon "ic_launcher-playstore.png".
///
/// Options: "backgroundColor" (white when not given) or a "backgroundImage"
/// covering the layer; "monochromeImage" for the themed layer, whose
/// transparency alone counts (the picture's own when not given).
class KELVANE_INTERNAL_EXPORT AndroidAdaptiveIconSet : public IconSet
{
public:
    bool write(const QPixmap& picture, const QString& target, const QVariantMap& options,
               AssetReport& report) const override;
    QColor squareFill(const QVariantMap&) const override { return Qt::transparent; }
    QStringList optionKeys() const override { return { QStringLiteral("backgroundColor"), QStringLiteral("backgroundImage"), QStringLiteral("monochromeImage") }; }
};

#endif
