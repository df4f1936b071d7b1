// Windows Runtime logos: the plated and plain logo files an app package
// lists in its manifest.

#include "icons/winrticons_p.h"

#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"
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

// One logo file: its name and how it is drawn.
struct Logo
{
    QString fileName;
    int width;
    int height;
    int scale;
    int widthPercent;
    int heightPercent;
    Qt::AspectRatioMode aspectRatioMode;
};

// The manifest refers to logos by their logical size; the scale part lets
// the package loader pick the file for the display.
QString logoFileName(int width, int height, int scale)
{
    const QString scalePart = scale == 100 ? QString() : QStringLiteral(".scale-%1").arg(scale);
    return QStringLiteral("Logo_%1x%2").arg(width).arg(height) + scalePart + QStringLiteral(".png");
}

QString targetFileName(int size)
{
    return QStringLiteral("Logo_44x44.targetsize-%1.png").arg(size);
}

// Every logo of the set, in the order they are written.
QVector<Logo> logos()
{
    QVector<Logo> all;
    for (const LogoShape& shape : logoShapes) {
        for (const int scale : logoScales) {
            all.append({ logoFileName(shape.width, shape.height, scale), shape.width, shape.height, scale,
                         shape.boxWidthPercent, shape.boxHeightPercent, shape.aspectRatioMode });
        }
    }
    for (const int size : targetSizes)
        all.append({ targetFileName(size), size, size, 100, 100, 100, Qt::KeepAspectRatio });
    return all;
}

// One logo; a null picture, said why in \a report when given, when it
// cannot be scaled.
QImage draw(const QPixmap& picture, const Logo& logo, const QVariantMap& options, AssetReport* report)
{
    const AssetOperation operation = AssetOperation::CreateWinRTImage;
    const double factor = logo.scale / 100.0;
    const int pixelWidth = qRound(logo.width * factor);
    const int pixelHeight = qRound(logo.height * factor);

    QPixmap result;
    if (options.contains(QStringLiteral("backgroundColor"))) {
        const QSize box(qRound(logo.widthPercent / 100.0 * pixelWidth), qRound(logo.heightPercent / 100.0 * pixelHeight));
        const QPixmap scaled = picture.scaled(box, logo.aspectRatioMode, Qt::SmoothTransformation);
        if (scaled.isNull()) {
            if (report)
                AssetLog::critical(*report, operation, QString(), "Error scaling draw image", scaled, "W", pixelWidth,
                                   "H", pixelHeight);
            return QImage();
        }
        result = PictureRules::drawCentred(QSize(pixelWidth, pixelHeight),
                                           PictureRules::parseColor(options.value(QStringLiteral("backgroundColor"))),
                                           scaled);
    } else {
        result = picture.scaled(QSize(pixelWidth, pixelHeight), logo.aspectRatioMode, Qt::SmoothTransformation);
    }

    if (result.isNull()) {
        if (report)
            AssetLog::critical(*report, operation, QString(), "Error scaling image", picture);
        return QImage();
    }
    return result.toImage();
}

bool writeLogo(const QPixmap& picture, const QDir& dir, const Logo& logo, const QVariantMap& options,
               EncodingPlan& plan, AssetReport& report)
{
    const QString filePath = dir.filePath(logo.fileName);
    const EncodedPicture encoded = plan.take(filePath, [&] { return draw(picture, logo, options, &report); });
    if (!encoded.drawn)
        return false;
    if (AssetWriter::writePng(encoded.png, encoded.size, filePath, report) != AssetWriter::Result::Written) {
        AssetLog::critical(report, AssetOperation::CreateWinRTImage, filePath, "Error saving image", filePath);
        return false;
    }
    return true;
}

} // namespace

QVector<PlannedPicture> WinRTIconSet::plan(const QPixmap& picture, const QString& target,
                                           const QVariantMap& options) const
{
    const QDir dir(target);
    QVector<PlannedPicture> plan;
    for (const Logo& logo : logos())
        plan.append({ dir.filePath(logo.fileName), [=] { return draw(picture, logo, options, nullptr); } });
    return plan;
}

bool WinRTIconSet::write(const QPixmap& picture, const QString& target, const QVariantMap& options,
                         EncodingPlan& plan, AssetReport& report) const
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
    for (const Logo& logo : logos())
        allWritten = writeLogo(picture, dir, logo, options, plan, report) && allWritten;
    return allWritten;
}

bool WinRTIconSet::writeImage(const QPixmap& picture, const QDir& dir, int width, int height, int scale,
                              const QVariantMap& options, int widthPercent, int heightPercent,
                              Qt::AspectRatioMode aspectRatioMode, QString fileName, EncodingPlan& plan,
                              AssetReport& report)
{
    if (fileName.isEmpty())
        fileName = logoFileName(width, height, scale);
    return writeLogo(picture, dir, { fileName, width, height, scale, widthPercent, heightPercent, aspectRatioMode },
                     options, plan, report);
}

bool WinRTIconSet::writeTargetAsset(const QPixmap& picture, const QDir& dir, const QVariantMap& options, int size,
                                    EncodingPlan& plan, AssetReport& report)
{
    return writeImage(picture, dir, size, size, 100, options, 100, 100, Qt::KeepAspectRatio, targetFileName(size),
                      plan, report);
}
