#ifndef PROGRESSREPORT_H
#define PROGRESSREPORT_H

#include "assetfile.h"

#include "pictures/assetreport.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QStringList>
#include <QVector>

/// Follows one asset command: every file written and every file that
/// failed, shown on standard error as it happens and summed up at the end,
/// and the machine-readable report of it all.
///
/// Paths are kept absolute; they are shown relative to the working folder
/// when the user named them that way.
class ProgressReport
{
public:
    enum class Verbosity { Quiet, Normal };

    struct Failure
    {
        QString path;         // absolute; the file, or the set's target
        QStringList reasons;  // in the builder's words, without signatures
        QStringList messages; // the builder's lines as logged
        QStringList system;   // the system's words for why, each once, where it said
    };

    ProgressReport(const QString& command, Verbosity verbosity, bool showRelative);

    /// Records the file just written and shows it.
    void fileWritten(const WrittenFile& file);
    /// Records that \a path could not be written and shows why. Several
    /// reasons for the same path make one failure. The system's words
    /// (\a system, "Permission denied") end the first line that has them;
    /// later failures for the same cause are shown without.
    void fileFailed(const QString& path, const QString& reason, const QString& message,
                    const QString& system = QString());
    /// Shows an error that is no file's failure (a preview that cannot be written).
    void error(const QString& line);

    /// Shows how many files were written and failed and how long it took.
    void finish();

    bool complete() const { return m_failures.isEmpty(); }
    const QVector<AssetFile>& files() const { return m_files; }
    const QVector<Failure>& failures() const { return m_failures; }
    /// The report --json prints; \a extra members are added at the top level.
    QJsonObject toJson(const QJsonObject& extra = QJsonObject()) const;

    /// \a path as it is shown to the user.
    QString shown(const QString& path) const;

private:
    void writeLine(const QString& line, bool isError);

    QString m_command;
    Verbosity m_verbosity;
    bool m_showRelative;
    bool m_terminal;
    bool m_lineOpen = false; // a progress line waits for its \r on a terminal
    QElapsedTimer m_timer;
    qint64 m_elapsed = -1;
    QVector<AssetFile> m_files;
    QHash<QString, int> m_fileIndex;
    QVector<Failure> m_failures;
    QStringList m_systemShown;
};

#endif
