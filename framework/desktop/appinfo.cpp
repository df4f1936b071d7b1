/*
 * Reads one app folder's manifest and checks it, exposes its fields as properties, and writes
 * edited details back. Setting a path and the reading constructor both go through refresh(), which
 * resolves the folder, parses and checks the manifest, and emits changed() once at the end. Any
 * failed check leaves the stored manifest empty, so every getter then answers with an empty value.
 * updateDetails() edits a copy of the manifest, writes it to the file and then calls refresh(), so
 * the properties always show what is on disk.
 */
#include "desktop/appinfo.h"

#include "core/pellion.h"
#include "core/pellionlogging.h"
#include "utility/fileutility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

AppInfo::AppInfo(QObject* parent)
    : QObject(parent)
{
}

AppInfo::AppInfo(const QString& folderPath, QObject* parent)
    : QObject(parent)
    , m_path(folderPath)
{
    // Reading here means every property is ready as soon as construction returns.
    refresh();
}

QString AppInfo::manifestFileName()
{
    return QStringLiteral("pellionapp.json");
}

int AppInfo::formatVersion()
{
    return 1;
}

QString AppInfo::defaultAppsFolder()
{
    const QString variable = QStringLiteral("PELLION_APPS");
    if (FileUtility::pathVariableExists(variable))
        return FileUtility::pathVariable(variable);
    return QDir(FileUtility::homePath()).filePath(QStringLiteral("Pellion/Apps"));
}

void AppInfo::setPath(const QVariant& path)
{
    // An equal path skips the re-read; to read the same folder again, call refresh().
    if (path == m_path)
        return;
    m_path = path;
    refresh();
}

void AppInfo::refresh()
{
    // Clearing first means that no value from an earlier folder outlives a failed read.
    m_manifest = QJsonObject();
    m_errorText.clear();
    m_fileTime = QDateTime();
    const QString resolved = Pellion::localPath(m_path);
    // An empty resolution keeps the folder path empty, which isValid() treats as invalid and which
    // also keeps the warning below quiet.
    m_folderPath = resolved.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(resolved).absoluteFilePath());

    const QString manifestPath = QDir(m_folderPath).filePath(manifestFileName());
    QFile file(manifestPath);
    // The checks run in order and the first failure sets errorText; the later checks below test
    // for an empty errorText, so they are skipped after it.
    if (m_folderPath.isEmpty()) {
        m_errorText = QStringLiteral("no app folder is set");
    } else if (!QFileInfo(m_folderPath).isDir()) {
        m_errorText = QStringLiteral("%1 is no folder").arg(m_folderPath);
    } else if (!file.open(QIODevice::ReadOnly)) {
        m_errorText = QStringLiteral("%1 cannot be read: %2").arg(manifestPath, file.errorString());
    } else {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        // The file time is taken for any readable file, so that modified() can fall back on it.
        m_fileTime = QFileInfo(manifestPath).lastModified();
        // A missing or non-numeric formatVersion reads as 0 and fails the range check; with this
        // reader's 1, a manifest saying 2 is refused.
        const int version = document.object().value(QStringLiteral("formatVersion")).toInt(0);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            m_errorText = QStringLiteral("%1 is no JSON object: %2").arg(manifestPath, error.errorString());
        else if (version < 1 || version > formatVersion())
            m_errorText = QStringLiteral("%1 has format version %2; this reader knows 1 to %3")
                              .arg(manifestPath, document.object().value(QStringLiteral("formatVersion")).toVariant().toString())
                              .arg(formatVersion());
        else
            m_manifest = document.object();
    }
    // title() and mainUrl() read m_manifest, which is set only after the format checks passed.
    if (m_errorText.isEmpty() && title().isEmpty())
        m_errorText = QStringLiteral("%1 gives the app no title").arg(manifestPath);
    if (m_errorText.isEmpty() && !mainUrl().isValid())
        m_errorText = QStringLiteral("the app's main file \"%1\" is not in %2")
                          .arg(m_manifest.value(QStringLiteral("main")).toString(QStringLiteral("main.qml")), m_folderPath);
    // Emptying the manifest on any error makes every getter return empty or false values for an
    // invalid app.
    if (!m_errorText.isEmpty()) {
        m_manifest = QJsonObject();
        // Only a folder that is set but fails is logged; an empty path is not.
        if (!m_folderPath.isEmpty())
            qCWarning(PELLION_DESKTOP).noquote() << QStringLiteral("App: %1").arg(m_errorText);
    }
    emit changed();
}

// The absolute path of \a relative when it names an existing file inside the
// app's folder; empty otherwise.
QString AppInfo::insidePath(const QString& relative) const
{
    // Absolute paths are refused, so a manifest value can only name a file below the folder.
    if (relative.isEmpty() || QDir::isAbsolutePath(relative))
        return QString();
    const QString candidate = QDir::cleanPath(QDir(m_folderPath).filePath(relative));
    // canonicalFilePath() resolves links and "..", and is empty for a file that does not exist, so
    // "../other/main.qml" or a link leading out fails the prefix test; the added "/" keeps a
    // sibling such as "/apps/x2" from matching the root "/apps/x".
    const QString canonical = QFileInfo(candidate).canonicalFilePath();
    const QString root = QFileInfo(m_folderPath).canonicalFilePath();
    if (canonical.isEmpty() || !canonical.startsWith(root + QLatin1Char('/')) || !QFileInfo(canonical).isFile())
        return QString();
    return candidate;
}

QString AppInfo::title() const
{
    // Trimming makes a title of only spaces count as empty, which refresh() rejects.
    return m_manifest.value(QStringLiteral("title")).toString().trimmed();
}

QUrl AppInfo::mainUrl() const
{
    if (m_manifest.isEmpty())
        return QUrl();
    const QString main = insidePath(m_manifest.value(QStringLiteral("main")).toString(QStringLiteral("main.qml")));
    return main.isEmpty() ? QUrl() : QUrl::fromLocalFile(main);
}

QString AppInfo::itemId() const
{
    return m_manifest.value(QStringLiteral("itemId")).toString();
}

QString AppInfo::owner() const
{
    return m_manifest.value(QStringLiteral("owner")).toString();
}

QString AppInfo::description() const
{
    return m_manifest.value(QStringLiteral("description")).toString();
}

QStringList AppInfo::tags() const
{
    QStringList list;
    // Entries that are not text, and blank ones, are dropped: ["map", " ", 3] gives ["map"].
    const QJsonArray array = m_manifest.value(QStringLiteral("tags")).toArray();
    for (const QJsonValue& tag : array) {
        const QString text = tag.toString().trimmed();
        if (!text.isEmpty())
            list << text;
    }
    return list;
}

QString AppInfo::version() const
{
    return m_manifest.value(QStringLiteral("version")).toString();
}

QDateTime AppInfo::created() const
{
    return QDateTime::fromString(m_manifest.value(QStringLiteral("created")).toString(), Qt::ISODateWithMs);
}

QDateTime AppInfo::modified() const
{
    const QDateTime given = QDateTime::fromString(m_manifest.value(QStringLiteral("modified")).toString(), Qt::ISODateWithMs);
    // An absent or unparseable "modified" falls back to the file time, except for an empty
    // (invalid) manifest, which gets the invalid date.
    return given.isValid() || m_manifest.isEmpty() ? given : m_fileTime;
}

QUrl AppInfo::thumbnail() const
{
    const QString thumbnail = insidePath(m_manifest.value(QStringLiteral("thumbnail")).toString());
    return thumbnail.isEmpty() ? QUrl() : QUrl::fromLocalFile(thumbnail);
}

bool AppInfo::isLocal() const
{
    return m_manifest.value(QStringLiteral("local")).toBool();
}

bool AppInfo::isLocallyUpdated() const
{
    return m_manifest.value(QStringLiteral("locallyUpdated")).toBool();
}

void AppInfo::setUpdateAvailable(bool available)
{
    if (available == m_updateAvailable)
        return;
    m_updateAvailable = available;
    emit updateAvailableChanged();
}

bool AppInfo::updateDetails(const QVariantMap& details)
{
    // Every refusal goes through here, so each one is logged and returns before anything is
    // written.
    const auto refuse = [this](const QString& why) {
        qCWarning(PELLION_DESKTOP).noquote() << QStringLiteral("App.updateDetails: %1; %2 stays as it was")
                                                    .arg(why, m_folderPath.isEmpty() ? QStringLiteral("the manifest") : m_folderPath);
        return false;
    };
    if (!isValid())
        return refuse(QStringLiteral("the app is not valid (%1)").arg(m_errorText));

    // The edits go into a copy, so one bad key anywhere in the map (e.g. "colour") refuses the
    // whole call and leaves the file untouched.
    QJsonObject manifest = m_manifest;
    for (auto it = details.cbegin(); it != details.cend(); ++it) {
        const QString& key = it.key();
        if (key == QLatin1String("title")) {
            const QString title = it.value().toString().trimmed();
            if (title.isEmpty())
                return refuse(QStringLiteral("an app needs a title"));
            manifest.insert(key, title);
        } else if (key == QLatin1String("description") || key == QLatin1String("version")) {
            manifest.insert(key, it.value().toString());
        } else if (key == QLatin1String("tags")) {
            // A text is split on commas: "maps, gis,,x" becomes ["maps", "gis", "x"] after
            // trimming and dropping blanks.
            const QStringList given = it.value().type() == QVariant::String
                                          ? it.value().toString().split(QLatin1Char(','))
                                          : it.value().toStringList();
            QJsonArray tags;
            for (const QString& tag : given) {
                if (!tag.trimmed().isEmpty())
                    tags.append(tag.trimmed());
            }
            manifest.insert(key, tags);
        } else {
            return refuse(QStringLiteral("\"%1\" is not a detail people edit (title, description, tags, version)").arg(key));
        }
    }
    // UTC with milliseconds, the same format that created() and modified() parse.
    manifest.insert(QStringLiteral("modified"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    if (!itemId().isEmpty())
        manifest.insert(QStringLiteral("locallyUpdated"), true);

    const QString manifestPath = QDir(m_folderPath).filePath(manifestFileName());
    if (!FileUtility::writeFile(manifestPath, QJsonDocument(manifest).toJson()))
        return refuse(QStringLiteral("%1 cannot be written").arg(manifestPath));
    // Reading the written file again updates the properties and emits changed().
    refresh();
    return true;
}

QVariant AppInfo::value(const QString& key, const QVariant& defaultValue) const
{
    // A missing or non-object "settings" reads as an empty object, so the default is returned.
    const QJsonObject settings = m_manifest.value(QStringLiteral("settings")).toObject();
    return settings.contains(key) ? settings.value(key).toVariant() : defaultValue;
}
