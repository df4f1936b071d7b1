#ifndef MSIXICONS_P_H
#define MSIXICONS_P_H

#include "kelvane_export.h"

#include "icons/iconset_p.h"

/// The visual assets of an MSIX package, named as its manifest refers to
/// them: the app list icon ("Square44x44Logo") at every display scale and
/// at every target size, plated, unplated ("altform-unplated") and unplated
/// for light backgrounds ("altform-lightunplated"), the tiles and the store
/// logo, in the target folder.
///
/// Plated files lie on a plate of "backgroundColor" when it is given, and
/// are transparent otherwise (the system plates them in the manifest's
/// colour). Unplated files are always transparent; the light ones show
/// "lightImage" when it is given.
class KELVANE_INTERNAL_EXPORT MsixIconSet : public IconSet
{
public:
    bool write(const QPixmap& picture, const QString& target, const QVariantMap& options,
               AssetReport& report) const override;
    QColor squareFill(const QVariantMap&) const override { return Qt::transparent; }
    QStringList optionKeys() const override { return { QStringLiteral("backgroundColor"), QStringLiteral("lightImage") }; }
};

#endif
