#ifndef WINDOWSFULLICON_P_H
#define WINDOWSFULLICON_P_H

#include "kelvane_export.h"

#include "icons/iconset_p.h"

/// The Windows icon file with every size the shell shows: one ICO file, the
/// target itself, with 16, 20, 24, 32, 40, 48 and 64 pixels as bitmaps and
/// 256 pixels as PNG.
class KELVANE_INTERNAL_EXPORT WindowsFullIconFile : public IconSet
{
public:
    bool write(const QPixmap& picture, const QString& target, const QVariantMap& options,
               AssetReport& report) const override;
    QColor squareFill(const QVariantMap&) const override { return Qt::transparent; }
    QStringList optionKeys() const override { return {}; }
};

#endif
