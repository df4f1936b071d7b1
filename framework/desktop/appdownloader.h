#ifndef APPDOWNLOADER_H
#define APPDOWNLOADER_H

#include "pellion_export.h"

#include <QObject>
#include <QUrl>
#include <QVariant>

#include <memory>

class AppInfo;
class NetworkRequest;
class QTemporaryDir;

/// Downloads a portal item's app package (a zip archive) into the apps
/// folder (AppDownloader in Talvik.Pellion.Desktop). The package is
/// downloaded and unpacked inside a hidden temporary folder of the apps
/// folder and moved to APPS/ITEMID only when everything succeeded, replacing
/// an earlier version of the app in one step; on any failure nothing new is
/// left and an earlier version stays as it was. The unpacked app gets a
/// manifest: the package's own, with itemId set, local and locallyUpdated
/// false, and title, owner and modified filled in when the package leaves
/// them out.
class PELLION_EXPORT AppDownloader : public QObject
{
    Q_OBJECT
    /// The address of the item's data, the zip archive.
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    /// The item's id: the name of the app's folder (letters, digits, ".", "_", "-").
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    /// The apps folder; by default PELLION_APPS, else ~/Pellion/Apps.
    Q_PROPERTY(QVariant folder READ folder WRITE setFolder NOTIFY folderChanged)
    /// The item's title and owner, for a package whose manifest has none.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString owner READ owner WRITE setOwner NOTIFY ownerChanged)
    /// Accept TLS certificates that do not verify for this download.
    Q_PROPERTY(bool ignoreSslErrors READ ignoreSslErrors WRITE setIgnoreSslErrors NOTIFY ignoreSslErrorsChanged)
    /// Whether a download is running.
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    /// Bytes of the package received, and expected (-1 while unknown).
    Q_PROPERTY(qint64 bytesReceived READ bytesReceived NOTIFY progressChanged)
    Q_PROPERTY(qint64 bytesTotal READ bytesTotal NOTIFY progressChanged)
    /// The last failure: a sentence for people, and what exactly went wrong.
    Q_PROPERTY(QString errorText READ errorText NOTIFY failed)
    Q_PROPERTY(QString errorDetails READ errorDetails NOTIFY failed)

public:
    explicit AppDownloader(QObject* parent = nullptr);
    ~AppDownloader() override;

    QUrl url() const { return m_url; }
    void setUrl(const QUrl& url);
    QString itemId() const { return m_itemId; }
    void setItemId(const QString& itemId);
    QVariant folder() const { return m_folder; }
    void setFolder(const QVariant& folder);
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QString owner() const { return m_owner; }
    void setOwner(const QString& owner);
    bool ignoreSslErrors() const { return m_ignoreSslErrors; }
    void setIgnoreSslErrors(bool ignore);
    bool isBusy() const;
    qint64 bytesReceived() const;
    qint64 bytesTotal() const;
    QString errorText() const { return m_errorText; }
    QString errorDetails() const { return m_errorDetails; }

    /// The resolved apps folder.
    QString folderPath() const;

    /// Starts the download; false (and failed()) when it cannot start.
    Q_INVOKABLE bool start();
    /// Stops a running download; it fails and leaves nothing behind.
    Q_INVOKABLE void abort();

signals:
    void urlChanged();
    void itemIdChanged();
    void folderChanged();
    void titleChanged();
    void ownerChanged();
    void ignoreSslErrorsChanged();
    void busyChanged();
    void progressChanged();
    /// The app is in place; \a app is its record.
    void completed(AppInfo* app);
    /// The download failed: \a message for people, \a details for the log.
    void failed(const QString& message, const QString& details);

private:
    void onRequestComplete();
    bool install(QString* details);
    bool fail(const QString& message, const QString& details);

    QUrl m_url;
    QString m_itemId;
    QVariant m_folder;
    QString m_title;
    QString m_owner;
    bool m_ignoreSslErrors = false;
    QString m_errorText;
    QString m_errorDetails;
    NetworkRequest* m_request;
    std::unique_ptr<QTemporaryDir> m_work;
};

#endif
