// Kelvane::createLaunchImage: the launch image dispatcher, and the one
// operation that composes and writes every launch picture.

#include "fileutility.h"
#include "assetobserver.h"
#include "kelvane.h"
#include "kelvanelogging.h"
#include "launchcomposer.h"

#include <optional>

namespace {

using SetGenerator = bool (Kelvane::*)(const QString&, const QVariantMap&);

struct LaunchTarget
{
    const char* name;      // compared ignoring letter case
    SetGenerator generate; // null: the platform has no launch pictures
};

const LaunchTarget launchTargets[] = {
    { "windows", nullptr },
    { "android", &Kelvane::createAndroidLaunchImage },
    { "macos", nullptr },
    { "ios", &Kelvane::createiOSLaunchImage },
    { "winrt", &Kelvane::createWinRTLaunchImage },
    { "installer", &Kelvane::createInstallerImage },
};

} // namespace

bool Kelvane::createLaunchImage(const QString& os, const QString& targetPath, const QVariantMap& options)
{
    const QString target = FileUtility::resolvedPath(targetPath, true);

    for (const LaunchTarget& launchTarget : launchTargets) {
        if (os.compare(QLatin1String(launchTarget.name), Qt::CaseInsensitive) != 0)
            continue;
        if (launchTarget.generate && (this->*launchTarget.generate)(target, options))
            return true;
        qCWarning(BUILDER_CORE) << Q_FUNC_INFO << "Error creating for" << os;
        return false;
    }

    qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Unknown OS" << os;
    return false;
}

bool Kelvane::createLaunchImage(const QString& targetPath, const QVariantMap& options, int width, int height)
{
    // Inside a set the set's composer serves; a lone picture gets its own.
    LaunchComposer* composer = m_launchComposer;
    std::optional<LaunchComposer> own;
    if (!composer || composer->options() != options)
        composer = &own.emplace(options);

    QByteArray png;
    switch (composer->png(width, height, png, Q_FUNC_INFO)) {
    case LaunchComposer::Result::TransformFailed:
        return false;
    case LaunchComposer::Result::EncodeFailed:
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error saving image" << targetPath;
        return false;
    case LaunchComposer::Result::Composed:
        break;
    }

    // Replaced atomically: a failed write leaves an earlier picture whole.
    if (!FileUtility::writeFile(targetPath, png)) {
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error saving image" << targetPath;
        return false;
    }
    AssetObserver::fileWritten(targetPath);
    return true;
}
