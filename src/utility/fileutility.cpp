/*
 * Keeps path variables for the process as dynamic properties on the application object and expands
 * paths that begin with "$NAME", "~NAME" or "~" against them. pathVariable checks the property
 * first, then the settings group, then the environment, then the built-in defaults, and stores a
 * found default so later calls find it as a property. resolvedPath splits off the variable name
 * and puts its value in front of the rest, and pathUrl turns the result into a file or "qrc" URL.
 * The file helpers set timestamps, create directories and list trees without looping through
 * links. The byte-array write goes through FileWriting::replace; the device write uses QSaveFile
 * for regular files and a plain QFile otherwise.
 */
#include "utility/fileutility.h"

#include "utility/filewriting_p.h"
#include "utility/utilitylogging.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <utime.h>

namespace {

// A variable's property name is this prefix plus its UTF-8 name, so "HOME" gives
// "Talvik/Runtime/pathVariables.HOME"; pathVariableNames strips the same prefix to get the names
// back.
const char propertyPrefix[] = "Talvik/Runtime/pathVariables.";
const char settingsGroup[] = "Talvik/Runtime/pathVariables";

QVariant storedValue(const QString& name)
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app ? app->property(FileUtility::pathPropertyName(name).constData()) : QVariant();
}

// Counts as not stored when there is no application, or when setPathVariable removed the property,
// because both give an invalid QVariant.
bool isStored(const QVariant& value)
{
    return value.isValid() && !value.isNull();
}

QString settingsValue(const QString& name)
{
    // A default-constructed QSettings opens the application's own settings, so what is found
    // depends on the organization and application names set on QCoreApplication.
    QSettings settings;
    settings.beginGroup(QLatin1String(settingsGroup));
    const QString value = settings.value(name).toString();
    settings.endGroup();
    return value;
}

QString environmentValue(const QString& name)
{
    // The variable name doubles as the environment name: "HOME" reads $HOME, and an unset variable
    // gives an empty string.
    return QString::fromUtf8(qgetenv(name.toUtf8().constData()));
}

// Where a write goes through QSaveFile: anything that is, or will become, a
// regular file. Devices and pipes cannot be replaced by renaming.
bool replacesAtomically(const QString& filePath)
{
    const QFileInfo info(filePath);
    return !info.exists() || info.isFile();
}

// Appends only files, sorted by name within each directory, and descends into a subdirectory at
// its place in that order. ancestors holds the canonical paths of the directories on the current
// descent.
void listTree(const QDir& dir, const QString& relativePath, QStringList& list, QSet<QString>& ancestors)
{
    const QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString listedPath =
            relativePath.isEmpty() ? entry.fileName() : relativePath + QDir::separator() + entry.fileName();
        if (!entry.isDir()) {
            list.append(listedPath);
            continue;
        }
        // Links are followed, but never back into a directory we are inside
        // of: a link cycle would otherwise never end.
        const QString real = entry.canonicalFilePath();
        // An empty canonical path means the target cannot be resolved, as with a dangling link, so
        // that entry is skipped.
        if (real.isEmpty() || ancestors.contains(real))
            continue;
        ancestors.insert(real);
        listTree(QDir(entry.filePath()), listedPath, list, ancestors);
        // Removed on the way back, so only directories on the current descent block recursion; the
        // same target reached from a sibling branch is listed again.
        ancestors.remove(real);
    }
}

} // namespace

// --- path variables ---

QByteArray FileUtility::pathPropertyName(const QString& name)
{
    return QByteArray(propertyPrefix) + name.toUtf8();
}

void FileUtility::setPathVariable(const QString& name, const QString& value)
{
    if (name.isEmpty()) {
        qCWarning(CATEGORY_UTILITY) << Q_FUNC_INFO << "Empty name, value=" << value;
        return;
    }
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is nowhere to keep the variable, so the call does
    // nothing.
    if (!app)
        return;
    // An invalid value deletes the dynamic property.
    app->setProperty(pathPropertyName(name).constData(), value.isEmpty() ? QVariant() : QVariant(value));
}

// Example: with no HOME property, no settings value and no $HOME, the result is QDir::homePath(),
// and it is stored, so the next call returns it from the property.
QString FileUtility::pathVariable(const QString& name, const QString& defaultValue, bool includeSettings)
{
    if (name.isEmpty()) {
        qCWarning(CATEGORY_UTILITY) << Q_FUNC_INFO << "Empty name";
        return defaultValue;
    }

    const QVariant stored = storedValue(name);
    QString value = isStored(stored) ? stored.toString() : QString();

    // Settings and environment are read only when includeSettings is set. A settings value is
    // trimmed and returned at once, without the default step.
    if (includeSettings && value.isEmpty()) {
        const QString fromSettings = settingsValue(name).trimmed();
        if (!fromSettings.isEmpty())
            return fromSettings;
        value = environmentValue(name);
    }

    if (value.isEmpty()) {
        value = defaultPathVariable(name);
        if (!value.isEmpty()) {
            qCDebug(CATEGORY_UTILITY) << Q_FUNC_INFO << "Setting default" << name << "=" << value;
            setPathVariable(name, value);
        }
    }
    return value;
}

// Same sources and order as pathVariable, but defaults are not consulted, so a variable only
// available as a default reports 0 until pathVariable has stored it.
int FileUtility::pathVariableType(const QString& name, bool includeSettings)
{
    if (isStored(storedValue(name)))
        return 1;
    if (!includeSettings)
        return 0;
    if (!settingsValue(name).isEmpty())
        return 2;
    if (!environmentValue(name).isEmpty())
        return 3;
    return 0;
}

bool FileUtility::pathVariableExists(const QString& name, bool includeSettings)
{
    return pathVariableType(name, includeSettings) != 0;
}

QStringList FileUtility::pathVariableNames()
{
    QStringList names;
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return names;
    const QString prefix = QLatin1String(propertyPrefix);
    const QList<QByteArray> properties = app->dynamicPropertyNames();
    for (const QByteArray& property : properties) {
        const QString name = QString::fromUtf8(property.constData()); // up to a zero byte
        if (name.startsWith(prefix))
            names.append(name.mid(prefix.size()));
    }
    return names;
}

QVariantMap FileUtility::pathVariablesMap()
{
    QVariantMap map;
    const QStringList names = pathVariableNames();
    for (const QString& name : names)
        map.insert(name, pathVariable(name, QString(), true));
    return map;
}

QString FileUtility::defaultPathVariable(const QString& name)
{
    if (name == QLatin1String("HOME"))
        return defaultHomePath();
    if (name == QLatin1String("TEMP"))
        return defaultTempPath();
    return QString();
}

QString FileUtility::defaultHomePath()
{
    return QDir::homePath();
}

QString FileUtility::defaultTempPath()
{
    return QDir::tempPath();
}

QString FileUtility::homePath()
{
    return pathVariable(QStringLiteral("HOME"), QString(), true);
}

QStringList FileUtility::homePaths()
{
    return { homePath() };
}

bool FileUtility::setHomePath(const QString& path)
{
    setPathVariable(QStringLiteral("HOME"), path);
    return QFileInfo::exists(path);
}

// --- path resolution ---

QString FileUtility::resolvedPath(const QString& path, bool includeSettings)
{
    // An existing file is returned unchanged even if its name starts with '$' or '~'.
    if (QFile::exists(path))
        return path;
    if (path.startsWith(QLatin1String("content:")))
        return path;
    if (!path.startsWith(QLatin1Char('$')) && !path.startsWith(QLatin1Char('~')))
        return path;

    const bool tilde = path.startsWith(QLatin1Char('~'));
    // The first '/' ends the name; '\\' is looked for only when the path has no '/' at all.
    int separator = path.indexOf(QLatin1Char('/'));
    if (separator < 0)
        separator = path.indexOf(QLatin1Char('\\'));

    // Examples: "~" gives HOME, span 1, nothing after; "~/a" gives HOME, span 1, rest "/a";
    // "$TEMP/x" gives TEMP, span 5, rest "/x"; "~bob" looks up the variable "bob"; "$/a" has an
    // empty name.
    QString name;
    int span = 0;
    if (separator < 0) {
        name = path.mid(1);
        if (name.isEmpty() && tilde)
            name = QStringLiteral("HOME");
        span = path.size();
    } else if (separator == 1) {
        if (tilde)
            name = QStringLiteral("HOME");
        span = 1;
    } else {
        name = path.mid(1, separator - 1);
        span = separator;
    }

    QString replacement;
    // An empty or unknown name still drops the prefix: "$/a" becomes "/a", and "$NOPE/x" becomes
    // "/x" after a warning.
    if (name.isEmpty()) {
        qCWarning(CATEGORY_UTILITY) << Q_FUNC_INFO << "Path variable name not specified";
    } else {
        replacement = pathVariable(name, QString(), includeSettings);
        if (!pathVariableExists(name, includeSettings))
            qCWarning(CATEGORY_UTILITY) << Q_FUNC_INFO << "Nonexistent Path variable" << name;
    }
    return replacement + path.mid(span);
}

QString FileUtility::resolvedPath(const QUrl& url, bool includeSettings)
{
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path(QUrl::FullyDecoded);
    if (scheme == QLatin1String("content") || scheme == QLatin1String("assets-library"))
        return url.toString();
    if (url.isLocalFile())
        return resolvedPath(url.toLocalFile(), includeSettings);
    // Any other scheme keeps only its decoded path; host and query are dropped.
    const QString path = url.path(QUrl::FullyDecoded);
    return path.isEmpty() ? QString() : resolvedPath(path, includeSettings);
}

QUrl FileUtility::resolvedPathUrl(const QString& path, bool includeSettings)
{
    return pathUrl(resolvedPath(path, includeSettings));
}

QUrl FileUtility::pathUrl(const QString& path)
{
    const QFileInfo info(path);
    // QFileInfo reports Qt resource paths as not native, so an existing ":/..." path gets a "qrc"
    // URL.
    if (info.exists())
        return info.isNativePath() ? QUrl::fromLocalFile(path) : resourcePathUrl(path);
    return path.startsWith(QLatin1String(":/")) ? resourcePathUrl(path) : QUrl::fromLocalFile(path);
}

QUrl FileUtility::resourcePathUrl(const QString& path)
{
    return QUrl(QStringLiteral("qrc:///") + path.mid(2), QUrl::TolerantMode);
}

// --- files and directories ---

bool FileUtility::setDateTime(const QString& filePath, const QDateTime& lastRead, const QDateTime& lastModified)
{
    // EINVAL stands when either time is invalid. errno is set again after the warning so the
    // caller sees this error, not whatever the logging left behind.
    int error = EINVAL;
    // An invalid time has no second count; refusing it beats stamping the
    // file with some arbitrary date.
    if (lastRead.isValid() && lastModified.isValid()) {
        struct utimbuf times;
        // utime takes whole seconds, so milliseconds are dropped.
        times.actime = static_cast<time_t>(lastRead.toSecsSinceEpoch());
        times.modtime = static_cast<time_t>(lastModified.toSecsSinceEpoch());
        if (::utime(filePath.toLocal8Bit().constData(), &times) == 0)
            return true;
        error = errno;
    }
    qCWarning(CATEGORY_UTILITY) << Q_FUNC_INFO << "error:" << error << "file:" << filePath << "times:" << lastRead
                                << lastModified;
    errno = error;
    return false;
}

bool FileUtility::copyDateTime(const QString& fromFilePath, const QString& toFilePath)
{
    const QFileInfo from(fromFilePath);
    if (!from.exists()) {
        qCWarning(CATEGORY_UTILITY) << Q_FUNC_INFO << "fromFilePath not found:" << fromFilePath;
        return false;
    }
    if (!QFile::exists(toFilePath)) {
        qCWarning(CATEGORY_UTILITY) << Q_FUNC_INFO << "toFilePath not found:" << toFilePath;
        return false;
    }
    return setDateTime(toFilePath, from.lastRead(), from.lastModified());
}

bool FileUtility::mkpath(const QDir& dir)
{
    if (dir.exists())
        return true;
    // Asks the parent to create the last component. QDir::mkpath also makes missing parents, so
    // "/a/b/c" asks QDir("/a/b") to make "c".
    return QDir(QFileInfo(dir.path()).path()).mkpath(dir.dirName());
}

bool FileUtility::mkpath(const QString& path)
{
    return mkpath(QDir(path));
}

bool FileUtility::setHidden(const QString& path, bool hidden)
{
    Q_UNUSED(path)
    Q_UNUSED(hidden)
    return true;
}

QStringList FileUtility::externalDataPaths()
{
    return QStandardPaths::standardLocations(QStandardPaths::AppLocalDataLocation);
}

QStringList FileUtility::dirEntryList(const QDir& dir)
{
    QStringList list;
    dirEntryList(dir, QString(), list);
    return list;
}

void FileUtility::dirEntryList(const QDir& dir, const QString& relativePath, QStringList& list)
{
    QSet<QString> ancestors;
    // The starting directory is an ancestor too, so a link inside it that points back to it is not
    // followed.
    const QString real = QFileInfo(dir.absolutePath()).canonicalFilePath();
    if (!real.isEmpty())
        ancestors.insert(real);
    listTree(dir, relativePath, list, ancestors);
}

QByteArray FileUtility::readFile(const QString& filePath)
{
    // A missing file and one that cannot be opened both give the same empty array as an empty
    // file.
    if (!QFile::exists(filePath))
        return QByteArray();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool FileUtility::writeFile(const QString& filePath, const QByteArray& data)
{
    // Synced makes the data reach the disk before the rename. The failure reason is not asked for,
    // so only success is reported.
    return FileWriting::replace(filePath, data, nullptr, FileWriting::Durability::Synced) == FileWriting::Status::Written;
}

bool FileUtility::writeFile(const QString& filePath, QIODevice* device)
{
    if (!device)
        return false;

    // Both objects are built, but only the one chosen below is opened. The direct-write fallback
    // lets QSaveFile write in place when it cannot create its temporary file.
    QSaveFile saveFile(filePath);
    saveFile.setDirectWriteFallback(true);
    QFile plainFile(filePath);
    const bool atomic = replacesAtomically(filePath);
    QFileDevice& file = atomic ? static_cast<QFileDevice&>(saveFile) : static_cast<QFileDevice&>(plainFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;

    // Copies in 1024-byte pieces until read returns 0.
    char buffer[1024];
    for (;;) {
        const qint64 read = device->read(buffer, sizeof buffer);
        if (read == 0)
            break;
        // A source that fails part-way is a failure, and must not replace a
        // good file with a truncated one.
        if (read < 0 || file.write(buffer, read) != read) {
            // Cancelling discards QSaveFile's temporary and leaves the old file. A non-regular
            // target was truncated on open, so whatever was written so far stays.
            if (atomic)
                saveFile.cancelWriting();
            else
                plainFile.close();
            return false;
        }
    }
    if (atomic) {
        // A failed flush cancels too, so nothing is committed. commit renames the temporary into
        // place and reports its own failure.
        if (!saveFile.flush()) {
            saveFile.cancelWriting();
            return false;
        }
        return saveFile.commit();
    }
    plainFile.close();
    return true;
}
