#include "utility/filewriting_p.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using FileWriting::Status;

Status failure(Status status, int error, QString* reason)
{
    if (reason)
        *reason = qt_error_string(error);
    return status;
}

bool writeAll(int fd, const QByteArray& data)
{
    const char* next = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// Devices, pipes, and files in folders we may not create files in.
Status writeInPlace(const QByteArray& path, const QByteArray& data, QString* reason)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return failure(Status::OpenFailed, errno, reason);
    const bool written = writeAll(fd, data);
    const int writeError = errno;
    if (::close(fd) != 0 && written)
        return failure(Status::WriteFailed, errno, reason);
    return written ? Status::Written : failure(Status::WriteFailed, writeError, reason);
}

// The file a link points at is the one replaced: the link stays.
QString finalPath(const QString& filePath)
{
    QFileInfo info(filePath);
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

} // namespace

FileWriting::Status FileWriting::replace(const QString& filePath, const QByteArray& data, QString* reason,
                                         Durability durability)
{
    const QString path = finalPath(filePath);
    const QByteArray encodedPath = QFile::encodeName(path);
    struct stat existing;
    const bool exists = ::stat(encodedPath.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        if (S_ISDIR(existing.st_mode))
            return failure(Status::OpenFailed, EISDIR, reason);
        // Renaming over a device or pipe would replace it: write into it.
        return writeInPlace(encodedPath, data, reason);
    }

    // A hidden name beside the file, unique to this write, so that writers
    // running at the same time never share a temporary file.
    const QFileInfo info(path);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        temporary = QFile::encodeName(info.absolutePath()) + "/." + QFile::encodeName(info.fileName()) + '.'
                    + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".new";
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM || error == EROFS))
            return writeInPlace(encodedPath, data, reason);
        return failure(Status::OpenFailed, error, reason);
    }

    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return failure(Status::WriteFailed, error, reason);
    };
    // The new file is the old one with new content: the same permissions.
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0)
        return abandon(errno);
    if (!writeAll(fd, data))
        return abandon(errno);
    if (durability == Durability::Synced && ::fdatasync(fd) != 0)
        return abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return failure(Status::WriteFailed, error, reason);
    }
    if (::rename(temporary.constData(), encodedPath.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return failure(Status::WriteFailed, error, reason);
    }
    return Status::Written;
}
