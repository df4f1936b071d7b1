#ifndef WEBICONS_P_H
#define WEBICONS_P_H

#include "kelvane_export.h"

#include "icons/iconset_p.h"

/// The icons of a web site or web app, in the target folder: "favicon.ico"
/// (16, 32 and 48 pixels), "apple-touch-icon.png" (180, opaque),
/// "icon-192.png" and "icon-512.png", their maskable forms
/// "icon-maskable-192.png" and "icon-maskable-512.png" (opaque, the picture
/// inside the safe circle of 80% of the side), and "manifest-icons.json", the
/// "icons" member of a web app manifest that lists them.
///
/// The opaque icons lie on "backgroundColor", white when not given.
class KELVANE_INTERNAL_EXPORT WebIconSet : public IconSet
{
public:
    bool write(const QPixmap& picture, const QString& target, const QVariantMap& options,
               AssetReport& report) const override;
    QColor squareFill(const QVariantMap&) const override { return Qt::transparent; }
    QStringList optionKeys() const override { return { QStringLiteral("backgroundColor") }; }

    /// The share of a maskable icon's side that the safe circle spans.
    static constexpr double safeCircle = 0.8;
};

#endif
