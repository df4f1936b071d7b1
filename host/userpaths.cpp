#include "userpaths.h"

#include "utility/fileutility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The library puts an empty value in place of a variable that is not set,
// with only a warning, and a target would land in the root folder; the user
// hears it here instead. The variable is read as FileUtility::resolvedPath
// reads it: "$NAME" or "~NAME" up to the first separator, "~" alone for
// HOME, and a file of that very name is no variable.
QString UserPaths::unresolvable(const QString& path)
{
    const bool dollar = path.startsWith(QLatin1Char('$'));
    if ((!dollar && !path.startsWith(QLatin1Char('~'))) || QFile::exists(path))
        return QString();
    int separator = path.indexOf(QLatin1Char('/'));
    if (separator < 0)
        separator = path.indexOf(QLatin1Char('\\'));
    const QString name = path.mid(1, separator < 0 ? -1 : separator - 1);
    if (name.isEmpty())
        return dollar ? QStringLiteral("no path variable named after $") : QString();
    if (FileUtility::pathVariableExists(name) || !FileUtility::defaultPathVariable(name).isEmpty())
        return QString();
    return QStringLiteral("path variable %1 is not set").arg(name);
}

QString UserPaths::absolute(const QString& path, const QString& base)
{
    const QString resolved = FileUtility::resolvedPath(path, true);
    if (base.isEmpty() || QFileInfo(resolved).isAbsolute())
        return QDir::cleanPath(QFileInfo(resolved).absoluteFilePath());
    return QDir::cleanPath(QDir(base).absoluteFilePath(resolved));
}
