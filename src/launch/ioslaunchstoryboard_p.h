#ifndef IOSLAUNCHSTORYBOARD_P_H
#define IOSLAUNCHSTORYBOARD_P_H

#include "kelvane_export.h"

#include "launch/launchset_p.h"

/// The launch screen of current iOS: "LaunchScreen.storyboard", an image
/// view centred over the background colour, and the asset catalogue
/// "LaunchScreen.xcassets" it takes them from: the picture as the image set
/// "LaunchScreenImage" at 1x, 2x and 3x, the colour as the colour set
/// "LaunchScreenBackground", each with a dark appearance when one is given.
class KELVANE_INTERNAL_EXPORT IosLaunchStoryboardSet : public LaunchSet
{
public:
    bool write(const QString& target, const QVariantMap& options, LaunchComposer& composer,
               AssetReport& report) const override;

    /// The largest side of the picture on the screen, in points.
    static const int pictureSide = 200;
};

#endif
