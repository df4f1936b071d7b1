#ifndef WINRTLAUNCH_P_H
#define WINRTLAUNCH_P_H

#include "kelvane_export.h"

#include "launch/launchset_p.h"

class QDir;

/// Windows Runtime splash screens, 620 x 300 at every display scale.
class KELVANE_INTERNAL_EXPORT WinRTLaunchSet : public LaunchSet
{
public:
    QVector<PlannedPicture> plan(const QVariantMap& options, LaunchComposer& composer) const override;
    bool write(const QString& target, const QVariantMap& options, LaunchComposer& composer,
               AssetReport& report) const override;

    /// The \a width x \a height splash screen at \a scale per cent.
    static bool writeImage(const QDir& dir, LaunchComposer& composer, int width, int height, int scale,
                           AssetReport& report);
};

#endif
