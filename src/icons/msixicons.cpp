// The visual assets of an MSIX package.

#include "icons/msixicons_p.h"

#include "icons/iconfiles_p.h"
#include "icons/iconpictures_p.h"
#include "pictures/assetlog_p.h"
#include "pictures/picturecache.h"

#include <QDir>
#include <QPixmap>

namespace {

const AssetOperation operation = AssetOperation::CreateMsixIcon;

// One asset of the manifest at its 100% size. The box is the part of the
// plate the picture may cover, in per cent; the picture keeps its shape.
struct Asset
{
    const char* name;
    int width;
    int height;
    int boxPercent;
};

const Asset assets[] = {
    { "Square44x44Logo", 44, 44, 100 },
    { "SmallTile", 71, 71, 100 },
    { "Square150x150Logo", 150, 150, 55 },
    { "Wide310x150Logo", 310, 150, 55 },
    { "LargeTile", 310, 310, 67 },
    { "StoreLogo", 50, 50, 100 },
};

// Display scales in per cent.
const int scales[] = { 100, 125, 150, 200, 400 };

// The app list icon at the pixel sizes the shell shows it at, never rescaled.
const int targetSizes[] = { 16, 20, 24, 30, 32, 36, 40, 48, 60, 64, 72, 80, 96, 256 };

} // namespace

bool MsixIconSet::write(const QPixmap& picture, const QString& target, const QVariantMap& options,
                        AssetReport& report) const
{
    AssetLog::trace(operation, picture, target, options);

    const QColor plate = colorOption(options, "backgroundColor", QColor(), report, operation);
    const QPixmap light = PictureRules::loadOption(options, "lightImage", report, operation, 1024);
    if (!IconFiles::makeFolder(target, report, operation))
        return false;
    const QDir dir(target);

    bool complete = true;
    for (const Asset& asset : assets) {
        for (const int scale : scales) {
            const QSize size(qRound(asset.width * scale / 100.0), qRound(asset.height * scale / 100.0));
            const int boxSide = qRound(qMin(size.width(), size.height()) * asset.boxPercent / 100.0);
            const QString fileName = QStringLiteral("%1.scale-%2.png").arg(QLatin1String(asset.name)).arg(scale);
            complete &= IconFiles::writePng(IconPictures::onPlate(picture, size, QSize(boxSide, boxSide), plate),
                                            dir.filePath(fileName), report, operation);
        }
    }

    // Without a plate colour the plated and unplated files are the same
    // picture, encoded once; so are the light ones without a picture of their own.
    for (const int size : targetSizes) {
        const QSize square(size, size);
        const QString stem = QStringLiteral("Square44x44Logo.targetsize-%1").arg(size);
        const QPixmap unplated = PictureCache::scaled(picture, square);
        const QPixmap plated = plate.isValid() ? IconPictures::onPlate(picture, square, square, plate) : unplated;
        complete &= IconFiles::writePng(plated, dir.filePath(stem + QStringLiteral(".png")), report, operation);
        complete &= IconFiles::writePng(unplated, dir.filePath(stem + QStringLiteral("_altform-unplated.png")), report,
                                        operation);
        complete &= IconFiles::writePng(light.isNull() ? unplated : IconPictures::inBox(light, size, size),
                                        dir.filePath(stem + QStringLiteral("_altform-lightunplated.png")), report,
                                        operation);
    }
    return complete;
}
