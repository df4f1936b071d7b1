// Windows Runtime splash screens.

#include "launch/winrtlaunch_p.h"

#include "launch/launchcomposer_p.h"
#include "pictures/assetlog_p.h"

#include <QDir>

namespace {

const int splashWidth = 620;
const int splashHeight = 300;
// Each scale gives one file; at 125 per cent the base 620 x 300 becomes 775 x 375, at 150 it
// becomes 930 x 450.
const int splashScales[] = { 100, 125, 150, 200, 400 }; // per cent

} // namespace

QVector<PlannedPicture> WinRTLaunchSet::plan(const QVariantMap& options, LaunchComposer& composer) const
{
    // The sizes are fixed, so the options play no part in the plan.
    Q_UNUSED(options)
    QVector<PlannedPicture> plan;
    // Rounds exactly as writeImage does and in the same order as write visits the scales, so each
    // planned size matches a written picture.
    for (int scale : splashScales)
        plan << composer.planned(QSize(qRound(splashWidth * (scale / 100.0)), qRound(splashHeight * (scale / 100.0))));
    return plan;
}

bool WinRTLaunchSet::write(const QString& target, const QVariantMap& options, LaunchComposer& composer,
                           AssetReport& report) const
{
    AssetLog::trace(AssetOperation::CreateWinRTLaunchSet, target, options);

    const QDir dir(target);
    bool complete = true;
    // &= keeps going after a failure, so every scale is attempted; the result is false if any one
    // failed.
    for (int scale : splashScales)
        complete &= writeImage(dir, composer, splashWidth, splashHeight, scale, report);
    return complete;
}

bool WinRTLaunchSet::writeImage(const QDir& dir, LaunchComposer& composer, int width, int height, int scale,
                                AssetReport& report)
{
    const double factor = scale / 100.0;
    const int pixelWidth = qRound(width * factor);
    const int pixelHeight = qRound(height * factor);
    // The name keeps the base size; only other scales carry a qualifier.
    const QString suffix = factor == 1.0 ? QString() : QStringLiteral(".scale-%1").arg(scale);
    const QString filePath =
        dir.filePath(QStringLiteral("SplashScreen%1x%2%3.png").arg(width).arg(height).arg(suffix));

    const bool written = composer.writePicture(filePath, pixelWidth, pixelHeight, report);
    // The problem names filePath, so a reason already noted in report for that same path is
    // attached to it by AssetReport::addProblem.
    if (!written)
        AssetLog::critical(report, AssetOperation::CreateWinRTLaunchImage, filePath, "Error creating launch image",
                           filePath);
    return written;
}
