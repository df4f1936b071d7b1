#include "desktop/applistmodel.h"

#include "core/pellion.h"
#include "core/pellionlogging.h"
#include "desktop/appinfo.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>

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
    if (m_complete)
        refresh();
}

QString AppListModel::folderPath() const
{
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
    applyFilter();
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

void AppListModel::refresh()
{
    QVector<AppInfo*> apps;
    const QString path = folderPath();
    const QDir folder(path);
    if (!folder.exists()) {
        qCDebug(PELLION_DESKTOP).noquote() << QStringLiteral("AppListModel: there is no apps folder %1 yet").arg(path);
    } else {
        const QStringList names = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& name : names) {
            const QString appFolder = folder.filePath(name);
            if (!QFileInfo::exists(QDir(appFolder).filePath(AppInfo::manifestFileName())))
                continue; // not an app
            auto* app = new AppInfo(appFolder, this);
            QQmlEngine::setObjectOwnership(app, QQmlEngine::CppOwnership);
            if (app->isValid())
                apps.append(app);
            else
                delete app; // the App has said why
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::stable_sort(apps.begin(), apps.end(), [&collator](const AppInfo* a, const AppInfo* b) {
        return collator.compare(a->title(), b->title()) < 0;
    });

    const QVector<AppInfo*> old = m_apps;
    m_apps = apps;
    applyFilter();
    qDeleteAll(old); // after the views let go of them
}

void AppListModel::applyFilter()
{
    const int before = m_shown.size();
    beginResetModel();
    m_shown.clear();
    for (AppInfo* app : qAsConst(m_apps)) {
        if (m_searchText.isEmpty() || app->title().contains(m_searchText, Qt::CaseInsensitive)
            || app->owner().contains(m_searchText, Qt::CaseInsensitive))
            m_shown.append(app);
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
    const AppInfo* app = m_shown.at(index.row());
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
    case AppRole:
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
    };
}

AppInfo* AppListModel::get(int row) const
{
    return row >= 0 && row < m_shown.size() ? m_shown.at(row) : nullptr;
}
