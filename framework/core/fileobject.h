#ifndef FILEOBJECT_H
#define FILEOBJECT_H

#include "pellion_export.h"

#include <QObject>
#include <QUrl>
#include <QVariant>

/// One file, named by a path that may start with a path variable ("~/...",
/// "$NAME/...") or be a file URL. Reading never changes the file.
class PELLION_EXPORT FileObject : public QObject
{
    Q_OBJECT
    /// The file as given: a path, a path with a leading path variable, or a file URL.
    Q_PROPERTY(QVariant path READ path WRITE setPath NOTIFY pathChanged)
    /// The absolute path, path variables expanded.
    Q_PROPERTY(QString filePath READ filePath NOTIFY pathChanged)
    /// The file URL of filePath.
    Q_PROPERTY(QUrl url READ url NOTIFY pathChanged)
    /// The name without its folder.
    Q_PROPERTY(QString fileName READ fileName NOTIFY pathChanged)
    /// Whether a file (not a folder) is there; checked on every read.
    Q_PROPERTY(bool exists READ exists NOTIFY pathChanged)

public:
    explicit FileObject(QObject* parent = nullptr);

    QVariant path() const { return m_path; }
    void setPath(const QVariant& path);
    QString filePath() const;
    QUrl url() const;
    QString fileName() const;
    bool exists() const;

    /// The whole file as UTF-8 text; an empty string when it cannot be read.
    Q_INVOKABLE QString readText() const;
    /// The file parsed as JSON; undefined when it cannot be read or is no JSON.
    Q_INVOKABLE QVariant readJson() const;

signals:
    void pathChanged();

private:
    bool readBytes(QByteArray* data, const char* operation) const;
    QVariant m_path;
};

#endif
