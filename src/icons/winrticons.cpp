// Windows Runtime logos: the plated and plain logo files an app package
// lists in its manifest.

#include "icons/winrticons_p.h"

#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"
#include "pictures/picturecache.h"
#include "pictures/picturerules_p.h"

#include <QDir>
#include <QPixmap>

namespace {

// One logo shape of the package manifest. The box is the part of the plate
// the picture may cover, in per cent of the logo's pixel size.
struct LogoShape
{
    int width;
    int height;
    int boxWidthPercent;
    int boxHeightPercent;
    Qt::AspectRatioMode aspectRatioMode;
};

// The wide logo stretches the square picture into its box; the others keep
// it square.
const LogoShape logoShapes[] = {
    { 71, 71, 100, 100, Qt::KeepAspectRatio },
    { 150, 150, 55, 55, Qt::KeepAspectRatio },
    { 310, 150, 84, 55, Qt::IgnoreAspectRatio },
    { 310, 310, 67, 67, Qt::KeepAspectRatio },
    { 44, 44, 100, 100, Qt::KeepAspectRatio },
    { 50, 50, 100, 100, Qt::KeepAspectRatio },
};

// Display scales in per cent; 100 is the unscaled base file.
const int logoScales[] = { 100, 125, 150, 200, 400 };

// Square logos the shell shows at fixed pixel sizes, never rescaled.
const int targetSizes[] = { 16, 24, 32, 48, 256 };

} // namespace

bool WinRTIconSet::write(const QPixmap& picture, const QString& target, const QVariantMap& options,
                         AssetReport& report) const
{
    AssetLog::trace(AssetOperation::CreateWinRTIcon, picture, target, options);

    if (!AssetWriter::makeFolder(target, report)) {
        AssetLog::critical(report, AssetOperation::CreateWinRTIcon, target, "Error creating path:", target);
        return false;
    }

    // Every file is attempted even after a failure, so one bad file does not
    // cost the others; each failure has already written its own line.
    const QDir dir(target);
    bool allWritten = true;
    for (const LogoShape& shape : logoShapes) {
        for (const int scale : logoScales) {
            allWritten = writeImage(picture, dir, shape.width, shape.height, scale, options, shape.boxWidthPercent,
                                    shape.boxHeightPercent, shape.aspectRatioMode, QString(), report)
                         && allWritten;
        }
    }
    for (const int size : targetSizes)
        allWritten = writeTargetAsset(picture, dir, options, size, report) && allWritten;
    return allWritten;
}

bool WinRTIconSet::writeImage(const QPixmap& picture, const QDir& dir, int width, int height, int scale,
                              const QVariantMap& options, int widthPercent, int heightPercent,
                              Qt::AspectRatioMode aspectRatioMode, QString fileName, AssetReport& report)
{
    const AssetOperation operation = AssetOperation::CreateWinRTImage;
    const double factor = scale / 100.0;
    const int pixelWidth = qRound(width * factor);
    const int pixelHeight = qRound(height * factor);

    // The manifest refers to logos by their logical size; the scale part
    // lets the package loader pick the file for the display.
    if (fileName.isEmpty()) {
        const QString scalePart = scale == 100 ? QString() : QStringLiteral(".scale-%1").arg(scale);
        fileName = QStringLiteral("Logo_%1x%2").arg(width).arg(height) + scalePart + QStringLiteral(".png");
    }
    const QString filePath = dir.filePath(fileName);

    QPixmap result;
    if (options.contains(QStringLiteral("backgroundColor"))) {
        const QSize box(qRound(widthPercent / 100.0 * pixelWidth), qRound(heightPercent / 100.0 * pixelHeight));
        const QPixmap scaled = PictureCache::scaled(picture, box, aspectRatioMode);
        if (scaled.isNull()) {
            AssetLog::critical(report, operation, QString(), "Error scaling draw image", scaled, "W", pixelWidth, "H",
                               pixelHeight);
            return false;
        }
        result = PictureRules::drawCentred(QSize(pixelWidth, pixelHeight),
                                           PictureRules::parseColor(options.value(QStringLiteral("backgroundColor"))),
                                           scaled);
    } else {
        result = PictureCache::scaled(picture, QSize(pixelWidth, pixelHeight), aspectRatioMode);
    }

    if (result.isNull()) {
        AssetLog::critical(report, operation, QString(), "Error scaling image", picture);
        return false;
    }

    if (AssetWriter::writePicture(result, filePath, report) != AssetWriter::Result::Written) {
        AssetLog::critical(report, operation, filePath, "Error saving image", filePath);
        return false;
    }
    return true;
}

bool WinRTIconSet::writeTargetAsset(const QPixmap& picture, const QDir& dir, const QVariantMap& options, int size,
                                    AssetReport& report)
{
    return writeImage(picture, dir, size, size, 100, options, 100, 100, Qt::KeepAspectRatio,
                      QStringLiteral("Logo_44x44.targetsize-%1.png").arg(size), report);
}
