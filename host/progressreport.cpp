/*
 * Records one asset command's outcome and prints it to standard error. fileWritten and fileFailed
 * update the file and failure lists, and each prints a line through writeLine; finish prints the
 * totals, and toJson turns the lists into the report. On a terminal, progress lines overwrite one
 * another using a carriage return and an erase-line sequence, while errors end in a newline and
 * stay. m_lineOpen tracks whether a progress line still needs clearing before the summary.
 */
#include "progressreport.h"

#include <QDir>
#include <QJsonArray>

#include <cstdio>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

int terminalColumns()
{
    // Zero-initialised so a failed ioctl leaves ws_col at 0.
    winsize size{};
    // This is the width of the terminal behind standard error; it falls back to 80 when stderr is
    // no terminal or reports a width of 0.
    if (ioctl(fileno(stderr), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

// A line longer than the terminal wraps, and \r then no longer returns to
// its start: the middle of the path gives way.
QString fitted(const QString& line, int columns)
{
    if (line.size() < columns)
        return line;
    // With 80 columns, keep is 76: the first 38 and the last 38 characters around "...", 79 in
    // all, one short of the width. keep never drops below 2, however narrow the terminal.
    const int keep = qMax(columns - 4, 2);
    return line.left(keep / 2) + QStringLiteral("...") + line.right(keep - keep / 2);
}

} // namespace

ProgressReport::ProgressReport(const QString& command, Verbosity verbosity, bool showRelative)
    : m_command(command)
    , m_verbosity(verbosity)
    , m_showRelative(showRelative)
    , m_terminal(isatty(fileno(stderr)) == 1)
{
    m_timer.start();
}

QString ProgressReport::shown(const QString& path) const
{
    if (!m_showRelative)
        return path;
    const QString relative = QDir::current().relativeFilePath(path);
    // A path outside the working folder would start with "../"; it is shown absolute instead.
    return relative.startsWith(QLatin1String("../")) ? path : relative;
}

void ProgressReport::writeLine(const QString& line, bool isError)
{
    // Quiet drops progress lines but never errors.
    if (m_verbosity == Verbosity::Quiet && !isError)
        return;
    if (m_terminal) {
        const QByteArray text = (isError ? line : fitted(line, terminalColumns())).toLocal8Bit();
        // One line that keeps changing; errors push it down and stay.
        std::fprintf(stderr, "\r\033[K%s%s", text.constData(), isError ? "\n" : "");
        // After an error the cursor already stands on a fresh line, so no progress line is left
        // open.
        m_lineOpen = !isError;
    } else {
        // Without a terminal (a pipe or a file), every line is kept whole, each ended by a
        // newline.
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    }
    std::fflush(stderr);
}

void ProgressReport::fileWritten(const WrittenFile& written)
{
    const AssetFile file = AssetFile::fromWritten(written);
    // A path written again replaces its earlier entry, so the count shown is the number of
    // distinct files, not of calls.
    const auto known = m_fileIndex.constFind(file.path);
    if (known != m_fileIndex.cend()) {
        m_files[known.value()] = file;
    } else {
        m_fileIndex.insert(file.path, m_files.size());
        m_files.append(file);
    }
    writeLine(QStringLiteral("[%1] %2 (%3, %4 bytes)")
                  .arg(m_files.size())
                  .arg(shown(file.path), file.summary())
                  .arg(file.bytes),
              false);
}

void ProgressReport::fileFailed(const QString& path, const QString& reason, const QString& message,
                                const QString& system)
{
    // Made absolute so merging by path and the search in the builder's reason match however the
    // caller spelled the path.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The builder names the path in its reason; say it once.
    QString line = reason.contains(absolute) ? QString(reason).replace(absolute, shown(absolute))
                                             : QStringLiteral("%1: %2").arg(shown(absolute), reason);
    // A folder that cannot be written fails every file in it for the same
    // cause: it is said once.
    if (!system.isEmpty() && !m_systemShown.contains(system)) {
        m_systemShown << system;
        line += QStringLiteral(": ") + system;
    }
    writeLine(QStringLiteral("kelvane: ") + line, true);

    // An empty message or empty system words add nothing, rather than an empty entry.
    const QStringList messages = message.isEmpty() ? QStringList() : QStringList{ message };
    const QStringList systemWords = system.isEmpty() ? QStringList() : QStringList{ system };
    // Failures are merged per absolute path; a second failure for the same path adds its reason to
    // the existing entry.
    for (Failure& failure : m_failures) {
        if (failure.path == absolute) {
            failure.reasons << reason;
            failure.messages << messages;
            if (!system.isEmpty() && !failure.system.contains(system))
                failure.system << system;
            return;
        }
    }
    m_failures.append(Failure{ absolute, { reason }, messages, systemWords });
}

void ProgressReport::error(const QString& line)
{
    writeLine(QStringLiteral("kelvane: ") + line, true);
}

void ProgressReport::finish()
{
    // The time is frozen here so toJson after finish reports the seconds the summary showed;
    // before finish, toJson reads the running timer.
    m_elapsed = m_timer.elapsed();
    const QString summary = QStringLiteral("%1 %2 written, %3 failed, %4 s")
                                .arg(m_files.size())
                                .arg(m_files.size() == 1 ? QStringLiteral("file") : QStringLiteral("files"))
                                .arg(m_failures.size())
                                .arg(m_elapsed / 1000.0, 0, 'f', 2);
    // Quiet still freezes the elapsed time for the JSON report but prints no summary.
    if (m_verbosity == Verbosity::Quiet) {
        return;
    }
    // Clears the last progress line so the summary replaces it rather than trailing after it.
    if (m_terminal && m_lineOpen)
        std::fputs("\r\033[K", stderr);
    std::fprintf(stderr, "%s\n", summary.toLocal8Bit().constData());
    m_lineOpen = false;
}

QJsonObject ProgressReport::toJson(const QJsonObject& extra) const
{
    QJsonArray files;
    for (const AssetFile& file : m_files) {
        QJsonObject entry{ { QStringLiteral("path"), file.path },
                           { QStringLiteral("format"), file.format },
                           { QStringLiteral("bytes"), file.bytes } };
        if (file.isPicture()) {
            entry.insert(QStringLiteral("width"), file.size.width());
            entry.insert(QStringLiteral("height"), file.size.height());
            // The pictures count appears only for files that hold more than one picture.
            if (file.pictures > 1)
                entry.insert(QStringLiteral("pictures"), file.pictures);
        }
        files.append(entry);
    }

    QJsonArray failures;
    for (const Failure& failure : m_failures) {
        QJsonObject entry{ { QStringLiteral("path"), failure.path },
                           { QStringLiteral("reason"), failure.reasons.join(QStringLiteral("; ")) },
                           { QStringLiteral("messages"), QJsonArray::fromStringList(failure.messages) } };
        if (!failure.system.isEmpty())
            entry.insert(QStringLiteral("system"), failure.system.join(QStringLiteral("; ")));
        failures.append(entry);
    }

    // ok is true only when no failure was recorded, whatever was written.
    QJsonObject report{ { QStringLiteral("command"), m_command },
                        { QStringLiteral("ok"), complete() },
                        { QStringLiteral("written"), m_files.size() },
                        { QStringLiteral("failed"), m_failures.size() },
                        { QStringLiteral("seconds"), (m_elapsed >= 0 ? m_elapsed : m_timer.elapsed()) / 1000.0 },
                        { QStringLiteral("files"), files },
                        { QStringLiteral("failures"), failures } };
    // Extra members overwrite built-in keys of the same name.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        report.insert(it.key(), it.value());
    return report;
}
