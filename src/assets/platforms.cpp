#include "assets/platforms.h"

#include "icons/androidicons_p.h"
#include "icons/iosicons_p.h"
#include "icons/macosicons_p.h"
#include "icons/windowsicons_p.h"
#include "icons/winrticons_p.h"
#include "launch/androidlaunch_p.h"
#include "launch/androidsplashtheme_p.h"
#include "launch/installerimages_p.h"
#include "launch/ioslaunchscreen_p.h"
#include "launch/ioslaunchstoryboard_p.h"
#include "launch/ioslegacylaunch_p.h"
#include "launch/winrtlaunch_p.h"

namespace {

const AndroidIconSet androidIcons;
const IosIconSet iosIcons;
const WinRTIconSet winrtIcons;
const WindowsIconFile windowsIcon;
const MacOSIconFile macosIcon;

const AndroidLaunchSet androidLaunch;
const IosLaunchScreenSet iosLaunchScreen;
const IosLegacyLaunchSet iosLegacyLaunch;
const WinRTLaunchSet winrtLaunch;
const InstallerImageSet installerImages;
const AndroidSplashThemeSet androidSplashTheme;
const IosLaunchStoryboardSet iosLaunchStoryboard;

template <typename Row>
const Row* find(const QVector<Row>& rows, const QString& name)
{
    for (const Row& row : rows) {
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

} // namespace

const QVector<IconPlatform>& Platforms::icons()
{
    static const QVector<IconPlatform> rows = {
        { "android", false, "android", &androidIcons },
        { "ios", false, "ios", &iosIcons },
        { "winrt", false, "winrt", &winrtIcons },
        { "windows", true, "windows/app.ico", &windowsIcon },
        { "macos", true, "macos/app.icns", &macosIcon },
    };
    return rows;
}

const QVector<LaunchPlatform>& Platforms::launch()
{
    // The sets of one system belong in the same project folder: the older
    // pictures and the screens current systems draw themselves side by side.
    // The desktop systems are known to the builder but have no launch
    // pictures; the older iOS set is only written when asked for by name on
    // the command line.
    static const QVector<LaunchPlatform> rows = {
        { "android", true, "android", &androidLaunch },
        { "android-12", true, "android", &androidSplashTheme },
        { "ios", true, "ios", &iosLaunchScreen },
        { "ios-legacy", false, "ios", &iosLegacyLaunch },
        { "ios-storyboard", true, "ios", &iosLaunchStoryboard },
        { "winrt", true, "winrt", &winrtLaunch },
        { "installer", true, "installer", &installerImages },
        { "windows", true, nullptr, nullptr },
        { "macos", true, nullptr, nullptr },
    };
    return rows;
}

const IconPlatform* Platforms::icon(const QString& name)
{
    return find(icons(), name);
}

const LaunchPlatform* Platforms::launch(const QString& name)
{
    return find(launch(), name);
}

QStringList Platforms::iconNames()
{
    QStringList names;
    for (const IconPlatform& row : icons())
        names << QLatin1String(row.name);
    return names;
}

QStringList Platforms::launchNames()
{
    QStringList names;
    for (const LaunchPlatform& row : launch()) {
        if (row.defaultTarget)
            names << QLatin1String(row.name);
    }
    return names;
}
