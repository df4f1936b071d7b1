#ifndef PLATFORMS_H
#define PLATFORMS_H

#include "kelvane_export.h"

#include <QString>
#include <QStringList>
#include <QVector>

class IconSet;
class LaunchSet;

/// A platform that app icons are made for.
struct KELVANE_EXPORT IconPlatform
{
    const char* name;          ///< as scripts and the command line name it; compared ignoring letter case
    bool fileTarget;           ///< the target names the one file of the set (ICO, ICNS), not a folder
    const char* defaultTarget; ///< where a run for every platform puts it, below one folder
    const IconSet* set;
    bool inAll;                ///< written by a run for every platform ("all"); others only by name
};

/// A platform that launch pictures are made for.
struct KELVANE_EXPORT LaunchPlatform
{
    const char* name;          ///< compared ignoring letter case
    bool dispatched;           ///< reachable through Kelvane.createLaunchImage
    const char* defaultTarget; ///< where a run for every platform puts it; null: not on the command line
    const LaunchSet* set;      ///< null: a platform without launch pictures
};

/// The one table of platform names: the builder dispatches by it, the
/// command line accepts and documents what it lists.
namespace Platforms {

/// The icon platforms, in the order a run for every platform writes them.
KELVANE_EXPORT const QVector<IconPlatform>& icons();
/// The icon platform called \a name (any letter case), or null.
KELVANE_EXPORT const IconPlatform* icon(const QString& name);

/// The launch platforms, in the order a run for every platform writes them.
KELVANE_EXPORT const QVector<LaunchPlatform>& launch();
/// The launch platform called \a name (any letter case), or null.
KELVANE_EXPORT const LaunchPlatform* launch(const QString& name);

/// The keys of the options map that the set of \a platform reads.
KELVANE_EXPORT QStringList iconOptions(const IconPlatform& platform);

/// The names the command line takes for icons and for launch pictures.
KELVANE_EXPORT QStringList iconNames();
KELVANE_EXPORT QStringList launchNames();

} // namespace Platforms

#endif
