#ifndef MACOSICONS_P_H
#define MACOSICONS_P_H

#include "kelvane_export.h"

#include "icons/iconset_p.h"

/// The macOS icon file: one ICNS file, the target itself.
class KELVANE_INTERNAL_EXPORT MacOSIconFile : public IconSet
{
public:
    bool write(const QPixmap& picture, const QString& target, const QVariantMap& options,
               AssetReport& report) const override;
};

#endif
