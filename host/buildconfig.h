#ifndef BUILDCONFIG_H
#define BUILDCONFIG_H

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

/// A project's asset recipe: a JSON file naming the icon and launch sets to
/// write, from which pictures, with which options, into which folders.
///
///     {
///       "source": "art/icon.png",
///       "output": "generated",
///       "options": { "backgroundColor": "#1a3f8c" },
///       "icons": [ "android-adaptive", { "platform": "web", "target": "site/icons" } ],
///       "launch": [ { "platform": "android", "options": { "iconImage": "art/icon.png" } } ]
///     }
///
/// Pictures are relative to the config's folder, targets to "output" (which
/// is relative to the config's folder, and that folder when not given); a
/// set without "target" goes where a run for every platform puts it.
/// "options" apply to every set that reads them; a set's own options come
/// on top. Everything is checked when the file is read, so a config that
/// cannot be used is refused before anything is written.
class BuildConfig
{
public:
    /// One set to write: every path absolute, the options as the builder takes them.
    struct Job
    {
        bool icons = true;  ///< an icon set; otherwise launch pictures
        QString platform;   ///< a name of the platform table
        QString source;     ///< icons: the picture
        QString target;     ///< the folder, or the file of a single-file set
        QVariantMap options;
    };

    /// A picture the config names, to be checked before anything is written.
    struct Picture
    {
        QString key;     ///< where the config names it ("icons[1].options.darkImage")
        QString spelled; ///< as the config spells it
        QString path;    ///< absolute
    };

    /// Reads and checks the config at \a path (absolute); \a shownPath is
    /// how messages name it. False when it cannot be used; error() then says
    /// why in one line that names the key and the problem.
    bool read(const QString& path, const QString& shownPath);

    const QString& error() const { return m_error; }
    const QVector<Job>& jobs() const { return m_jobs; }
    const QVector<Picture>& pictures() const { return m_pictures; }
    /// The folder the targets are relative to.
    const QString& output() const { return m_output; }

private:
    bool fail(const QString& key, const QString& problem);
    bool readPath(const QJsonValue& value, const QString& key, const QString& base, QString& path);
    bool readPicture(const QJsonValue& value, const QString& key, QString& path);
    bool readOptions(const QJsonValue& value, const QString& key, bool icons, const QStringList& platforms,
                     QVariantMap& options);
    bool readEntries(const QJsonObject& config, bool icons, const QString& source, const QVariantMap& common);
    bool checkCommonOptions(const QVariantMap& common);

    QString m_folder; // the config's folder
    QString m_shown;
    QString m_output;
    QString m_error;
    QVector<Job> m_jobs;
    QVector<Picture> m_pictures;
};

#endif
