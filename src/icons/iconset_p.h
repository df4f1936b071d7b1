#ifndef ICONSET_P_H
#define ICONSET_P_H

#include <QVariantMap>

class AssetReport;
class QPixmap;
class QString;

/// One platform's app icon set, made from a square picture. A new platform
/// derives from this and gets a row in the platform table (assets/platforms.cpp).
class IconSet
{
public:
    virtual ~IconSet() = default;

    /// Writes the set made from \a picture into \a target: the folder that
    /// receives it, or the file itself for a single-file format. Every file
    /// that can be written is; true only when the set is complete. Each
    /// file written and each problem goes to \a report.
    virtual bool write(const QPixmap& picture, const QString& target, const QVariantMap& options,
                       AssetReport& report) const = 0;
};

#endif
