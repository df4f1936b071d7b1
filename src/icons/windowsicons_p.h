#ifndef WINDOWSICONS_P_H
#define WINDOWSICONS_P_H

#include "kelvane_export.h"

#include "icons/iconset_p.h"

#include <QImage>
#include <QList>

/// The Windows icon file: one ICO file, the target itself, holding the
/// picture at 16, 32, 64 and 96 pixels.
class KELVANE_INTERNAL_EXPORT WindowsIconFile : public IconSet
{
public:
    bool write(const QPixmap& picture, const QString& target, const QVariantMap& options,
               AssetReport& report) const override;

    /// Appends \a picture scaled into a \a size square to \a images.
    static bool addImage(const QPixmap& picture, QList<QImage>& images, int size, AssetReport& report);
};

#endif
