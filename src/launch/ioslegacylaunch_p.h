#ifndef IOSLEGACYLAUNCH_P_H
#define IOSLEGACYLAUNCH_P_H

#include "kelvane_export.h"

#include "launch/launchset_p.h"

#include <QVariantList>

class QDir;

/// The full-screen launch image set "LaunchImage.launchimage" with its
/// "Contents.json", without the device classes and orientations the app
/// does not support.
class KELVANE_INTERNAL_EXPORT IosLegacyLaunchSet : public LaunchSet
{
public:
    QVector<PlannedPicture> plan(const QVariantMap& options, LaunchComposer& composer) const override;
    bool write(const QString& target, const QVariantMap& options, LaunchComposer& composer,
               AssetReport& report) const override;

    /// One row of the set, written into \a dir and listed in \a images;
    /// false (and nothing written) for a device the app does not support.
    static bool writeImage(const QDir& dir, const QVariantMap& options, LaunchComposer& composer,
                           QVariantList& images, int width, int height, const QString& idiom, const QString& subtype,
                           int scale, const QString& minimumSystemVersion, AssetReport& report);
};

#endif
