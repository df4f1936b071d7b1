// The installer's pictures.

#include "launch/installerimages_p.h"

#include "launch/launchcomposer_p.h"
#include "pictures/assetlog_p.h"

#include <QDir>

namespace {

// Both installer pictures share this one size, and plan and write read the same pair, so each
// picture the composer plans matches a picture that is later written.
const int installerWidth = 164;
const int installerHeight = 314;
const char* const installerFiles[] = { "background.png", "watermark.png" };

} // namespace

// The plan holds one planned picture per entry in installerFiles, each the same size, so it has
// two entries; options play no part in it.
QVector<PlannedPicture> InstallerImageSet::plan(const QVariantMap& options, LaunchComposer& composer) const
{
    Q_UNUSED(options)
    QVector<PlannedPicture> plan;
    for (const char* fileName : installerFiles) {
        Q_UNUSED(fileName)
        plan << composer.planned(QSize(installerWidth, installerHeight));
    }
    return plan;
}

bool InstallerImageSet::write(const QString& target, const QVariantMap& options, LaunchComposer& composer,
                              AssetReport& report) const
{
    AssetLog::trace(AssetOperation::CreateInstallerSet, target, options);

    const QDir dir(target);
    bool complete = true;
    // The &= keeps the loop going after a failure, so every file is still tried and each failure
    // gets its own report entry.
    for (const char* fileName : installerFiles)
        complete &= writeImage(dir, QLatin1String(fileName), composer, installerWidth, installerHeight, report);
    return complete;
}

bool InstallerImageSet::writeImage(const QDir& dir, const QString& fileName, LaunchComposer& composer, int width,
                                   int height, AssetReport& report)
{
    const QString filePath = dir.filePath(fileName);
    const bool written = composer.writePicture(filePath, width, height, report);
    // A failed write is logged against the file's path. The false result still flows back through
    // write's complete flag.
    if (!written)
        AssetLog::critical(report, AssetOperation::CreateInstallerImage, filePath, "Error creating installer image",
                           filePath);
    return written;
}
