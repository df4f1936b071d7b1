#ifndef IOSLAUNCHSCREEN_P_H
#define IOSLAUNCHSCREEN_P_H

#include "kelvane_export.h"

#include "launch/launchset_p.h"

/// The pictures of an iOS launch screen in "LaunchImages": the background as
/// it is, the overlay or else the icon fitted into 512 x 512. The launch
/// screen lays them out itself, so nothing is composed here.
class KELVANE_INTERNAL_EXPORT IosLaunchScreenSet : public LaunchSet
{
public:
    bool write(const QString& target, const QVariantMap& options, LaunchComposer& composer,
               AssetReport& report) const override;
};

#endif
