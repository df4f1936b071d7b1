/*
 * Keeps one callback for the whole process and passes each written file path to it, if one is set.
 */
#include "assetobserver.h"

namespace {

AssetObserver::Callback& callback()
{
    static AssetObserver::Callback instance;
    return instance;
}

} // namespace

void AssetObserver::setCallback(Callback newCallback)
{
    callback() = std::move(newCallback);
}

void AssetObserver::fileWritten(const QString& filePath)
{
    if (callback())
        callback()(filePath);
}
