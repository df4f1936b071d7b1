#include "assets/assetbatch.h"

#include "assets/assetrequests_p.h"
#include "assets/platforms.h"
#include "launch/launchcomposer_p.h"

#include <vector>

namespace {

enum class Kind {
    LaunchImages,
    LaunchSet,
};

struct Request
{
    Kind kind;
    QString os;
    QString targetPath;
    QVariantMap options;
    const LaunchPlatform* platform = nullptr;
};

} // namespace

struct AssetBatch::Private
{
    std::vector<Request> requests;
    // Composers that draw the planned launch pictures; declared before the
    // plan, so that they outlive it.
    std::vector<std::unique_ptr<LaunchComposer>> planners;
    EncodingPlan plan;
    std::vector<int> pictures; // planned pictures per planned request
    int next = 0;              // the request to run next

    void planOne()
    {
        const int number = int(pictures.size());
        const int before = plan.size();
        const Request& r = requests.at(size_t(number));
        if (r.platform && (r.kind == Kind::LaunchSet || r.platform->dispatched)) {
            if (auto composer = AssetRequests::planLaunchSet(*r.platform, r.options, plan, number))
                planners.push_back(std::move(composer));
        }
        pictures.push_back(plan.size() - before);
    }

    // Plans request \a number and the ones after it up to the first that
    // has pictures, so that drawing ahead goes on across the end of a set.
    void planFrom(int number)
    {
        while (int(pictures.size()) <= number)
            planOne();
        for (int later = number + 1; later < int(requests.size()); ++later) {
            if (later == int(pictures.size()))
                planOne();
            if (pictures.at(size_t(later)) > 0)
                break;
        }
    }
};

AssetBatch::AssetBatch()
    : d(std::make_unique<Private>())
{
}

AssetBatch::~AssetBatch() = default;

int AssetBatch::addLaunchImages(const QString& os, const QString& targetPath, const QVariantMap& options)
{
    d->requests.push_back({ Kind::LaunchImages, os, targetPath, options, Platforms::launch(os) });
    return int(d->requests.size()) - 1;
}

int AssetBatch::addLaunchSet(const LaunchPlatform& platform, const QString& targetPath, const QVariantMap& options)
{
    d->requests.push_back({ Kind::LaunchSet, QString(), targetPath, options, &platform });
    return int(d->requests.size()) - 1;
}

bool AssetBatch::run(int number, AssetReport& report)
{
    if (number != d->next || number >= int(d->requests.size()))
        return false;
    ++d->next;
    d->planFrom(number);
    const Request& r = d->requests.at(size_t(number));
    switch (r.kind) {
    case Kind::LaunchImages:
        return AssetRequests::createLaunchImages(r.os, r.targetPath, r.options, d->plan, number, true, report);
    case Kind::LaunchSet:
        return AssetRequests::writeLaunchSet(*r.platform, r.targetPath, r.options, d->plan, number, true, report);
    }
    return false;
}
