#ifndef ASSETBATCH_H
#define ASSETBATCH_H

#include "kelvane_export.h"

#include <QString>
#include <QVariantMap>

#include <memory>

class AssetReport;
struct LaunchPlatform;

/// Launch requests run one after another, as the command line's "launch
/// all" runs a set per platform. Knowing the requests to come, the batch
/// composes and encodes the first pictures of the next set while the last
/// ones of the set before are still being encoded, so that no core waits
/// at the end of a set.
///
/// Each request writes the same files, fills its report the same way and
/// logs the same lines, in the same order, as the call it stands for.
class KELVANE_EXPORT AssetBatch
{
public:
    AssetBatch();
    /// Waits for every picture still being encoded.
    ~AssetBatch();
    AssetBatch(const AssetBatch&) = delete;
    AssetBatch& operator=(const AssetBatch&) = delete;

    /// Adds LaunchImages::create(os, targetPath, options) as the next request;
    /// returns its number.
    int addLaunchImages(const QString& os, const QString& targetPath, const QVariantMap& options);
    /// Adds LaunchImages::writeSet(platform, targetPath, options); \a platform
    /// must outlive the batch (a row of the platform table does).
    int addLaunchSet(const LaunchPlatform& platform, const QString& targetPath, const QVariantMap& options);

    /// Runs request \a number into \a report, and returns what its call
    /// would. Requests run in the order they were added, each once; false,
    /// doing nothing, for any other.
    bool run(int number, AssetReport& report);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif
