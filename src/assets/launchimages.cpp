// Launch pictures: the dispatcher, a set by its platform, and one picture.

#include "assets/launchimages.h"

#include "assets/assetrequests_p.h"
#include "assets/platforms.h"
#include "launch/launchcomposer_p.h"
#include "launch/launchset_p.h"
#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"
#include "pictures/picturerules_p.h"
#include "utility/fileutility.h"

// Runs the set's own write with the set's compression in force and the plan in use for the whole
// call. Run alone (planned false), the set's pictures are appended to the plan here. In a batch,
// planLaunchSet has already appended them under the same request number, so appending again is
// skipped.
bool AssetRequests::writeLaunchSet(const LaunchPlatform& platform, const QString& targetPath,
                                   const QVariantMap& options, EncodingPlan& plan, int request, bool planned,
                                   AssetReport& report)
{
    // Rows without a set, such as windows and macos, return false here without any report line.
    if (!platform.set)
        return false;
    const AssetOperation operation = AssetOperation::CreateLaunchImage;
    const PngCompression compression = PictureRules::compression(options, report, operation);
    const AssetWriter::CompressionScope scope(compression);
    // Every PNG picture of the set is encoded by a worker while this thread
    // composes the next ones.
    const EncodingPlan::Use use(plan);
    // One composer for the whole set: its pictures are read once, and sizes
    // that repeat are composed once.
    LaunchComposer composer(options, report, operation, &plan);
    // The plan must hold this request's pictures before begin is called, so the append comes
    // first.
    if (!planned)
        plan.append(request, compression, platform.set->plan(options, composer));
    plan.begin(request, compression);
    return platform.set->write(targetPath, options, composer, report);
}

std::unique_ptr<LaunchComposer> AssetRequests::planLaunchSet(const LaunchPlatform& platform,
                                                             const QVariantMap& options, EncodingPlan& plan,
                                                             int request)
{
    if (!platform.set)
        return nullptr;
    // The request itself reports; planning it stays silent.
    AssetReport silent;
    silent.setLogProblems(false);
    const AssetOperation operation = AssetOperation::CreateLaunchImage;
    auto composer = std::make_unique<LaunchComposer>(options, silent, operation, &plan);
    plan.append(request, PictureRules::compression(options, silent, operation), platform.set->plan(options, *composer));
    return composer;
}

// Path variables in the target are expanded before lookup. An unknown name, or a row that is not
// dispatched (for example "iOS-Legacy", found despite its case), is critical "Unknown OS". A row
// without a set, or a set whose write fails, gets the warning instead.
bool AssetRequests::createLaunchImages(const QString& os, const QString& targetPath, const QVariantMap& options,
                                       EncodingPlan& plan, int request, bool planned, AssetReport& report)
{
    const AssetOperation operation = AssetOperation::CreateLaunchImage;
    const QString target = FileUtility::resolvedPath(targetPath, true);

    const LaunchPlatform* platform = Platforms::launch(os);
    if (!platform || !platform->dispatched) {
        AssetLog::critical(report, operation, QString(), "Unknown OS", os);
        return false;
    }
    if (platform->set && writeLaunchSet(*platform, target, options, plan, request, planned, report))
        return true;
    AssetLog::warning(report, operation, QString(), "Error creating for", os);
    return false;
}

bool LaunchImages::create(const QString& os, const QString& targetPath, const QVariantMap& options,
                          AssetReport& report)
{
    // Each call makes a fresh plan and uses request 0, so nothing is shared with other calls.
    EncodingPlan plan;
    return AssetRequests::createLaunchImages(os, targetPath, options, plan, 0, false, report);
}

bool LaunchImages::writeSet(const LaunchPlatform& platform, const QString& targetPath, const QVariantMap& options,
                            AssetReport& report)
{
    EncodingPlan plan;
    return AssetRequests::writeLaunchSet(platform, targetPath, options, plan, 0, false, report);
}

bool LaunchImages::compose(const QString& targetPath, const QVariantMap& options, int width, int height,
                           AssetReport& report)
{
    const AssetWriter::CompressionScope scope(
        PictureRules::compression(options, report, AssetOperation::ComposeLaunchImage));
    // This composer has no plan: the one picture is composed and written directly, under the
    // compression scope above.
    LaunchComposer composer(options, report, AssetOperation::ComposeLaunchImage);
    return composer.writePicture(targetPath, width, height, report);
}
