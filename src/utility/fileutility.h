#ifndef FILEUTILITY_H
#define FILEUTILITY_H

#include "kelvane_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class QIODevice;

/// Path variables, path resolution and small file-system services.
///
/// A path may start with a path variable: "$NAME/..." or "~NAME/...", and "~"
/// alone or "~/..." for HOME. A variable is looked up in the application's
/// run-time store (set with setPathVariable), then the settings group
/// "Talvik/Runtime/pathVariables", then the environment, then the built-in
/// defaults of HOME and TEMP.
class KELVANE_EXPORT FileUtility
{
public:
    FileUtility() = delete;

    // --- path variables ---

    /// Name of the application property that holds the variable \a name.
    static QByteArray pathPropertyName(const QString& name);
    /// Sets the variable for this process; an empty \a value removes it.
    static void setPathVariable(const QString& name, const QString& value);
    /// The variable's value, or an empty string; \a defaultValue only for an empty \a name.
    static QString pathVariable(const QString& name, const QString& defaultValue = QString(),
                                bool includeSettings = true);
    /// Where the variable is found: 0 nowhere, 1 process, 2 settings, 3 environment.
    static int pathVariableType(const QString& name, bool includeSettings = true);
    static bool pathVariableExists(const QString& name, bool includeSettings = true);
    /// Names of the variables set in this process.
    static QStringList pathVariableNames();
    /// Every variable of this process with its value.
    static QVariantMap pathVariablesMap();
    static QString defaultPathVariable(const QString& name);
    static QString defaultHomePath();
    static QString defaultTempPath();
    static QString homePath();
    static QStringList homePaths();
    /// Sets HOME; returns whether \a path exists (it is stored either way).
    static bool setHomePath(const QString& path);

    // --- path resolution ---

    /// Expands a leading path variable; any other path comes back unchanged.
    static QString resolvedPath(const QString& path, bool includeSettings = true);
    /// Turns a file, "qrc" or other URL into a path and expands it.
    static QString resolvedPath(const QUrl& url, bool includeSettings = true);
    static QUrl resolvedPathUrl(const QString& path, bool includeSettings = true);
    /// A file URL, or a "qrc" URL for a resource path.
    static QUrl pathUrl(const QString& path);
    /// The "qrc" URL of a resource path (":/a/b" gives "qrc:///a/b").
    static QUrl resourcePathUrl(const QString& path);

    // --- files and directories ---

    /// Sets a file's access and modification times.
    static bool setDateTime(const QString& filePath, const QDateTime& lastRead, const QDateTime& lastModified);
    /// Gives \a toFilePath the access and modification times of \a fromFilePath.
    static bool copyDateTime(const QString& fromFilePath, const QString& toFilePath);
    /// Creates the directory and any missing parents; true if it exists afterwards.
    static bool mkpath(const QDir& dir);
    static bool mkpath(const QString& path);
    /// Has no effect on this platform; always true.
    static bool setHidden(const QString& path, bool hidden);
    static QStringList externalDataPaths();
    /// Every file below \a dir, depth first in name order, relative to \a dir.
    static QStringList dirEntryList(const QDir& dir);
    static void dirEntryList(const QDir& dir, const QString& relativePath, QStringList& list);
    /// The whole file, or an empty array.
    static QByteArray readFile(const QString& filePath);
    /// Replaces the file's content with \a data. A regular file is replaced
    /// atomically: when writing fails, the old content stays whole.
    static bool writeFile(const QString& filePath, const QByteArray& data);
    /// Replaces the file's content with everything readable from \a device.
    static bool writeFile(const QString& filePath, QIODevice* device);
};

#endif
