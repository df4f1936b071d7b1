#ifndef ICONSET_P_H
#define ICONSET_P_H

#include "pictures/encodingplan_p.h"

#include <QVariantMap>
#include <QVector>

class AssetReport;
class QPixmap;
class QString;

/// One platform's app icon set, made from a square picture. A new platform
/// derives from this and gets a row in the platform table (assets/platforms.cpp).
class IconSet
{
public:
    virtual ~IconSet() = default;

    /// The PNG pictures write() takes from its encoding plan, in the order it
    /// takes them, drawn as write() draws them but reporting nothing.
    virtual QVector<PlannedPicture> plan(const QPixmap& picture, const QString& target,
                                         const QVariantMap& options) const = 0;

    /// Writes the set made from \a picture into \a target: the folder that
    /// receives it, or the file itself for a single-file format. Every file
    /// that can be written is; true only when the set is complete. Its PNG
    /// pictures come from \a plan (see plan()). Each file written and each
    /// problem goes to \a report.
    virtual bool write(const QPixmap& picture, const QString& target, const QVariantMap& options, EncodingPlan& plan,
                       AssetReport& report) const = 0;
};

#endif
