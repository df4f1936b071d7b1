#ifndef INSTALLERIMAGES_P_H
#define INSTALLERIMAGES_P_H

#include "kelvane_export.h"

#include "launch/launchset_p.h"

class QDir;

/// The installer's two pictures, "background.png" and "watermark.png".
class KELVANE_INTERNAL_EXPORT InstallerImageSet : public LaunchSet
{
public:
    QVector<PlannedPicture> plan(const QVariantMap& options, LaunchComposer& composer) const override;
    bool write(const QString& target, const QVariantMap& options, LaunchComposer& composer,
               AssetReport& report) const override;

    /// One installer picture of \a width x \a height as \a fileName in \a dir.
    static bool writeImage(const QDir& dir, const QString& fileName, LaunchComposer& composer, int width, int height,
                           AssetReport& report);
};

#endif
