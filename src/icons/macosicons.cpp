// The macOS icon file: the picture in an ICNS container.

#include "icons/macosicons_p.h"

#include "icons/formats/qicnshandler.h"
#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

bool MacOSIconFile::write(const QPixmap& picture, const QString& target, const QVariantMap& options,
                          AssetReport& report) const
{
    const AssetOperation operation = AssetOperation::CreateMacOSIcon;
    AssetLog::trace(operation, picture, target, options);

    const QString folder = QFileInfo(target).path();
    // The folder of the target file is created first, with its missing parents.
    if (!AssetWriter::makeFolder(folder, report)) {
        AssetLog::critical(report, operation, folder, "Error creating path", folder);
        return false;
    }

    // The whole ICNS file is built in memory first, so an encoding failure writes nothing to disk.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QICNSHandler handler;
    handler.setDevice(&buffer);
    // A failed encoding returns false with no log line from this method.
    if (!handler.write(picture.toImage()))
        return false;

    WrittenFile file;
    file.format = QStringLiteral("icns");
    file.pictures = 1;
    // The recorded size comes from storedSize of the picture's size rather than from the picture's
    // size itself.
    file.size = QICNSHandler::storedSize(picture.size());
    // The new file replaces the old one only once complete.
    const AssetWriter::Result result = AssetWriter::writeFile(target, bytes, file, report);
    // Only OpenFailed gets a log line here; any other result that isn't Written still returns
    // false.
    if (result == AssetWriter::Result::OpenFailed)
        AssetLog::critical(report, operation, target, "Error opening", target);
    return result == AssetWriter::Result::Written;
}
