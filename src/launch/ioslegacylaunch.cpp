// The full-screen launch image set of an iOS asset catalog.

#include "launch/ioslegacylaunch_p.h"

#include "launch/launchcomposer_p.h"
#include "launch/targetsupport_p.h"
#include "pictures/assetcatalog_p.h"
#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"

#include <QDir>
#include <QSet>

namespace {

struct LaunchImageRow
{
    const char* idiom;
    int width;
    int height;
    int scale;
    const char* subtype;              // empty: not listed
    const char* minimumSystemVersion; // empty: not listed
};

// The pictures of a launch image set. Devices the app does not support are
// left out; rows of the same size share one file, and each row keeps its own
// entry.
const LaunchImageRow launchImageRows[] = {
    { "iphone", 320, 480, 1, "", "" },
    { "iphone", 640, 960, 2, "", "" },
    { "iphone", 640, 1136, 2, "retina4", "" },
    { "ipad", 768, 1024, 1, "", "" },
    { "ipad", 1536, 2048, 2, "", "" },
    { "ipad", 2048, 1536, 2, "", "" },
    { "ipad", 1024, 768, 1, "", "" },
    { "iphone", 1242, 2208, 3, "736h", "8.0" },
    { "iphone", 750, 1334, 2, "667h", "8.0" },
    { "iphone", 2208, 1242, 3, "736h", "8.0" },
    { "iphone", 640, 1136, 2, "retina4", "7.0" },
    { "iphone", 640, 960, 2, "", "7.0" },
    { "iphone", 1125, 2436, 3, "2436h", "11.0" },
    { "iphone", 2436, 1125, 3, "2436h", "11.0" },
    { "iphone", 1242, 2688, 3, "2688h", "12.0" },
    { "iphone", 2688, 1242, 3, "2688h", "12.0" },
    { "iphone", 828, 1792, 2, "1792h", "12.0" },
    { "iphone", 1792, 828, 2, "1792h", "12.0" },
    { "ipad", 768, 1024, 1, "", "7.0" },
    { "ipad", 1536, 2048, 2, "", "7.0" },
    { "ipad", 1024, 768, 1, "", "7.0" },
    { "ipad", 2048, 1536, 2, "", "7.0" },
};

QString deviceTypeOf(const QString& idiom)
{
    return idiom.compare(QLatin1String("ipad"), Qt::CaseInsensitive) == 0 ? QStringLiteral("tablet")
                                                                          : QStringLiteral("phone");
}

QString launchImageFileName(int width, int height)
{
    return QStringLiteral("LaunchImage-%1x%2.png").arg(width).arg(height);
}

QVariantMap launchImageEntry(int width, int height, const QString& idiom, const QString& subtype, int scale,
                             const QString& minimumSystemVersion)
{
    QVariantMap entry;
    entry.insert(QStringLiteral("idiom"), idiom);
    entry.insert(QStringLiteral("extent"), QStringLiteral("full-screen"));
    entry.insert(QStringLiteral("filename"), launchImageFileName(width, height));
    entry.insert(QStringLiteral("orientation"),
                 width > height ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    entry.insert(QStringLiteral("scale"), QStringLiteral("%1x").arg(scale));
    if (!subtype.isEmpty())
        entry.insert(QStringLiteral("subtype"), subtype);
    if (!minimumSystemVersion.isEmpty())
        entry.insert(QStringLiteral("minimum-system-version"), minimumSystemVersion);
    return entry;
}

} // namespace

QVector<PlannedPicture> IosLegacyLaunchSet::plan(const QVariantMap& options, LaunchComposer& composer) const
{
    // Each file once, as write() writes it.
    QVector<PlannedPicture> plan;
    QSet<QString> files;
    for (const LaunchImageRow& row : launchImageRows) {
        const QString fileName = launchImageFileName(row.width, row.height);
        if (files.contains(fileName)
            || !TargetSupport::isSupported(options, row.width, row.height, deviceTypeOf(QString::fromLatin1(row.idiom))))
            continue;
        files.insert(fileName);
        plan << composer.planned(QSize(row.width, row.height));
    }
    return plan;
}

bool IosLegacyLaunchSet::write(const QString& target, const QVariantMap& options, LaunchComposer& composer,
                               AssetReport& report) const
{
    const AssetOperation operation = AssetOperation::CreateiOSLegacyLaunchSet;
    AssetLog::trace(operation, target, options);

    const QString setPath = QDir(target).filePath(QStringLiteral("LaunchImage.launchimage"));
    // Carry on regardless: every write below then fails with its own message.
    if (!AssetWriter::makeFolder(setPath, report))
        AssetLog::critical(report, operation, setPath, "Error creating", setPath);
    const QDir setDir(setPath);

    // One composer for the whole set: the pictures are read once, and sizes
    // that repeat are composed once.
    QVariantList images;
    // Files already written in this run; a later row of the same file only
    // needs its entry, the content would be identical.
    QSet<QString> writtenFiles;
    bool allWritten = true;
    for (const LaunchImageRow& row : launchImageRows) {
        const QString idiom = QString::fromLatin1(row.idiom);
        const QString subtype = QString::fromLatin1(row.subtype);
        const QString minimumSystemVersion = QString::fromLatin1(row.minimumSystemVersion);
        // A device the app does not run on is left out on purpose, not lost.
        if (!TargetSupport::isSupported(options, row.width, row.height, deviceTypeOf(idiom)))
            continue;

        const QString fileName = launchImageFileName(row.width, row.height);
        if (writtenFiles.contains(fileName)) {
            images.append(launchImageEntry(row.width, row.height, idiom, subtype, row.scale, minimumSystemVersion));
            continue;
        }
        if (writeImage(setDir, options, composer, images, row.width, row.height, idiom, subtype, row.scale,
                       minimumSystemVersion, report))
            writtenFiles.insert(fileName);
        else
            allWritten = false;
    }

    const bool contentsWritten = AssetCatalog::writeContents(setDir, images, report);
    return allWritten && contentsWritten;
}

bool IosLegacyLaunchSet::writeImage(const QDir& dir, const QVariantMap& options, LaunchComposer& composer,
                                    QVariantList& images, int width, int height, const QString& idiom,
                                    const QString& subtype, int scale, const QString& minimumSystemVersion,
                                    AssetReport& report)
{
    if (!TargetSupport::isSupported(options, width, height, deviceTypeOf(idiom)))
        return false;

    if (!composer.writePicture(dir.filePath(launchImageFileName(width, height)), width, height, report))
        return false;

    images.append(launchImageEntry(width, height, idiom, subtype, scale, minimumSystemVersion));
    return true;
}
