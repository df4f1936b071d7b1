#ifndef LAUNCHIMAGES_H
#define LAUNCHIMAGES_H

#include "kelvane_export.h"

#include <QString>
#include <QVariantMap>

class AssetReport;
struct LaunchPlatform;

/// Launch (splash) pictures, composed from the options: "backgroundColor",
/// a "backgroundImage" that covers the screen, an "overlayImage" fitted
/// inside it, and, only when neither is given, a small centred "iconImage".
/// The screens that current systems draw themselves (a theme, a storyboard)
/// take the colour and the icon (or the overlay) as they are, and the dark
/// appearance from "darkBackgroundColor" and "darkIconImage", which also
/// give the composed sets that can have one their dark pictures.
class KELVANE_EXPORT LaunchImages
{
public:
    LaunchImages() = delete;

    /// Writes the launch pictures of \a os (a platform the builder
    /// dispatches to, any letter case) into the folder \a targetPath, after
    /// expanding its path variables. True only when every picture was
    /// written; every file written and every problem goes to \a report.
    static bool create(const QString& os, const QString& targetPath, const QVariantMap& options,
                       AssetReport& report);

    /// Writes the set of \a platform into the folder \a targetPath as it is,
    /// whether or not the builder dispatches to it. True only when every
    /// picture was written.
    static bool writeSet(const LaunchPlatform& platform, const QString& targetPath, const QVariantMap& options,
                         AssetReport& report);

    /// Composes one \a width x \a height launch picture and writes it to
    /// \a targetPath as PNG.
    static bool compose(const QString& targetPath, const QVariantMap& options, int width, int height,
                        AssetReport& report);
};

#endif
