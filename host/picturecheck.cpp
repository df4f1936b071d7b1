#include "picturecheck.h"

#include "pictures/picturesource.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The decoders say on standard error what they think of damaged data, some
// through Qt's log and libpng straight to the stream; the user hears one
// line from us instead.
class QuietDecoders
{
public:
    QuietDecoders()
    {
        std::fflush(stderr);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0)
            return;
        m_saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (m_saved >= 0)
            ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~QuietDecoders()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    QuietDecoders(const QuietDecoders&) = delete;
    QuietDecoders& operator=(const QuietDecoders&) = delete;

private:
    int m_saved = -1;
};

// Whether JPEG data reaches its end-of-image marker. Qt's reader makes up
// an end for data that stops early and returns a picture whose rest is
// grey, so a file cut off in its pixel data would pass as whole. Segments
// are skipped by their length, so that the end marker of an embedded
// thumbnail does not count.
bool jpegReachesEnd(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const int size = bytes.size();
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8)
        return false;
    int i = 2;
    bool inScan = false;
    while (i < size) {
        if (inScan) {
            // Pixel data: FF 00 is an escaped FF, FF D0 to FF D7 a restart
            // marker; any other marker ends the scan.
            if (data[i] != 0xFF || i + 1 >= size) {
                ++i;
                continue;
            }
            const uchar next = data[i + 1];
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                i += 2;
                continue;
            }
            if (next == 0xFF) {
                ++i;
                continue;
            }
            inScan = false;
        }
        // Stray bytes between segments are skipped, as decoders do.
        while (i < size && data[i] != 0xFF)
            ++i;
        while (i < size && data[i] == 0xFF)
            ++i;
        if (i >= size)
            return false;
        const uchar marker = data[i++];
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // no length follows
        if (i + 2 > size)
            return false;
        const int length = (data[i] << 8) | data[i + 1];
        if (length < 2)
            return false;
        i += length;
        inScan = marker == 0xDA;
    }
    return false;
}

} // namespace

bool PictureCheck::decodes(const QString& path, int neededSide, QString* reason)
{
    if (QFileInfo(path).isDir()) {
        *reason = qt_error_string(EISDIR);
        return false;
    }
    const QuietDecoders quiet;
    QImageReader reader(path);
    if (!reader.canRead()) {
        *reason = reader.errorString();
        return false;
    }
    const QByteArray format = reader.format();
    // Decoded the way the library will decode it, within the same budget.
    PictureSource::Outcome outcome;
    QString why;
    if (PictureSource::decode(path, neededSide, &outcome, &why).isNull()) {
        *reason = outcome == PictureSource::Outcome::TooLarge ? why
                                                              : QStringLiteral("the picture data is damaged or cut short");
        return false;
    }
    if (format == "jpeg") {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *reason = file.errorString();
            return false;
        }
        if (!jpegReachesEnd(file.readAll())) {
            *reason = QStringLiteral("the file ends before the picture does");
            return false;
        }
    }
    return true;
}
