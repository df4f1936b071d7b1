#include "assets/platforms.h"

#include "icons/androidadaptiveicons_p.h"
#include "icons/androidicons_p.h"
#include "icons/iosicons_p.h"
#include "icons/iosuniversalicons_p.h"
#include "icons/macosappiconset_p.h"
#include "icons/macosfullicon_p.h"
#include "icons/macosicons_p.h"
#include "icons/msixicons_p.h"
#include "icons/webicons_p.h"
#include "icons/windowsfullicon_p.h"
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

const AndroidAdaptiveIconSet androidAdaptiveIcons;
const IosUniversalIconSet iosUniversalIcons;
const MacOSAppIconSet macosAppIconSet;
const WindowsFullIconFile windowsFullIcon;
const MsixIconSet msixIcons;
const MacOSFullIconFile macosFullIcon;
const WebIconSet webIcons;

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
        { "android", false, "android", &androidIcons, true },
        { "ios", false, "ios", &iosIcons, true },
        { "winrt", false, "winrt", &winrtIcons, true },
        { "windows", true, "windows/app.ico", &windowsIcon, true },
        { "macos", true, "macos/app.icns", &macosIcon, true },

        // The sets today's stores and systems ask for, each in a folder of
        // its own; "all" keeps to the sets above.
        { "android-adaptive", false, "android-adaptive", &androidAdaptiveIcons, false },
        { "ios-universal", false, "ios-universal", &iosUniversalIcons, false },
        { "macos-appiconset", false, "macos-appiconset", &macosAppIconSet, false },
        { "windows-full", true, "windows-full/app.ico", &windowsFullIcon, false },
        { "msix", false, "msix", &msixIcons, false },
        { "macos-full", true, "macos-full/app.icns", &macosFullIcon, false },
        { "web", false, "web", &webIcons, false },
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

QStringList Platforms::iconOptions(const IconPlatform& platform)
{
    // Every set writes its pictures through the PNG encoder.
    return platform.set->optionKeys() << QStringLiteral("compression");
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
