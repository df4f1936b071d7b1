#ifndef APPLISTMODEL_H
#define APPLISTMODEL_H

#include "pellion_export.h"

#include <QAbstractListModel>
#include <QQmlParserStatus>
#include <QVariant>
#include <QVector>

class AppInfo;

/// The valid apps of an apps folder, sorted by title, filtered by a search
/// text (AppListModel in Talvik.Pellion.Desktop). Each subfolder with a
/// manifest is an app; folders whose names start with "." are not looked at.
/// The folder is read when the model is complete, when the folder changes
/// and on refresh().
///
/// Roles: title, path, itemId, owner, modified, thumbnail, local,
/// locallyUpdated, app (the App object).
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
    };

    explicit AppListModel(QObject* parent = nullptr);

    QVariant folder() const { return m_folder; }
    void setFolder(const QVariant& folder);
    QString folderPath() const;
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& searchText);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The App shown in \a row, or null.
    Q_INVOKABLE AppInfo* get(int row) const;
    /// Reads the apps folder again.
    Q_INVOKABLE void refresh();

    void classBegin() override;
    void componentComplete() override;

signals:
    void folderChanged();
    void searchTextChanged();
    void countChanged();

private:
    void applyFilter();

    QVariant m_folder;
    QString m_searchText;
    QVector<AppInfo*> m_apps;    // every valid app, sorted by title
    QVector<AppInfo*> m_shown;   // those that match the search text
    bool m_complete = true;
};

#endif
