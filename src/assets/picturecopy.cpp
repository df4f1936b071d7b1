// The general picture copy.

#include "assets/picturecopy.h"

#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"
#include "pictures/picturerules_p.h"
#include "pictures/picturesource.h"

#include <QFileInfo>

namespace {

// The writer's format: as given, else from the target's suffix, else PNG.
QString chosenFormat(const QString& format, const QString& targetPath)
{
    // A format given by the caller wins even when the target's suffix names another.
    if (!format.isEmpty())
        return format;
    // The suffix is compared upper-cased. "shot.jpg" gives JPG and so JPEG. "a.webp" or a name
    // with no suffix gives PNG, whatever the suffix says.
    const QString suffix = QFileInfo(targetPath).suffix().toUpper();
    if (suffix == QLatin1String("PNG"))
        return QStringLiteral("PNG");
    if (suffix == QLatin1String("JPG") || suffix == QLatin1String("JPEG"))
        return QStringLiteral("JPEG");
    return QStringLiteral("PNG");
}

} // namespace

bool PictureCopy::copy(const QString& sourcePath, const QString& targetPath, int width, int height,
                       const QColor& fillColor, const QString& format, int quality,
                       Qt::AspectRatioMode aspectRatioMode, Qt::TransformationMode transformationMode,
                       AssetReport& report, PngCompression compression)
{
    const AssetOperation operation = AssetOperation::CopyImage;
    // Scaling needs both sides positive: a zero or negative in either keeps the picture's own
    // size. The budget is checked before loading, so an oversized request fails without reading
    // the source.
    const bool sized = width > 0 && height > 0;
    if (sized && !PictureSource::withinBudget(QSize(width, height))) {
        AssetLog::critical(report, operation, targetPath, "Error: requested size too large", targetPath, width, "x",
                           height, "pixels; the limit is", PictureSource::pixelBudget(), "pixels");
        return false;
    }

    QPixmap picture;
    if (!PictureRules::loadSource(sourcePath, picture, report, operation, sized ? qMax(width, height) : 0)) {
        AssetLog::critical(report, operation, sourcePath, "Error loading image", sourcePath);
        return false;
    }

    // A requested size that differs in either dimension is honoured.
    const bool scale = sized && (width != picture.width() || height != picture.height());
    if (scale) {
        const QPixmap scaled =
            PictureRules::scaledFor(picture, QSize(width, height), aspectRatioMode, transformationMode);
        if (scaled.isNull()) {
            AssetLog::critical(report, operation, sourcePath, "Error transforming image", sourcePath, width, height);
            return false;
        }
        // The scaled picture may be smaller than the canvas in one dimension, depending on the
        // aspect mode. The uncovered area shows fillColor.
        picture = PictureRules::drawCentred(QSize(width, height), fillColor, scaled);
    }

    const QString writerFormat = chosenFormat(format, targetPath);
    // The scope keeps the PNG compression in force only for the write below.
    const AssetWriter::CompressionScope scope(compression);
    // Any result other than Written counts as a failure, reported with the chosen format.
    if (AssetWriter::writePicture(picture, targetPath, report, writerFormat.toLatin1(), quality)
        != AssetWriter::Result::Written) {
        AssetLog::critical(report, operation, targetPath, "Error saving image", targetPath, writerFormat);
        return false;
    }
    return true;
}
