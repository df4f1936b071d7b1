#ifndef MACOSFULLICON_P_H
#define MACOSFULLICON_P_H

#include "kelvane_export.h"

#include "icons/iconset_p.h"

/// The macOS icon file with every current icon type: one ICNS file, the
/// target itself, holding 16 to 512 points at 1x and 2x (1024 pixels at the
/// most) and 64 pixels, each as PNG.
class KELVANE_INTERNAL_EXPORT MacOSFullIconFile : public IconSet
{
public:
    bool write(const QPixmap& picture, const QString& target, const QVariantMap& options,
               AssetReport& report) const override;
    QColor squareFill(const QVariantMap&) const override { return Qt::transparent; }
    QStringList optionKeys() const override { return {}; }
};

#endif
