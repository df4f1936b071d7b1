/*
 * Presents, as one QML list, the apps in a folder (each subfolder with a manifest, read as an
 * AppInfo) together with the items that a portal search returns. refresh() scans the folder into
 * m_apps, searchFinished() fills m_portalItems, and merge() joins both into m_entries sorted by
 * title; applyFilter() then narrows m_entries to m_shown, which rowCount(), data() and get() read.
 * Changes to the search properties queue a single search for the next turn of the event loop.
 * Until componentComplete(), the model neither scans the folder nor searches, so that properties
 * set from QML all take effect together.
 */
#include "desktop/applistmodel.h"

#include "core/pellion.h"
#include "core/pellionlogging.h"
#include "desktop/appinfo.h"
#include "networking/networkrequest.h"

#include <QCollator>
#include <QDateTime>
#include <QSet>
#include <QUrlQuery>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QRegularExpression>

#include <algorithm>

AppListModel::AppListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void AppListModel::setFolder(const QVariant& folder)
{
    if (folder == m_folder)
        return;
    m_folder = folder;
    emit folderChanged();
    // Before componentComplete() the new folder is picked up by the refresh done there.
    if (m_complete)
        refresh();
}

QString AppListModel::folderPath() const
{
    // An unset or empty folder means the default apps folder; the result is always absolute and
    // cleaned.
    const QString resolved = m_folder.isValid() && !m_folder.toString().isEmpty() ? Pellion::localPath(m_folder)
                                                                                     : AppInfo::defaultAppsFolder();
    return QDir::cleanPath(QFileInfo(resolved).absoluteFilePath());
}

void AppListModel::setSearchText(const QString& searchText)
{
    if (searchText == m_searchText)
        return;
    m_searchText = searchText;
    emit searchTextChanged();
    // The search text only filters the entries already held; it causes no rescan or portal search.
    applyFilter();
}

void AppListModel::setRestUrl(const QUrl& restUrl)
{
    if (restUrl == m_restUrl)
        return;
    m_restUrl = restUrl;
    emit searchChanged();
    scheduleSearch();
}

void AppListModel::setSearchQuery(const QString& searchQuery)
{
    if (searchQuery == m_searchQuery)
        return;
    m_searchQuery = searchQuery;
    emit searchChanged();
    scheduleSearch();
}

void AppListModel::setToken(const QString& token)
{
    if (token == m_token)
        return;
    m_token = token;
    emit searchChanged();
    // A new token starts a search only when there is a query to send it with.
    if (!m_searchQuery.isEmpty())
        scheduleSearch();
}

void AppListModel::setIgnoreSslErrors(bool ignore)
{
    if (ignore == m_ignoreSslErrors)
        return;
    m_ignoreSslErrors = ignore;
    // The setting applies from the next search on; it starts none itself.
    emit searchChanged();
}

bool AppListModel::isSearching() const
{
    // A queued search counts as searching too, so the property turns true as soon as something
    // changes.
    return m_searchScheduled || isAsking();
}

bool AppListModel::isAsking() const
{
    return m_search && m_search->readyState() != NetworkRequest::ReadyStateComplete
           && m_search->readyState() != NetworkRequest::ReadyStateUnsent;
}

void AppListModel::classBegin()
{
    m_complete = false;
}

void AppListModel::componentComplete()
{
    m_complete = true;
    refresh();
}

// Asks the portal for the items of searchQuery, once for any number of
// changes in one go; without a search the portal's items leave the list.
void AppListModel::scheduleSearch()
{
    if (m_searchScheduled || !m_complete)
        return;
    // The flag folds several changes made in a row into one queued search; it is set before the
    // signal so that isSearching() already reads true.
    m_searchScheduled = true;
    QMetaObject::invokeMethod(this, [this]() { search(); }, Qt::QueuedConnection);
    emit searchingChanged();
}

void AppListModel::search()
{
    m_searchScheduled = false;
    // m_stopping makes the readyStateChanged handler ignore a completion that the abort reports,
    // so it is not taken for the answer to the new search.
    if (isAsking()) {
        m_stopping = true;
        m_search->abort();
        m_stopping = false;
    }
    // Without an address or a query the portal items go; merge() runs only if there were some,
    // which avoids resetting the model for nothing.
    if (m_restUrl.isEmpty() || m_searchQuery.isEmpty()) {
        const bool hadItems = !m_portalItems.isEmpty();
        m_portalItems.clear();
        m_searchError.clear();
        if (hadItems)
            merge();
        emit searchingChanged();
        return;
    }
    // An address that cannot be searched keeps the earlier portal items and only records the
    // error.
    if (!m_restUrl.isValid() || m_restUrl.isRelative()) {
        m_searchError = QStringLiteral("\"%1\" is no portal address to search").arg(m_restUrl.toString());
        qCWarning(PELLION_DESKTOP).noquote() << QStringLiteral("AppListModel: %1").arg(m_searchError);
        emit searchingChanged();
        return;
    }
    // One request object is made and then reused, so its handler is connected only once.
    if (!m_search) {
        m_search = new NetworkRequest(this);
        connect(m_search, &NetworkRequest::readyStateChanged, this, [this]() {
            if (m_search->readyState() == NetworkRequest::ReadyStateComplete && !m_stopping)
                searchFinished();
        });
    }
    QUrl address = m_restUrl;
    // Trailing slashes are stripped before "/search" is added: a path "/portal/rest/" becomes
    // "/portal/rest/search".
    address.setPath(address.path().replace(QRegularExpression(QStringLiteral("/+$")), QString()) + QStringLiteral("/search"));
    m_search->setUrl(address);
    m_search->setMethod(QStringLiteral("POST"));
    m_search->setResponseType(QStringLiteral("json"));
    m_search->setIgnoreSslErrors(m_ignoreSslErrors);
    // Asks for up to 100 results in one answer; no further pages are requested.
    QVariantMap form{ { QStringLiteral("q"), m_searchQuery },
                      { QStringLiteral("f"), QStringLiteral("json") },
                      { QStringLiteral("num"), 100 } };
    if (!m_token.isEmpty())
        form.insert(QStringLiteral("token"), m_token);
    m_searchError.clear();
    m_search->send(form); // a refusal completes at once, through searchFinished()
    emit searchingChanged();
}

void AppListModel::searchFinished()
{
    const QVariantMap answer = m_search->response().toMap();
    // A transport error wins, then an "error" object in the body, then a missing "results"; the
    // first one found is reported.
    QString problem = m_search->errorText();
    if (problem.isEmpty() && answer.contains(QStringLiteral("error"))) {
        const QVariantMap error = answer.value(QStringLiteral("error")).toMap();
        problem = error.value(QStringLiteral("message")).toString();
        if (problem.isEmpty())
            problem = QStringLiteral("the portal answered with an error");
    }
    if (problem.isEmpty() && !answer.value(QStringLiteral("results")).canConvert<QVariantList>())
        problem = QStringLiteral("the answer lists no results");
    if (!problem.isEmpty()) {
        // What was found before stays: a portal that cannot be reached empties no gallery.
        m_searchError = problem;
        qCWarning(PELLION_DESKTOP).noquote()
            << QStringLiteral("AppListModel: the search of %1 failed: %2").arg(m_restUrl.toDisplayString(), problem);
        emit searchingChanged();
        return;
    }
    // Results without an id are skipped, because the id is what joins them to the apps in the
    // folder.
    m_portalItems.clear();
    const QVariantList results = answer.value(QStringLiteral("results")).toList();
    for (const QVariant& result : results) {
        const QVariantMap item = result.toMap();
        if (!item.value(QStringLiteral("id")).toString().isEmpty())
            m_portalItems.append(portalRecord(item));
    }
    m_searchError.clear();
    merge();
    emit searchingChanged();
}

// A search result as a record with the members of an App.
QVariantMap AppListModel::portalRecord(const QVariantMap& result) const
{
    const QString id = result.value(QStringLiteral("id")).toString();
    const QString picture = result.value(QStringLiteral("thumbnail")).toString();
    QUrl thumbnail;
    // A picture name with a ".." segment gets no thumbnail; otherwise id "abc" and picture "t.png"
    // give ".../content/items/abc/info/t.png" below the portal address, with the token added as a
    // query when there is one.
    if (!picture.isEmpty() && !picture.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
        thumbnail = m_restUrl;
        thumbnail.setPath(thumbnail.path().replace(QRegularExpression(QStringLiteral("/+$")), QString())
                          + QStringLiteral("/content/items/%1/info/%2").arg(id, picture));
        if (!m_token.isEmpty())
            thumbnail.setQuery(QUrlQuery{ { QStringLiteral("token"), m_token } });
    }
    // The portal gives milliseconds since the epoch; a missing value becomes an invalid date,
    // which merge() never counts as newer.
    const QVariant modified = result.value(QStringLiteral("modified"));
    return {
        { QStringLiteral("itemId"), id },
        { QStringLiteral("title"), result.value(QStringLiteral("title")).toString() },
        { QStringLiteral("owner"), result.value(QStringLiteral("owner")).toString() },
        { QStringLiteral("type"), result.value(QStringLiteral("type")).toString() },
        { QStringLiteral("modified"), modified.isValid() ? QDateTime::fromMSecsSinceEpoch(modified.toLongLong(), Qt::UTC) : QDateTime() },
        { QStringLiteral("thumbnail"), thumbnail },
        { QStringLiteral("local"), false },
        { QStringLiteral("locallyUpdated"), false },
        { QStringLiteral("updateAvailable"), false },
        { QStringLiteral("valid"), false },
        { QStringLiteral("folderPath"), QString() },
    };
}

void AppListModel::refresh()
{
    QVector<AppInfo*> apps;
    const QString path = folderPath();
    const QDir folder(path);
    if (!folder.exists()) {
        qCDebug(PELLION_DESKTOP).noquote() << QStringLiteral("AppListModel: there is no apps folder %1 yet").arg(path);
    } else {
        // Subfolders are taken in name order; those without a manifest are skipped, and those
        // whose manifest is invalid are deleted right away.
        const QStringList names = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& name : names) {
            const QString appFolder = folder.filePath(name);
            if (!QFileInfo::exists(QDir(appFolder).filePath(AppInfo::manifestFileName())))
                continue; // not an app
            auto* app = new AppInfo(appFolder, this);
            // Keeps QML's garbage collector from deleting apps handed out through the "app" role
            // or get().
            QQmlEngine::setObjectOwnership(app, QQmlEngine::CppOwnership);
            if (app->isValid())
                apps.append(app);
            else
                delete app; // the App has said why
        }
    }
    // Each refresh builds new AppInfo objects and deletes the old ones, so pointers from earlier
    // get() calls do not outlive the next refresh.
    const QVector<AppInfo*> old = m_apps;
    m_apps = apps;
    merge();
    qDeleteAll(old); // after the views let go of them
    // The search follows the scan, so that the folder's apps are checked for updates against fresh
    // portal results.
    scheduleSearch();
}

// The folder's apps and the portal's items as one list sorted by title; an
// item that is in the folder too is the App, told whether the portal's copy is newer.
void AppListModel::merge()
{
    // Portal items keyed by item id; with duplicate ids, the last one wins.
    QHash<QString, QDateTime> portalModified;
    for (const QVariant& item : qAsConst(m_portalItems)) {
        const QVariantMap record = item.toMap();
        portalModified.insert(record.value(QStringLiteral("itemId")).toString(),
                              record.value(QStringLiteral("modified")).toDateTime());
    }
    QVector<Entry> entries;
    QSet<QString> inFolder;
    for (AppInfo* app : qAsConst(m_apps)) {
        const QString id = app->itemId();
        const auto found = id.isEmpty() ? portalModified.cend() : portalModified.constFind(id);
        // An update is available only when the portal holds the same id with a valid time later
        // than the app's modified() (its manifest value or its file time).
        app->setUpdateAvailable(found != portalModified.cend() && found->isValid() && found.value() > app->modified());
        if (!id.isEmpty())
            inFolder.insert(id);
        entries.append(Entry{ app, QVariantMap() });
    }
    for (const QVariant& item : qAsConst(m_portalItems)) {
        const QVariantMap record = item.toMap();
        // Portal items already in the folder are left out, so a downloaded app appears only once.
        if (!inFolder.contains(record.value(QStringLiteral("itemId")).toString()))
            entries.append(Entry{ nullptr, record });
    }
    // Numeric mode puts "App 2" before "App 10" and ignores case; the stable sort keeps folder
    // apps ahead of portal items with equal titles.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::stable_sort(entries.begin(), entries.end(), [&collator](const Entry& a, const Entry& b) {
        return collator.compare(a.title(), b.title()) < 0;
    });
    m_entries = entries;
    applyFilter();
}

QString AppListModel::Entry::title() const
{
    return app ? app->title() : item.value(QStringLiteral("title")).toString();
}

QString AppListModel::Entry::owner() const
{
    return app ? app->owner() : item.value(QStringLiteral("owner")).toString();
}

void AppListModel::applyFilter()
{
    // The model is reset every time; countChanged() is emitted only when the number of rows
    // differs.
    const int before = m_shown.size();
    beginResetModel();
    m_shown.clear();
    for (const Entry& entry : qAsConst(m_entries)) {
        // Keeps an entry whose title or owner contains the search text, ignoring case.
        if (m_searchText.isEmpty() || entry.title().contains(m_searchText, Qt::CaseInsensitive)
            || entry.owner().contains(m_searchText, Qt::CaseInsensitive))
            m_shown.append(entry);
    }
    endResetModel();
    if (before != m_shown.size())
        emit countChanged();
}

int AppListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shown.size();
}

QVariant AppListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_shown.size())
        return QVariant();
    const Entry& entry = m_shown.at(index.row());
    const AppInfo* app = entry.app;
    // A portal entry answers from its record: an empty path, false flags, and the record map
    // itself in place of an App for the "app" role.
    if (!app) {
        switch (role) {
        case Qt::DisplayRole:
        case TitleRole:
            return entry.item.value(QStringLiteral("title"));
        case PathRole:
            return QString();
        case ItemIdRole:
            return entry.item.value(QStringLiteral("itemId"));
        case OwnerRole:
            return entry.item.value(QStringLiteral("owner"));
        case ModifiedRole:
            return entry.item.value(QStringLiteral("modified"));
        case ThumbnailRole:
            return entry.item.value(QStringLiteral("thumbnail"));
        case LocalRole:
        case LocallyUpdatedRole:
        case UpdateAvailableRole:
            return false;
        case AppRole:
            return entry.item;
        default:
            return QVariant();
        }
    }
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return app->title();
    case PathRole:
        return app->folderPath();
    case ItemIdRole:
        return app->itemId();
    case OwnerRole:
        return app->owner();
    case ModifiedRole:
        return app->modified();
    case ThumbnailRole:
        return app->thumbnail();
    case LocalRole:
        return app->isLocal();
    case LocallyUpdatedRole:
        return app->isLocallyUpdated();
    case UpdateAvailableRole:
        return app->updateAvailable();
    case AppRole:
        // data() is const, but the App is owned by this model and handed to QML as a writable
        // object.
        return QVariant::fromValue(const_cast<AppInfo*>(app));
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> AppListModel::roleNames() const
{
    return {
        { TitleRole, "title" },
        { PathRole, "path" },
        { ItemIdRole, "itemId" },
        { OwnerRole, "owner" },
        { ModifiedRole, "modified" },
        { ThumbnailRole, "thumbnail" },
        { LocalRole, "local" },
        { LocallyUpdatedRole, "locallyUpdated" },
        { AppRole, "app" },
        { UpdateAvailableRole, "updateAvailable" },
    };
}

AppInfo* AppListModel::get(int row) const
{
    // Null for a portal item as well as for a row out of range.
    return row >= 0 && row < m_shown.size() ? m_shown.at(row).app : nullptr;
}
