/*
 * Checks user input before anything is written, reporting failures through the caller's reason
 * pointer. readablePicture turns a folder away with the system's own message before asking
 * QImageReader. makeFolder builds a path one folder at a time with mkdir, so errno can give the
 * cause. The reason pointer is dereferenced on every failure path, so it must not be null.
 */
#include "inputcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>
#include <sys/stat.h>

bool InputCheck::readablePicture(const QString& path, QString* reason)
{
    const QFileInfo info(path);
    // A folder gets the system's text for EISDIR rather than whatever the reader would report
    // about it.
    if (info.isDir()) {
        *reason = qt_error_string(EISDIR);
        return false;
    }
    QImageReader reader(path);
    if (reader.canRead())
        return true;
    *reason = reader.errorString();
    return false;
}

// QDir::mkpath says only that it failed; one folder at a time, the system
// says why.
bool InputCheck::makeFolder(const QString& path, QString* reason)
{
    // Made absolute and cleaned, so the walk starts at the root: with the working folder /home/x,
    // "out/../icons" becomes /home/x/icons and is walked as /home, /home/x, /home/x/icons.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString folder;
    for (const QString& part : parts) {
        folder += QLatin1Char('/') + part;
        const QFileInfo info(folder);
        if (info.isDir())
            continue;
        // Something that exists but is not a folder, such as a file with a parent's name, blocks
        // every folder below it.
        if (info.exists()) {
            *reason = qt_error_string(ENOTDIR);
            return false;
        }
        // Mode 0777 leaves the final permissions to the process umask.
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0) {
            const int error = errno;
            // Someone else may have made it meanwhile.
            if (!QFileInfo(folder).isDir()) {
                *reason = qt_error_string(error);
                return false;
            }
        }
    }
    return true;
}
