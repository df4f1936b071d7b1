/*
 * Puts assets on disk: makeFolder creates folders one level at a time so that a failure can give
 * its reason, encode turns a picture into bytes in memory, and writePicture, writePng and
 * writeFile pass those bytes to FileWriting::replace and record each file written in the caller's
 * AssetReport. Failures are not recorded as problems here; their reason is only noted with
 * noteFailure, for the problem the caller records about the same path. A thread-local compression
 * setting, set by nested CompressionScope objects, decides how each PNG encoded on that thread is
 * compressed.
 */
#include "pictures/assetwriter.h"

#include "pictures/encodingplan_p.h"
#include "pictures/picturecache.h"
#include "pictures/pngencoder.h"
#include "utility/filewriting_p.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>

#include <cerrno>
#include <sys/stat.h>

namespace {

// The name readers know a format by; writers accept a few spellings.
QString canonicalFormat(const QByteArray& format)
{
    // Case is ignored, so "JPG" and "jpg" both become "jpeg"; other names pass through
    // lower-cased, e.g. "PNG" becomes "png".
    const QByteArray lower = format.toLower();
    if (lower == "jpg")
        return QStringLiteral("jpeg");
    if (lower == "tif")
        return QStringLiteral("tiff");
    return QString::fromLatin1(lower);
}

} // namespace

// One folder at a time, so that a failure can say why: QDir::mkpath only
// says that it failed.
bool AssetWriter::makeFolder(const QString& path, QString* reason)
{
    // Made absolute and cleaned first, so "a/../b" against the working directory becomes one path
    // of plain components, which are then checked in turn from the root.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString folder;
    for (const QString& part : parts) {
        folder += QLatin1Char('/') + part;
        const QFileInfo info(folder);
        // isDir follows links, so an existing folder, or a link to one, needs nothing.
        if (info.isDir())
            continue;
        // A link that leads nowhere would only earn "File exists" below,
        // which is true of the link and no help.
        if (info.isSymLink()) {
            struct stat target;
            // stat follows the link; ELOOP means a cycle of links, and any other failure is taken
            // as a missing target.
            if (::stat(QFile::encodeName(folder).constData(), &target) != 0) {
                const bool loop = errno == ELOOP;
                if (reason) {
                    *reason = loop ? QStringLiteral("%1 is a link loop").arg(folder)
                                   : QStringLiteral("%1 is a link to a missing folder").arg(folder);
                }
                return false;
            }
        }
        // Reached for a plain file, or a link whose target exists but is no folder; both get the
        // system's text for ENOTDIR.
        if (info.exists()) {
            if (reason)
                *reason = qt_error_string(ENOTDIR);
            return false;
        }
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0) {
            // errno is copied before QFileInfo runs, since that call may overwrite it.
            const int error = errno;
            // Someone else may have made it meanwhile.
            if (!QFileInfo(folder).isDir()) {
                if (reason)
                    *reason = qt_error_string(error);
                return false;
            }
        }
    }
    return true;
}

bool AssetWriter::makeFolder(const QString& path, AssetReport& report)
{
    QString reason;
    if (makeFolder(path, &reason))
        return true;
    report.noteFailure(path, reason);
    return false;
}

namespace {

// thread_local, so a scope on one thread leaves the compression of PNG files encoded on other
// threads at Default.
thread_local PngCompression currentCompression = PngCompression::Default;

} // namespace

// Saves the value in force and installs the new one; the destructor restores it, so scopes have to
// end in the reverse order of their creation, as block scoping makes them.
AssetWriter::CompressionScope::CompressionScope(PngCompression compression)
    : m_outer(currentCompression)
{
    currentCompression = compression;
}

AssetWriter::CompressionScope::~CompressionScope()
{
    currentCompression = m_outer;
}

PngCompression AssetWriter::CompressionScope::current()
{
    return currentCompression;
}

QByteArray AssetWriter::encode(const QImage& picture, const QByteArray& format, int quality)
{
    // A null picture gives empty bytes, which writePicture reports as an encode failure.
    if (picture.isNull())
        return QByteArray();
    // Every PNG file goes through the one encoder; during a run of launch
    // sets, on a worker, while this thread draws the pictures planned next.
    if (format.compare("png", Qt::CaseInsensitive) == 0) {
        // The compression is read on this thread and passed along as a value, so the encoding
        // follows this thread's scope wherever it runs.
        if (EncodingPlan* plan = EncodingPlan::active())
            return plan->encode(picture, currentCompression);
        return PngEncoder::encode(picture, currentCompression);
    }
    // Other formats go through QImageWriter into a buffer in memory; a format with no writer, or a
    // failed write, gives empty bytes.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // The default of -1 leaves the format's own quality.
    writer.setQuality(quality);
    if (!writer.write(picture))
        return QByteArray();
    return bytes;
}

AssetWriter::Result AssetWriter::writePicture(const QImage& picture, const QString& path, AssetReport& report,
                                              const QByteArray& format, int quality)
{
    // A picture written again (the same size in two sets) is encoded once.
    const QByteArray bytes = PictureCache::encoded(picture, format, quality);
    // An empty result covers a null picture and an unsupported format alike, so one reason text
    // serves both.
    if (bytes.isEmpty()) {
        report.noteFailure(path, QStringLiteral("the picture cannot be encoded as %1").arg(QString::fromLatin1(format)));
        return Result::EncodeFailed;
    }
    WrittenFile file;
    file.format = canonicalFormat(format);
    // The size of the source picture in pixels, not read back from the encoded bytes.
    file.size = picture.size();
    file.pictures = 1;
    return writeFile(path, bytes, file, report);
}

AssetWriter::Result AssetWriter::writePicture(const QPixmap& picture, const QString& path, AssetReport& report,
                                              const QByteArray& format, int quality)
{
    // The pixmap is converted to a QImage first, so both overloads share the same cache and
    // encoder.
    return writePicture(picture.toImage(), path, report, format, quality);
}

AssetWriter::Result AssetWriter::writePng(const QByteArray& png, const QSize& size, const QString& path,
                                          AssetReport& report)
{
    if (png.isEmpty()) {
        report.noteFailure(path, QStringLiteral("the picture cannot be encoded as png"));
        return Result::EncodeFailed;
    }
    WrittenFile file;
    file.format = QStringLiteral("png");
    // size is recorded as given; the bytes are not decoded to confirm it.
    file.size = size;
    file.pictures = 1;
    return writeFile(path, png, file, report);
}

AssetWriter::Result AssetWriter::writeFile(const QString& path, const QByteArray& bytes, WrittenFile file,
                                           AssetReport& report)
{
    QString reason;
    // Each failure notes its reason and returns without touching the report's list of written
    // files; only Written adds an entry there.
    switch (FileWriting::replace(path, bytes, &reason)) {
    case FileWriting::Status::OpenFailed:
        report.noteFailure(path, reason);
        return Result::OpenFailed;
    case FileWriting::Status::WriteFailed:
        report.noteFailure(path, reason);
        return Result::WriteFailed;
    case FileWriting::Status::Written:
        break;
    }
    // file arrives by value, so filling in its path and length here leaves the caller's copy
    // unchanged.
    file.path = path;
    file.bytes = bytes.size();
    report.addWritten(file);
    return Result::Written;
}
