/*
 * Wraps each platform icon and launch-image generator in a free function that builds its own
 * AssetReport for one call. Each function returns only the generator's bool result. A test can
 * thus call one generator alone, and the report is dropped on return. Launch sets also get a
 * LaunchComposer built from the same options and report for the CreateLaunchImage operation.
 */
#ifndef ASSETCALLS_H
#define ASSETCALLS_H

// One platform generator at a time, called the way the tests of a single set
// want it: with its own report, answering whether the set is complete.

#include "assets/launchimages.h"
#include "icons/iosicons_p.h"
#include "icons/winrticons_p.h"
#include "launch/androidlaunch_p.h"
#include "launch/installerimages_p.h"
#include "launch/ioslaunchscreen_p.h"
#include "launch/ioslegacylaunch_p.h"
#include "launch/launchcomposer_p.h"
#include "launch/winrtlaunch_p.h"
#include "pictures/assetlog_p.h"
#include "pictures/assetreport.h"

#include <QDir>
#include <QPixmap>

namespace AssetCalls {

inline bool createiOSIcon(const QPixmap& picture, const QString& target, const QVariantMap& options)
{
    // Local report: whatever the generator records is discarded, and only the returned bool
    // reaches the test.
    AssetReport report;
    return IosIconSet().write(picture, target, options, report);
}

inline bool createiOSImage(const QPixmap& picture, const QDir& dir, QVariantList& images, float size,
                           const QString& idiom, int scale, const QVariantMap& options)
{
    AssetReport report;
    // \a images is passed by reference, so whatever the static writeImage puts in it reaches the
    // caller.
    return IosIconSet::writeImage(picture, dir, images, size, idiom, scale, options, report);
}

inline bool createWinRTIcon(const QPixmap& picture, const QString& target, const QVariantMap& options)
{
    AssetReport report;
    return WinRTIconSet().write(picture, target, options, report);
}

inline bool createWinRTImage(const QPixmap& picture, const QDir& dir, int width, int height, int scale,
                             const QVariantMap& options, int widthPercent, int heightPercent,
                             Qt::AspectRatioMode aspectRatioMode, const QString& fileName)
{
    AssetReport report;
    return WinRTIconSet::writeImage(picture, dir, width, height, scale, options, widthPercent, heightPercent,
                                    aspectRatioMode, fileName, report);
}

// A launch set with the composer its dispatcher would give it.
template <typename Set>
bool writeLaunchSet(const QString& target, const QVariantMap& options)
{
    AssetReport report;
    // The composer holds the same options and report that write() receives, so both record into
    // one report.
    LaunchComposer composer(options, report, AssetOperation::CreateLaunchImage);
    return Set().write(target, options, composer, report);
}

inline bool createLaunchImage(const QString& path, const QVariantMap& options, int width, int height)
{
    AssetReport report;
    // Composes one launch image of width by height at \a path, with a report of its own.
    return LaunchImages::compose(path, options, width, height, report);
}

} // namespace AssetCalls

#endif
