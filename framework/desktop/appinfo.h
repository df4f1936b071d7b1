#ifndef APPINFO_H
#define APPINFO_H

#include "pellion_export.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>

/// One app: a folder with a manifest, "pellionapp.json" (App in
/// Talvik.Pellion.Desktop). The manifest is a JSON object:
///
///   formatVersion  number, required: 1. A newer version makes the app
///                  invalid for this reader rather than misread.
///   title          text, required, not empty
///   main           the QML file that starts the app, inside the folder
///                  ("main.qml" when left out); it must exist
///   itemId         the portal item the app came from ("" for a local app)
///   owner          who published it
///   description    what the app does, a few sentences
///   tags           words to find it by, an array of texts
///   version        the app's own version, a text ("1.2")
///   created        ISO 8601 date and time the app was made
///   modified       ISO 8601 date and time (else the manifest's file time)
///   thumbnail      a picture inside the folder
///   local          true for an app made on this machine
///   locallyUpdated true for a downloaded app changed here since
///   settings       an object of the app's settings, read with value()
///                  ("talvikRuntime", "display", ...)
class PELLION_EXPORT AppInfo : public QObject
{
    Q_OBJECT
    /// The app's folder: a path, a path with a leading path variable, or a file URL.
    Q_PROPERTY(QVariant path READ path WRITE setPath NOTIFY changed)
    /// The folder's absolute path.
    Q_PROPERTY(QString folderPath READ folderPath NOTIFY changed)
    /// Whether the manifest was read and names a title and an existing main file.
    Q_PROPERTY(bool valid READ isValid NOTIFY changed)
    /// Why the app is not valid; empty when it is.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// The URL of the main QML file.
    Q_PROPERTY(QUrl mainUrl READ mainUrl NOTIFY changed)
    Q_PROPERTY(QString itemId READ itemId NOTIFY changed)
    Q_PROPERTY(QString owner READ owner NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QStringList tags READ tags NOTIFY changed)
    Q_PROPERTY(QString version READ version NOTIFY changed)
    /// When the app was made; invalid when the manifest does not say.
    Q_PROPERTY(QDateTime created READ created NOTIFY changed)
    Q_PROPERTY(QDateTime modified READ modified NOTIFY changed)
    /// The thumbnail's URL; empty when there is none.
    Q_PROPERTY(QUrl thumbnail READ thumbnail NOTIFY changed)
    Q_PROPERTY(bool local READ isLocal NOTIFY changed)
    Q_PROPERTY(bool locallyUpdated READ isLocallyUpdated NOTIFY changed)
    /// The portal holds a newer version of this app (an app list that
    /// searches a portal says so).
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY updateAvailableChanged)

public:
    explicit AppInfo(QObject* parent = nullptr);
    /// The app in \a folderPath, read at once.
    explicit AppInfo(const QString& folderPath, QObject* parent = nullptr);

    /// "pellionapp.json"
    static QString manifestFileName();
    /// The newest manifest format this reader knows.
    static int formatVersion();
    /// Where apps live unless told otherwise: the path variable PELLION_APPS
    /// when it is set (process, settings or environment), else ~/Pellion/Apps.
    static QString defaultAppsFolder();

    QVariant path() const { return m_path; }
    void setPath(const QVariant& path);
    QString folderPath() const { return m_folderPath; }
    bool isValid() const { return m_errorText.isEmpty() && !m_folderPath.isEmpty(); }
    QString errorText() const { return m_errorText; }
    QString title() const;
    QUrl mainUrl() const;
    QString itemId() const;
    QString owner() const;
    QString description() const;
    QStringList tags() const;
    QString version() const;
    QDateTime created() const;
    QDateTime modified() const;
    QUrl thumbnail() const;
    bool isLocal() const;
    bool isLocallyUpdated() const;
    bool updateAvailable() const { return m_updateAvailable; }
    void setUpdateAvailable(bool available);

    /// The app's setting \a key from the manifest's "settings", or \a defaultValue.
    Q_INVOKABLE QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
    /// Reads the manifest again.
    Q_INVOKABLE void refresh();
    /// Writes the details people edit ("title", "description", "tags" as a
    /// list or a comma-separated text, "version") into the manifest of a
    /// valid app, with "modified" set to now; a downloaded app (one with an
    /// item id) becomes locally updated. The other fields stay as they are.
    /// False, with a warning and the manifest untouched, for an invalid app,
    /// an empty title or a field that is not one of those.
    Q_INVOKABLE bool updateDetails(const QVariantMap& details);

signals:
    void changed();
    void updateAvailableChanged();

private:
    QString insidePath(const QString& relative) const;

    QVariant m_path;
    QString m_folderPath;
    QJsonObject m_manifest;
    QString m_errorText;
    QDateTime m_fileTime;
    bool m_updateAvailable = false;
};

#endif
