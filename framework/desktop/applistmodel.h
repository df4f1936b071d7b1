#ifndef APPLISTMODEL_H
#define APPLISTMODEL_H

#include "pellion_export.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariant>
#include <QVector>

class AppInfo;
class NetworkRequest;

/// The valid apps of an apps folder and, with a portal search, the portal's
/// apps found by it, sorted by title, filtered by a search text (AppListModel
/// in Talvik.Pellion.Desktop). Each subfolder with a manifest is an app;
/// folders whose names start with "." are not looked at. The folder is read,
/// and the portal searched, when the model is complete, when the folder or
/// the search changes and on refresh().
///
/// A portal item that is also in the folder (the same item id) is listed
/// once, as the App, whose updateAvailable says whether the portal's copy is
/// newer; any other item found is a record (an object) with the same
/// members as an App: title, itemId, owner, modified, thumbnail (the
/// portal's picture), type, and local, locallyUpdated, updateAvailable and
/// valid false, folderPath "".
///
/// Roles: title, path, itemId, owner, modified, thumbnail, local,
/// locallyUpdated, updateAvailable, app (the App object, or the record of an
/// item found on the portal only).
class PELLION_EXPORT AppListModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    /// The apps folder; by default AppInfo::defaultAppsFolder() (PELLION_APPS, else ~/Pellion/Apps).
    Q_PROPERTY(QVariant folder READ folder WRITE setFolder NOTIFY folderChanged)
    /// The resolved apps folder.
    Q_PROPERTY(QString folderPath READ folderPath NOTIFY folderChanged)
    /// Only apps whose title or owner contains this text (any case); empty for all.
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    /// The number of apps shown.
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    /// The portal's REST root ("https://host/sharing/rest"); with searchQuery
    /// the list also holds the portal's items found by it (the first 100).
    Q_PROPERTY(QUrl restUrl READ restUrl WRITE setRestUrl NOTIFY searchChanged)
    /// The portal search; empty: the folder's apps only.
    Q_PROPERTY(QString searchQuery READ searchQuery WRITE setSearchQuery NOTIFY searchChanged)
    /// The portal token sent with the search and in the thumbnail addresses; empty: anonymous.
    Q_PROPERTY(QString token READ token WRITE setToken NOTIFY searchChanged)
    /// Accept TLS certificates of the portal that do not verify.
    Q_PROPERTY(bool ignoreSslErrors READ ignoreSslErrors WRITE setIgnoreSslErrors NOTIFY searchChanged)
    /// True while the portal is searched (a change of the search starts one
    /// when the event loop next runs).
    Q_PROPERTY(bool searching READ isSearching NOTIFY searchingChanged)
    /// Why the last portal search failed; empty when it did not.
    Q_PROPERTY(QString searchError READ searchError NOTIFY searchingChanged)

public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        PathRole,
        ItemIdRole,
        OwnerRole,
        ModifiedRole,
        ThumbnailRole,
        LocalRole,
        LocallyUpdatedRole,
        AppRole,
        UpdateAvailableRole,
    };

    explicit AppListModel(QObject* parent = nullptr);

    QVariant folder() const { return m_folder; }
    void setFolder(const QVariant& folder);
    QString folderPath() const;
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& searchText);
    QUrl restUrl() const { return m_restUrl; }
    void setRestUrl(const QUrl& restUrl);
    QString searchQuery() const { return m_searchQuery; }
    void setSearchQuery(const QString& searchQuery);
    QString token() const { return m_token; }
    void setToken(const QString& token);
    bool ignoreSslErrors() const { return m_ignoreSslErrors; }
    void setIgnoreSslErrors(bool ignore);
    bool isSearching() const;
    QString searchError() const { return m_searchError; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The App shown in \a row, or null (also for an item found on the portal only).
    Q_INVOKABLE AppInfo* get(int row) const;
    /// Reads the apps folder again and searches the portal again.
    Q_INVOKABLE void refresh();

    void classBegin() override;
    void componentComplete() override;

signals:
    void folderChanged();
    void searchTextChanged();
    void countChanged();
    void searchChanged();
    void searchingChanged();

private:
    // One row: an app of the folder, or an item found on the portal only.
    struct Entry
    {
        AppInfo* app = nullptr;
        QVariantMap item;
        QString title() const;
        QString owner() const;
    };

    bool isAsking() const;
    void scheduleSearch();
    void search();
    void searchFinished();
    void merge();
    void applyFilter();
    QVariantMap portalRecord(const QVariantMap& result) const;

    QVariant m_folder;
    QString m_searchText;
    QUrl m_restUrl;
    QString m_searchQuery;
    QString m_token;
    bool m_ignoreSslErrors = false;
    QString m_searchError;
    QVector<AppInfo*> m_apps;      // every valid app of the folder
    QVariantList m_portalItems;    // the items the last search found
    QVector<Entry> m_entries;      // both, an item of the folder once, sorted by title
    QVector<Entry> m_shown;        // those that match the search text
    NetworkRequest* m_search = nullptr;
    bool m_searchScheduled = false;
    bool m_stopping = false;   // set while a search is stopped on purpose
    bool m_complete = true;
};

#endif
