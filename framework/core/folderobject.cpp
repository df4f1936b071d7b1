/*
 * Wraps one folder path given from a script, resolved through Pellion::localPath, made absolute
 * and cleaned on every read. Its URL, existence, child paths and file listing are all derived from
 * folderPath. Each failing call logs a warning naming the call and returns an empty or false
 * value.
 */
#include "core/folderobject.h"

#include "core/pellion.h"
#include "core/pellionlogging.h"
#include "utility/fileutility.h"

#include <QDir>
#include <QFileInfo>

FolderObject::FolderObject(QObject* parent)
    : QObject(parent)
{
}

void FolderObject::setPath(const QVariant& path)
{
    if (path == m_path)
        return;
    m_path = path;
    emit pathChanged();
}

QString FolderObject::folderPath() const
{
    const QString resolved = Pellion::localPath(m_path);
    // cleanPath removes "." and ".." parts and any trailing slash, so "out/../icons/" becomes the
    // absolute path of "icons".
    return resolved.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(resolved).absoluteFilePath());
}

QUrl FolderObject::url() const
{
    const QString path = folderPath();
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

bool FolderObject::exists() const
{
    const QString path = folderPath();
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString FolderObject::filePath(const QString& name) const
{
    const QString path = folderPath();
    if (path.isEmpty()) {
        qCWarning(PELLION_CORE).noquote() << QStringLiteral("Folder.filePath: no folder path is set");
        return QString();
    }
    // An absolute name is returned unchanged; a relative one is joined under the folder.
    return QDir(path).filePath(name);
}

bool FolderObject::makeFolder() const
{
    const QString path = folderPath();
    if (path.isEmpty()) {
        qCWarning(PELLION_CORE).noquote() << QStringLiteral("Folder.makeFolder: no folder path is set");
        return false;
    }
    // An existing folder is success, so calling this again does nothing.
    if (QFileInfo(path).isDir())
        return true;
    // Something that exists but is not a folder blocks creation.
    if (QFileInfo::exists(path)) {
        qCWarning(PELLION_CORE).noquote()
            << QStringLiteral("Folder.makeFolder: cannot make %1: a file of that name is in the way").arg(path);
        return false;
    }
    if (!FileUtility::mkpath(path)) {
        qCWarning(PELLION_CORE).noquote() << QStringLiteral("Folder.makeFolder: cannot make %1").arg(path);
        return false;
    }
    return true;
}

QStringList FolderObject::fileNames(const QStringList& nameFilters) const
{
    const QString path = folderPath();
    // A folder that is missing, or a path that is not set, both give an empty list.
    if (!exists()) {
        qCWarning(PELLION_CORE).noquote()
            << QStringLiteral("Folder.fileNames: %1 is no folder").arg(path.isEmpty() ? QStringLiteral("(no path)") : path);
        return QStringList();
    }
    // Lists only files, sorted by name; an empty filter list matches every file.
    return QDir(path).entryList(nameFilters, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}
