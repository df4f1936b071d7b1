// Kelvane::copyImage: the general picture copy scripts call.

#include "kelvane.h"
#include "assetobserver.h"
#include "kelvanelogging.h"
#include "picturerules.h"

#include <QFileInfo>

namespace {

// GCC names the enumerations without their class inside a member's own
// signature; log readers search for the qualified form.
const char copyImageSignature[] =
    "bool Kelvane::copyImage(const QString&, const QString&, int, int, QColor, const QString&, int, "
    "Kelvane::AspectRatioMode, Kelvane::TransformationMode)";

// The writer's format: as given, else from the target's suffix, else PNG.
QString chosenFormat(const QString& format, const QString& targetPath)
{
    if (!format.isEmpty())
        return format;
    const QString suffix = QFileInfo(targetPath).suffix().toUpper();
    if (suffix == QLatin1String("PNG"))
        return QStringLiteral("PNG");
    if (suffix == QLatin1String("JPG") || suffix == QLatin1String("JPEG"))
        return QStringLiteral("JPEG");
    return QStringLiteral("PNG");
}

} // namespace

bool Kelvane::copyImage(const QString& sourcePath, const QString& targetPath, int width, int height,
                        QColor fillColor, const QString& format, int quality,
                        Kelvane::AspectRatioMode aspectRatioMode, Kelvane::TransformationMode transformationMode)
{
    QPixmap picture;
    if (!PictureRules::loadSource(sourcePath, picture)) {
        qCCritical(BUILDER_CORE) << copyImageSignature << "Error loading image" << sourcePath;
        return false;
    }

    // A requested size that differs in either dimension is honoured.
    const bool scale = width > 0 && height > 0 && (width != picture.width() || height != picture.height());
    if (scale) {
        const QPixmap scaled = picture.scaled(QSize(width, height), static_cast<Qt::AspectRatioMode>(aspectRatioMode),
                                              static_cast<Qt::TransformationMode>(transformationMode));
        if (scaled.isNull()) {
            qCCritical(BUILDER_CORE) << copyImageSignature << "Error transforming image" << sourcePath << width << height;
            return false;
        }
        picture = PictureRules::drawCentred(QSize(width, height), fillColor, scaled);
    }

    const QString writerFormat = chosenFormat(format, targetPath);
    if (!picture.save(targetPath, writerFormat.toLatin1().constData(), quality)) {
        qCCritical(BUILDER_CORE) << copyImageSignature << "Error saving image" << targetPath << writerFormat;
        return false;
    }
    AssetObserver::fileWritten(targetPath);
    return true;
}
