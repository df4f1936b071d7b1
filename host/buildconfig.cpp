/*
 * Reads a JSON build config into a list of jobs, one per platform set, and checks all of it before
 * any job is kept. read first records the shown name and folder, then parses the text and refuses
 * repeated or unknown keys. It reads the top-level source, output and options, and hands the
 * "icons" and then the "launch" entries to readEntries; checkCommonOptions runs last because it
 * needs the finished jobs. Each failing step goes through fail, which stores a single message
 * prefixed by the shown path and returns false. readPicture also records every picture path in
 * m_pictures for later checks.
 */
#include "buildconfig.h"

#include "builderoptions.h"
#include "userpaths.h"

#include "assets/platforms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <cerrno>

namespace {

// A config is a few dozen lines; anything far larger is not one.
const qint64 largestConfig = 1024 * 1024;

// Keys allowed at the top level and in icon and launch entries; launch entries have no "source"
// because launch jobs carry no source picture.
const QStringList topKeys = { QStringLiteral("source"), QStringLiteral("output"), QStringLiteral("options"),
                              QStringLiteral("icons"), QStringLiteral("launch") };
const QStringList iconEntryKeys = { QStringLiteral("platform"), QStringLiteral("source"), QStringLiteral("target"),
                                    QStringLiteral("options") };
const QStringList launchEntryKeys = { QStringLiteral("platform"), QStringLiteral("target"),
                                      QStringLiteral("options") };

// With an empty key the name stands alone, so a top-level member reads "output" rather than
// ".output".
QString member(const QString& key, const QString& name)
{
    return key.isEmpty() ? name : key + QLatin1Char('.') + name;
}

QString quotedList(const QStringList& names)
{
    return names.join(QStringLiteral(", "));
}

// Where an object in \a json names a member twice, as a key ("icons[1].target"),
// or an empty string. Qt's reader keeps one of the two without a word; a
// config that says two things is refused instead. Follows only strings and
// nesting; what else is wrong is the parser's to find.
QString repeatedMember(const QByteArray& json)
{
    struct Level
    {
        bool isObject;
        bool expectsName;
        QSet<QString> names;
        QString name; // the member being read
        int index;    // the element being read
    };
    QVector<Level> levels;
    // Builds the key from every enclosing level except the innermost: objects add ".name", arrays
    // add "[index]". For {"icons":[{},{"target":1,"target":2}]} this gives "icons[1].target".
    const auto path = [&levels](const QString& last) {
        QString key;
        for (int i = 0; i + 1 < levels.size(); ++i)
            key = levels.at(i).isObject ? member(key, levels.at(i).name)
                                        : key + QStringLiteral("[%1]").arg(levels.at(i).index);
        return member(key, last);
    };
    const int size = json.size();
    for (int i = 0; i < size; ++i) {
        const char c = json.at(i);
        if (c == '{' || c == '[') {
            // Objects start out expecting a member name; arrays never do, so strings inside arrays
            // are never compared.
            levels.append({ c == '{', c == '{', {}, QString(), 0 });
        } else if (c == '}' || c == ']') {
            if (!levels.isEmpty())
                levels.removeLast();
        } else if (c == ',') {
            if (!levels.isEmpty()) {
                // After a comma in an object the next string is a name again; index counts the
                // elements so an array level can say which one.
                levels.last().expectsName = levels.last().isObject;
                ++levels.last().index;
            }
        } else if (c == '"') {
            const int start = i;
            bool escaped = false;
            // Steps over each escaped character, so an escaped quote does not end the string.
            for (++i; i < size && json.at(i) != '"'; ++i) {
                if (json.at(i) == '\\') {
                    escaped = true;
                    ++i;
                }
            }
            // Strings read while no name is expected are values and are not compared.
            if (levels.isEmpty() || !levels.last().expectsName)
                continue;
            // A name with escapes is compared as the reader decodes it ("\u0061" is "a").
            const QByteArray quoted = json.mid(start, i - start + 1);
            // Wrapping the name in a one-element JSON array lets Qt decode it with the same escape
            // rules as the real document.
            const QString name = escaped ? QJsonDocument::fromJson('[' + quoted + ']').array().at(0).toString()
                                         : QString::fromUtf8(quoted.constData() + 1, quoted.size() - 2);
            Level& level = levels.last();
            level.expectsName = false;
            if (level.names.contains(name))
                return path(name);
            level.names.insert(name);
            level.name = name;
        }
    }
    return QString();
}

// "line 3, column 7" of \a offset in \a text.
QString placeOf(const QByteArray& text, int offset)
{
    const QByteArray before = text.left(offset);
    const int line = before.count('\n') + 1;
    const int column = offset - (before.lastIndexOf('\n') + 1) + 1;
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

// Only platforms marked inAll take part in an "all" icon entry; an "all" launch entry uses every
// launch name.
QStringList allIconPlatforms()
{
    QStringList names;
    for (const IconPlatform& platform : Platforms::icons()) {
        if (platform.inAll)
            names << QLatin1String(platform.name);
    }
    return names;
}

QStringList allLaunchPlatforms()
{
    return Platforms::launchNames();
}

} // namespace

bool BuildConfig::fail(const QString& key, const QString& problem)
{
    // A message reads "shown path: key: problem", or "shown path: problem" without a key.
    m_error = key.isEmpty() ? QStringLiteral("%1: %2").arg(m_shown, problem)
                            : QStringLiteral("%1: %2: %3").arg(m_shown, key, problem);
    return false;
}

bool BuildConfig::read(const QString& path, const QString& shownPath)
{
    m_shown = shownPath;
    m_folder = QFileInfo(path).absolutePath();
    // Cleared before any check, so a failed read leaves no jobs or pictures from an earlier call.
    m_jobs.clear();
    m_pictures.clear();

    QFile file(path);
    // A directory is reported with the system's text for EISDIR, in the same form as any other
    // unreadable file.
    if (QFileInfo(path).isDir()) {
        m_error = QStringLiteral("cannot read config %1: %2").arg(m_shown, qt_error_string(EISDIR));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read config %1: %2").arg(m_shown, file.errorString());
        return false;
    }
    // Reads at most one byte past the limit, which is enough to tell that a file is too large
    // without loading all of it.
    const QByteArray text = file.read(largestConfig + 1);
    if (text.size() > largestConfig)
        return fail(QString(), QStringLiteral("larger than %1 bytes, too large for a config").arg(largestConfig));

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return fail(QString(), QStringLiteral("not JSON: %1 at %2")
                                   .arg(parseError.errorString(), placeOf(text, parseError.offset)));
    }
    if (!document.isObject())
        return fail(QString(), QStringLiteral("must hold one JSON object"));
    // Runs only once the text is known to be valid JSON holding an object, so the scanner sees
    // well-formed input.
    const QString repeated = repeatedMember(text);
    if (!repeated.isEmpty())
        return fail(repeated, QStringLiteral("given twice"));

    const QJsonObject config = document.object();
    for (auto it = config.begin(); it != config.end(); ++it) {
        if (!topKeys.contains(it.key()))
            return fail(it.key(), QStringLiteral("unknown key (one of %1)").arg(quotedList(topKeys)));
    }

    QString source;
    if (config.contains(QStringLiteral("source")) && !readPicture(config.value(QStringLiteral("source")),
                                                                   QStringLiteral("source"), source))
        return false;
    // Without "output" the targets are relative to the config's folder; a given output is also
    // resolved against that folder.
    m_output = m_folder;
    if (config.contains(QStringLiteral("output"))
        && !readPath(config.value(QStringLiteral("output")), QStringLiteral("output"), m_folder, m_output))
        return false;
    QVariantMap common;
    if (config.contains(QStringLiteral("options"))
        && !readOptions(config.value(QStringLiteral("options")), QStringLiteral("options"), true, QStringList(),
                        common))
        return false;

    // Icon entries are expanded before launch entries, so the jobs keep that order whatever order
    // the keys have in the file.
    if (!readEntries(config, true, source, common) || !readEntries(config, false, source, common))
        return false;
    if (m_jobs.isEmpty())
        return fail(QString(), QStringLiteral("names no sets: give \"icons\" or \"launch\" a platform"));
    // Runs last because it looks at the options of every job.
    return checkCommonOptions(common);
}

bool BuildConfig::readPath(const QJsonValue& value, const QString& key, const QString& base, QString& path)
{
    // Refuses non-strings and empty strings alike; UserPaths decides which paths cannot be
    // resolved and how a relative one joins base.
    if (!value.isString() || value.toString().isEmpty())
        return fail(key, QStringLiteral("needs a path"));
    const QString given = value.toString();
    const QString reason = UserPaths::unresolvable(given);
    if (!reason.isEmpty())
        return fail(key, QStringLiteral("cannot resolve path %1: %2").arg(given, reason));
    path = UserPaths::absolute(given, base);
    return true;
}

bool BuildConfig::readPicture(const QJsonValue& value, const QString& key, QString& path)
{
    if (!value.isString() || value.toString().isEmpty())
        return fail(key, QStringLiteral("needs the path of a picture"));
    if (!readPath(value, key, m_folder, path))
        return false;
    // Every picture, whether top-level, per entry or inside options, is recorded with its dotted
    // key and its spelling so it can be checked before anything is written.
    m_pictures.append({ key, value.toString(), path });
    return true;
}

// \a icons: options of icon sets, which must apply to one of \a platforms;
// otherwise launch options. The top-level options (no platforms) take both.
bool BuildConfig::readOptions(const QJsonValue& value, const QString& key, bool icons, const QStringList& platforms,
                              QVariantMap& options)
{
    if (!value.isObject())
        return fail(key, QStringLiteral("must be an object of option names and values"));
    // With no platforms (the top-level options) every option is known; otherwise only those the
    // table marks for icon sets, or those it marks for launch pictures.
    const bool common = platforms.isEmpty();
    QStringList known;
    for (const BuilderOption& option : BuilderOptions::all()) {
        if (common || (icons ? option.icons : option.launch))
            known << QLatin1String(option.key);
    }
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString name = member(key, it.key());
        const BuilderOption* option = BuilderOptions::byKey(it.key());
        // Covers keys missing from the table and table keys not allowed here, such as "darkImage"
        // in a launch entry.
        if (!option || !known.contains(it.key())) {
            const QString kind = common ? QString() : icons ? QStringLiteral("icon ") : QStringLiteral("launch ");
            return fail(name, QStringLiteral("unknown %1option (one of %2)").arg(kind, quotedList(known)));
        }
        QString problem;
        // An icon option in an entry must be read by at least one of that entry's platforms; for
        // "all" that is any inAll platform.
        if (icons && !common && !BuilderOptions::appliesTo(*option, platforms, name, &problem)) {
            // problem already names the key, so it follows the shown path directly, without the
            // key prefix that fail would add.
            m_error = QStringLiteral("%1: %2").arg(m_shown, problem);
            return false;
        }
        // Picture options go through readPicture, so they are resolved against the config's folder
        // and recorded in m_pictures instead of being converted as text.
        if (option->kind == BuilderOption::Kind::Picture) {
            QString path;
            if (!readPicture(it.value(), name, path))
                return false;
            options.insert(it.key(), path);
            continue;
        }
        QVariant converted;
        if (!BuilderOptions::convert(*option, it.value().toVariant(), name, converted, &problem)) {
            m_error = QStringLiteral("%1: %2").arg(m_shown, problem);
            return false;
        }
        options.insert(it.key(), converted);
    }
    return true;
}

bool BuildConfig::readEntries(const QJsonObject& config, bool icons, const QString& source, const QVariantMap& common)
{
    const QString listKey = icons ? QStringLiteral("icons") : QStringLiteral("launch");
    if (!config.contains(listKey))
        return true;
    const QJsonValue list = config.value(listKey);
    if (!list.isArray())
        return fail(listKey, QStringLiteral("must be a list of platform names or objects"));

    // "all" is accepted besides the table's names; the given name is lower-cased first, so "Web"
    // matches "web".
    const QStringList known = (icons ? Platforms::iconNames() : Platforms::launchNames()) << QStringLiteral("all");
    const QStringList& entryKeys = icons ? iconEntryKeys : launchEntryKeys;
    const QJsonArray entries = list.toArray();
    for (int i = 0; i < entries.size(); ++i) {
        const QString key = QStringLiteral("%1[%2]").arg(listKey).arg(i);
        const QJsonValue entry = entries.at(i);
        QJsonObject object;
        // A bad platform is reported at the entry itself for a plain string, or at its ".platform"
        // member for an object.
        QString platformKey = key;
        if (entry.isObject()) {
            object = entry.toObject();
            for (auto it = object.begin(); it != object.end(); ++it) {
                if (!entryKeys.contains(it.key()))
                    return fail(member(key, it.key()), QStringLiteral("unknown key (one of %1)").arg(quotedList(entryKeys)));
            }
            platformKey = member(key, QStringLiteral("platform"));
            if (!object.value(QStringLiteral("platform")).isString())
                return fail(platformKey, QStringLiteral("needs the name of a platform (one of %1)").arg(quotedList(known)));
        } else if (!entry.isString()) {
            return fail(key, QStringLiteral("must be a platform name or an object with \"platform\""));
        }
        const QString platform = (entry.isString() ? entry.toString() : object.value(QStringLiteral("platform")).toString()).toLower();
        if (!known.contains(platform)) {
            return fail(platformKey, QStringLiteral("unknown %1 platform %2 (one of %3)")
                                         .arg(icons ? QStringLiteral("icon") : QStringLiteral("launch"), platform,
                                              quotedList(known)));
        }
        const bool all = platform == QLatin1String("all");
        // "all" expands one entry into several jobs, which share its source, target and options.
        const QStringList platforms = all ? (icons ? allIconPlatforms() : allLaunchPlatforms()) : QStringList{ platform };

        // An entry's own "source" overrides the top-level one; an icon entry with neither is
        // refused, and launch entries never read a source.
        QString picture = source;
        if (icons && object.contains(QStringLiteral("source"))
            && !readPicture(object.value(QStringLiteral("source")), member(key, QStringLiteral("source")), picture))
            return false;
        if (icons && picture.isEmpty())
            return fail(key, QStringLiteral("no source picture: give \"source\" here or at the top"));

        QString target;
        // Targets are resolved against output, not against the config's folder.
        if (object.contains(QStringLiteral("target"))
            && !readPath(object.value(QStringLiteral("target")), member(key, QStringLiteral("target")), m_output, target))
            return false;

        QVariantMap own;
        if (object.contains(QStringLiteral("options"))
            && !readOptions(object.value(QStringLiteral("options")), member(key, QStringLiteral("options")), icons,
                            platforms, own))
            return false;

        for (const QString& name : platforms) {
            Job job;
            job.icons = icons;
            job.platform = name;
            job.source = icons ? picture : QString();
            // A set of "all" goes below the entry's target, as on the command line.
            const char* defaultTarget = icons ? Platforms::icon(name)->defaultTarget : Platforms::launch(name)->defaultTarget;
            // A single-platform entry with a target uses that target as it is. Otherwise the
            // platform's default target goes below the entry's target, or below output: with
            // output "/p/gen" and a default of "x", the job's target is "/p/gen/x".
            if (!all && !target.isEmpty())
                job.target = target;
            else
                job.target = QDir::cleanPath(QDir(target.isEmpty() ? m_output : target).filePath(QLatin1String(defaultTarget)));
            // An icon job takes only the options its platform reads. A launch job takes the common
            // options the table marks for launch, and all of its own options, which readOptions
            // already limited to launch options.
            const QStringList reads = icons ? Platforms::iconOptions(*Platforms::icon(name)) : QStringList();
            for (auto it = common.cbegin(); it != common.cend(); ++it) {
                const BuilderOption* option = BuilderOptions::byKey(it.key());
                if (icons ? reads.contains(it.key()) : option->launch)
                    job.options.insert(it.key(), it.value());
            }
            // Own options are inserted after the common ones, so they replace a common value under
            // the same key.
            for (auto it = own.cbegin(); it != own.cend(); ++it) {
                if (!icons || reads.contains(it.key()))
                    job.options.insert(it.key(), it.value());
            }
            m_jobs.append(job);
        }
    }
    return true;
}

// A common option that no set reads is a mistake, said rather than dropped.
bool BuildConfig::checkCommonOptions(const QVariantMap& common)
{
    // A common option passes if any job received it; otherwise the message lists the icon
    // platforms that read it, plus "launch pictures" when launch sets take it.
    for (auto it = common.cbegin(); it != common.cend(); ++it) {
        bool read = false;
        for (const Job& job : qAsConst(m_jobs))
            read = read || job.options.contains(it.key());
        if (read)
            continue;
        const BuilderOption* option = BuilderOptions::byKey(it.key());
        QStringList users;
        for (const IconPlatform& platform : Platforms::icons()) {
            if (Platforms::iconOptions(platform).contains(it.key()))
                users << QLatin1String(platform.name);
        }
        if (option->launch)
            users << QStringLiteral("launch pictures");
        return fail(member(QStringLiteral("options"), it.key()),
                    QStringLiteral("no set of this config reads it (it is for %1)").arg(quotedList(users)));
    }
    return true;
}
