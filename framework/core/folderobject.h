#ifndef FOLDEROBJECT_H
#define FOLDEROBJECT_H

#include "pellion_export.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>

/// One folder, named by a path that may start with a path variable ("~/...",
/// "$NAME/...") or be a file URL.
class PELLION_EXPORT FolderObject : public QObject
{
    Q_OBJECT
    /// The folder as given: a path, a path with a leading path variable, or a file URL.
    Q_PROPERTY(QVariant path READ path WRITE setPath NOTIFY pathChanged)
    /// The absolute path, path variables expanded.
    Q_PROPERTY(QString folderPath READ folderPath NOTIFY pathChanged)
    /// The file URL of folderPath.
    Q_PROPERTY(QUrl url READ url NOTIFY pathChanged)
    /// Whether a folder is there; checked on every read.
    Q_PROPERTY(bool exists READ exists NOTIFY pathChanged)

public:
    explicit FolderObject(QObject* parent = nullptr);

    QVariant path() const { return m_path; }
    void setPath(const QVariant& path);
    QString folderPath() const;
    QUrl url() const;
    bool exists() const;

    /// The path of \a name inside the folder (whether or not it exists).
    Q_INVOKABLE QString filePath(const QString& name) const;
    /// Makes the folder and any missing parents; true when it exists afterwards.
    Q_INVOKABLE bool makeFolder() const;
    /// The names of the files (not folders) whose names match one of
    /// \a nameFilters ("*.json"; every file when empty), sorted by name.
    Q_INVOKABLE QStringList fileNames(const QStringList& nameFilters = QStringList()) const;

signals:
    void pathChanged();

private:
    QVariant m_path;
};

#endif
