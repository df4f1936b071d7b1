#ifndef ANDROIDLAUNCH_P_H
#define ANDROIDLAUNCH_P_H

#include "kelvane_export.h"

#include "launch/launchset_p.h"

class QDir;

/// Android splash pictures, portrait and landscape, in the density folders
/// the launcher icons use; with dark values ("darkBackgroundColor",
/// "darkIconImage") also in the night folders of those densities.
class KELVANE_INTERNAL_EXPORT AndroidLaunchSet : public LaunchSet
{
public:
    QVector<PlannedPicture> plan(const QVariantMap& options, LaunchComposer& composer) const override;
    bool write(const QString& target, const QVariantMap& options, LaunchComposer& composer,
               AssetReport& report) const override;

    /// One splash picture of \a width x \a height as \a fileName in the
    /// folder of \a density inside \a dir.
    static bool writeImage(const QDir& dir, LaunchComposer& composer, int width, int height, const QString& density,
                           const QString& fileName, AssetReport& report);
};

#endif
