/*
 * Downloads a zipped app package with NetworkRequest into a hidden temporary folder inside the
 * apps folder, unpacks it, rewrites its manifest to record the item id and where the app came
 * from, checks the result as an app and renames it into place under the item id. The temporary
 * folder, m_work, is the busy state: start() creates it, and fail() or a finished install releases
 * it, deleting the folder and all it holds. The request's readyStateChanged signal drives
 * completion; success hands completed() a new AppInfo that the script owns, and any error goes out
 * through failed() with a message and details.
 */
#include "desktop/appdownloader.h"

#include "core/pellion.h"
#include "core/pellionlogging.h"
#include "desktop/appinfo.h"
#include "desktop/apppackage_p.h"
#include "networking/networkrequest.h"
#include "utility/fileutility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

bool renamePath(const QString& from, const QString& to, QString* details)
{
    // Within one file system this moves a whole folder in a single step; on failure errno gives
    // the reason for the details text.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *details = QStringLiteral("cannot move %1 to %2: %3").arg(from, to, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

} // namespace

AppDownloader::AppDownloader(QObject* parent)
    : QObject(parent)
    , m_request(new NetworkRequest(this))
{
    m_request->setResponseType(QStringLiteral("zip"));
    connect(m_request, &NetworkRequest::downloadProgressChanged, this, &AppDownloader::progressChanged);
    // The m_work check passes by completions that arrive while no download of this object is
    // running.
    connect(m_request, &NetworkRequest::readyStateChanged, this, [this] {
        if (m_work && m_request->readyState() == NetworkRequest::ReadyStateComplete)
            onRequestComplete();
    });
}

AppDownloader::~AppDownloader() = default;

void AppDownloader::setUrl(const QUrl& url)
{
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
}

void AppDownloader::setItemId(const QString& itemId)
{
    if (itemId == m_itemId)
        return;
    m_itemId = itemId;
    emit itemIdChanged();
}

void AppDownloader::setFolder(const QVariant& folder)
{
    if (folder == m_folder)
        return;
    m_folder = folder;
    emit folderChanged();
}

void AppDownloader::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

void AppDownloader::setOwner(const QString& owner)
{
    if (owner == m_owner)
        return;
    m_owner = owner;
    emit ownerChanged();
}

void AppDownloader::setIgnoreSslErrors(bool ignore)
{
    if (ignore == m_ignoreSslErrors)
        return;
    m_ignoreSslErrors = ignore;
    emit ignoreSslErrorsChanged();
}

bool AppDownloader::isBusy() const
{
    return m_work != nullptr;
}

qint64 AppDownloader::bytesReceived() const
{
    return m_request->bytesReceived();
}

qint64 AppDownloader::bytesTotal() const
{
    return m_request->bytesTotal();
}

QString AppDownloader::folderPath() const
{
    // An unset or empty folder means the default apps folder; either way the result is made
    // absolute and cleaned.
    const QString resolved = m_folder.isValid() && !m_folder.toString().isEmpty() ? Pellion::localPath(m_folder)
                                                                                     : AppInfo::defaultAppsFolder();
    return QDir::cleanPath(QFileInfo(resolved).absoluteFilePath());
}

bool AppDownloader::fail(const QString& message, const QString& details)
{
    qCWarning(PELLION_DESKTOP).noquote() << QStringLiteral("AppDownloader: %1: %2").arg(message, details);
    // Taken before the reset, so busyChanged is emitted only when the object really goes from busy
    // to idle, not for checks that fail before the work folder exists.
    const bool wasBusy = isBusy();
    // Dropping the QTemporaryDir deletes the folder with the partial download and any unpacked
    // files.
    m_work.reset(); // nothing of this download stays
    m_errorText = message;
    m_errorDetails = details;
    if (wasBusy)
        emit busyChanged();
    emit failed(message, details);
    return false;
}

bool AppDownloader::start()
{
    if (isBusy()) {
        qCWarning(PELLION_DESKTOP).noquote()
            << QStringLiteral("AppDownloader.start: the download of %1 is still running").arg(m_itemId);
        return false;
    }
    // A new attempt starts without the previous attempt's error.
    m_errorText.clear();
    m_errorDetails.clear();
    // The id becomes a folder name in the apps folder: it must not start with a dot or dash and
    // may hold no slash, so "my-app.2" passes while "../x" and ".hidden" are refused.
    static const QRegularExpression safeId(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9._-]*$"));
    if (!safeId.match(m_itemId).hasMatch())
        return fail(QStringLiteral("The app cannot be downloaded"),
                    QStringLiteral("\"%1\" is no item id (letters, digits, \".\", \"_\" and \"-\")").arg(m_itemId));
    // Only a full URL is accepted; a relative one such as "apps/x.zip" is refused.
    if (!m_url.isValid() || m_url.isRelative())
        return fail(QStringLiteral("The app cannot be downloaded"),
                    QStringLiteral("\"%1\" is no address to download from").arg(m_url.toString()));
    const QString apps = folderPath();
    if (!FileUtility::mkpath(apps))
        return fail(QStringLiteral("The app cannot be downloaded"), QStringLiteral("cannot make the apps folder %1").arg(apps));

    // Inside the apps folder, so that the finished app moves into place by
    // rename; hidden, so that app lists pass it by.
    auto work = std::make_unique<QTemporaryDir>(apps + QStringLiteral("/.download-XXXXXX"));
    if (!work->isValid())
        return fail(QStringLiteral("The app cannot be downloaded"),
                    QStringLiteral("cannot make a folder in %1: %2").arg(apps, work->errorString()));
    // From here on the object counts as busy; every check above failed without ever becoming busy.
    m_work = std::move(work);
    emit busyChanged();

    m_request->setUrl(m_url);
    m_request->setIgnoreSslErrors(m_ignoreSslErrors);
    m_request->setResponsePath(m_work->filePath(QStringLiteral("package.zip")));
    // When the request cannot even be sent, fail() removes the work folder again.
    if (!m_request->send())
        return fail(QStringLiteral("The app cannot be downloaded"), m_request->errorText());
    return true;
}

void AppDownloader::abort()
{
    if (isBusy())
        m_request->abort();
}

void AppDownloader::onRequestComplete()
{
    if (!m_request->errorText().isEmpty()) {
        fail(QStringLiteral("The app could not be downloaded"), m_request->errorText());
        return;
    }
    QString details;
    if (!install(&details)) {
        fail(QStringLiteral("The app could not be installed"), details);
        return;
    }
    // The script's garbage collector owns and deletes the AppInfo once it is no longer referenced.
    auto* app = new AppInfo(QDir(folderPath()).filePath(m_itemId));
    QQmlEngine::setObjectOwnership(app, QQmlEngine::JavaScriptOwnership);
    // By now the work folder holds at most the previous version of the app, which is deleted with
    // it.
    m_work.reset();
    emit busyChanged();
    emit completed(app);
}

bool AppDownloader::install(QString* details)
{
    const QString unpacked = m_work->filePath(QStringLiteral("app"));
    if (!AppPackage::unpack(m_work->filePath(QStringLiteral("package.zip")), unpacked, details))
        return false;

    // The manifest: the package's own, made to say where the app came from.
    const QString manifestPath = QDir(unpacked).filePath(AppInfo::manifestFileName());
    QJsonObject manifest;
    if (QFileInfo::exists(manifestPath)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(FileUtility::readFile(manifestPath), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            *details = QStringLiteral("the package's %1 is no JSON object: %2").arg(AppInfo::manifestFileName(), error.errorString());
            return false;
        }
        manifest = document.object();
    }
    // The package's own formatVersion, owner and modified are kept, and a blank title is filled
    // in; itemId, local and locallyUpdated are set by the downloader whatever the package says.
    if (!manifest.contains(QStringLiteral("formatVersion")))
        manifest.insert(QStringLiteral("formatVersion"), AppInfo::formatVersion());
    manifest.insert(QStringLiteral("itemId"), m_itemId);
    if (manifest.value(QStringLiteral("title")).toString().trimmed().isEmpty())
        manifest.insert(QStringLiteral("title"), m_title.isEmpty() ? m_itemId : m_title);
    if (!manifest.contains(QStringLiteral("owner")) && !m_owner.isEmpty())
        manifest.insert(QStringLiteral("owner"), m_owner);
    if (!manifest.contains(QStringLiteral("modified")))
        manifest.insert(QStringLiteral("modified"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    manifest.insert(QStringLiteral("local"), false);
    manifest.insert(QStringLiteral("locallyUpdated"), false);
    if (!FileUtility::writeFile(manifestPath, QJsonDocument(manifest).toJson())) {
        *details = QStringLiteral("cannot write %1").arg(manifestPath);
        return false;
    }
    // The app is checked where it was unpacked, before anything in the apps folder is touched.
    const AppInfo check(unpacked);
    if (!check.isValid()) {
        *details = QStringLiteral("the package is no app: %1").arg(check.errorText());
        return false;
    }

    // Into place: an earlier version steps aside first and comes back if the move fails.
    const QString target = QDir(folderPath()).filePath(m_itemId);
    const QString previous = m_work->filePath(QStringLiteral("previous"));
    // The symlink test also catches a dangling link, for which exists() reports false.
    const bool replacing = QFileInfo::exists(target) || QFileInfo(target).isSymLink();
    if (replacing && !renamePath(target, previous, details))
        return false;
    // The earlier version is moved back; an error while restoring it is dropped so that the
    // details keep the first error.
    if (!renamePath(unpacked, target, details)) {
        if (replacing) {
            QString ignored;
            renamePath(previous, target, &ignored);
        }
        return false;
    }
    return true;
}
