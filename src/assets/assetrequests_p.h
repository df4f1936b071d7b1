#ifndef ASSETREQUESTS_P_H
#define ASSETREQUESTS_P_H

// The launch requests with the encoding plan they write through, for
// requests run alone (LaunchImages) and in a batch (AssetBatch) alike.

#include "pictures/encodingplan_p.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

#include <memory>

class AssetReport;
class LaunchComposer;
struct LaunchPlatform;

namespace AssetRequests {

/// LaunchImages::create() as request \a request of \a plan; unless
/// \a planned, its pictures are added to the plan first.
bool createLaunchImages(const QString& os, const QString& targetPath, const QVariantMap& options,
                        EncodingPlan& plan, int request, bool planned, AssetReport& report);

/// LaunchImages::writeSet() as request \a request of \a plan; unless
/// \a planned, its pictures are added to the plan first.
bool writeLaunchSet(const LaunchPlatform& platform, const QString& targetPath, const QVariantMap& options,
                    EncodingPlan& plan, int request, bool planned, AssetReport& report);
/// Adds the pictures writeLaunchSet() will take to \a plan, drawn without
/// reporting by a composer of their own, which is returned: it must live as
/// long as the plan may draw them.
std::unique_ptr<LaunchComposer> planLaunchSet(const LaunchPlatform& platform, const QVariantMap& options,
                                              EncodingPlan& plan, int request);

} // namespace AssetRequests

#endif
