// The app icon set of an iOS asset catalog.

#include "icons/iosicons_p.h"

#include "pictures/assetcatalog_p.h"
#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"
#include "pictures/picturecache.h"
#include "pictures/picturerules_p.h"

#include <QDir>
#include <QSet>

namespace {

// One row of the slot table: the device idiom, the side in points and the integer scale; the pixel
// side of the file is size times scale, so { "iphone", 60.0f, 3 } needs a 180-pixel picture.
struct IconSlot
{
    // Written as-is into the "idiom" key of the Contents.json entry; "ios-marketing" also makes
    // writeImage drop the alpha channel.
    const char* idiom;
    float size; // points
    int scale;
};

// The slots an app icon set needs. Rows with the same pixel count
// share one file.
const IconSlot iconSlots[] = {
    { "iphone", 20.0f, 2 },
    { "iphone", 20.0f, 3 },
    { "iphone", 29.0f, 1 },
    { "iphone", 29.0f, 2 },
    { "iphone", 29.0f, 3 },
    { "iphone", 40.0f, 2 },
    { "iphone", 40.0f, 3 },
    { "iphone", 60.0f, 2 },
    { "iphone", 60.0f, 3 },
    { "ipad", 20.0f, 1 },
    { "ipad", 20.0f, 2 },
    { "ipad", 29.0f, 1 },
    { "ipad", 29.0f, 2 },
    { "ipad", 40.0f, 1 },
    { "ipad", 40.0f, 2 },
    { "ipad", 76.0f, 1 },
    { "ipad", 76.0f, 2 },
    { "ipad", 83.5f, 2 },
    { "ios-marketing", 1024.0f, 1 },
};

// Single precision on purpose, so that the names match the ones the asset
// catalog tools produce ("AppIcon-167.png" for 83.5 points at 2x).
float exactPixels(float size, int scale)
{
    // Not rounded here: writeImage truncates the product with int(), and every row of the table
    // gives a whole number (83.5 * 2 = 167).
    return float(scale) * size;
}

QString iconFileName(float size, int scale)
{
    // Six significant digits in 'g' format drop a trailing ".0", so 20 points at 2x gives
    // "AppIcon-40.png". The ipad rows 20 at 2x and 40 at 1x give the same name, which is how rows
    // share a file.
    return QStringLiteral("AppIcon-%1.png").arg(QString::number(exactPixels(size, scale), 'g', 6));
}

QVariantMap iconEntry(float size, const QString& idiom, int scale)
{
    // The same 'g' format keeps fractional sizes readable: 83.5 becomes "83.5x83.5" and 20 becomes
    // "20x20".
    const QString sizeText = QString::number(size, 'g', 6);
    QVariantMap entry;
    entry.insert(QStringLiteral("size"), QStringLiteral("%1x%1").arg(sizeText));
    entry.insert(QStringLiteral("idiom"), idiom);
    entry.insert(QStringLiteral("filename"), iconFileName(size, scale));
    entry.insert(QStringLiteral("scale"), QStringLiteral("%1x").arg(scale));
    return entry;
}

} // namespace

bool IosIconSet::write(const QPixmap& picture, const QString& target, const QVariantMap& options,
                       AssetReport& report) const
{
    AssetLog::trace(AssetOperation::CreateiOSIcon, picture, target, options);

    const QString setPath = QDir(target).filePath(QStringLiteral("AppIcon.appiconset"));
    // Carry on regardless: every write below then fails with its own message.
    if (!AssetWriter::makeFolder(setPath, report))
        AssetLog::critical(report, AssetOperation::CreateiOSIcon, setPath, "Error creating", setPath);
    const QDir setDir(setPath);

    // Entries are appended in table order and become the images list of Contents.json.
    QVariantList images;
    // Files already written in this run; a later slot of the same file only
    // needs its entry, the content would be identical.
    QSet<QString> writtenFiles;
    // One failed slot doesn't stop the loop; the other slots and Contents.json are still written,
    // and the failure only shows in the result.
    bool allWritten = true;
    for (const IconSlot& slot : iconSlots) {
        const QString idiom = QString::fromLatin1(slot.idiom);
        const QString fileName = iconFileName(slot.size, slot.scale);
        // Only files that were actually written are in writtenFiles, so a file that failed at one
        // slot is tried again at its next slot with the same name.
        if (writtenFiles.contains(fileName)) {
            images.append(iconEntry(slot.size, idiom, slot.scale));
            continue;
        }
        // writeImage appends the entry itself on success; on failure no entry is added, so
        // Contents.json leaves that slot out.
        if (writeImage(picture, setDir, images, slot.size, idiom, slot.scale, options, report))
            writtenFiles.insert(fileName);
        else
            allWritten = false;
    }

    // Contents.json is written even after image failures, listing only the slots that have a file.
    const bool contentsWritten = AssetCatalog::writeContents(setDir, images, report);
    return allWritten && contentsWritten;
}

bool IosIconSet::writeImage(const QPixmap& picture, const QDir& dir, QVariantList& images, float size,
                            const QString& idiom, int scale, const QVariantMap& options, AssetReport& report)
{
    const AssetOperation operation = AssetOperation::CreateiOSImage;
    const float exact = exactPixels(size, scale);
    // Truncation, not rounding; exact is passed on to the log lines.
    const int pixels = int(exact);
    const QString filePath = dir.filePath(iconFileName(size, scale));
    const QSize square(pixels, pixels);

    // Without the option the background is black. It is then used only to flatten the marketing
    // icon, and the other slots keep their transparency.
    const bool hasBackground = options.contains(QStringLiteral("backgroundColor"));
    const QColor background = hasBackground ? PictureRules::parseColor(options.value(QStringLiteral("backgroundColor")))
                                            : QColor(Qt::black);

    QPixmap result;
    if (hasBackground) {
        // With a background, the picture is scaled to the full square and then drawn centred on a
        // canvas of that size filled with the colour, which shows through the transparent pixels.
        const QPixmap scaled = PictureCache::scaled(picture, square);
        if (scaled.isNull()) {
            AssetLog::critical(report, operation, QString(), "Error scaling draw image", scaled, exact, exact);
            return false;
        }
        result = PictureRules::drawCentred(square, background, scaled);
    } else {
        result = PictureCache::scaled(picture, square);
    }

    // Catches a failed scale in the branch without a background, and a failed canvas in the other.
    if (result.isNull()) {
        AssetLog::critical(report, operation, QString(), "Error scaling image", picture);
        return false;
    }

    if (idiom == QLatin1String("ios-marketing"))
        result = PictureRules::withoutAlpha(result, background); // the store refuses any alpha channel

    // Any result other than Written counts as failure, and the slot gets no entry.
    if (AssetWriter::writePicture(result, filePath, report) != AssetWriter::Result::Written) {
        AssetLog::critical(report, operation, filePath, "Error saving image", filePath);
        return false;
    }

    images.append(iconEntry(size, idiom, scale));
    return true;
}
