#ifndef ASSETREPORT_H
#define ASSETREPORT_H

#include "kelvane_export.h"

#include <QSize>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <functional>

/// One file an asset operation wrote.
struct KELVANE_EXPORT WrittenFile
{
    QString path;      ///< as the operation was given it (relative paths stay relative)
    QString format;    ///< "png", "jpeg", "ico", "icns", "json", ...
    QSize size;        ///< pixel size; the largest picture of an ICO or ICNS file; invalid for other files
    int pictures = 0;  ///< pictures in the file (several in an ICO file); 0 for files that are no picture
    qint64 bytes = 0;  ///< length of the file
};

/// One thing that went wrong: a file that could not be written, or a
/// failure of the request as a whole. Each one is also a log line on the
/// builder's category, made from these fields.
struct KELVANE_EXPORT AssetProblem
{
    QtMsgType level = QtCriticalMsg;
    QString path;      ///< the file or folder it concerns; empty when it concerns the whole request
    QString signature; ///< the operation that failed, as its log lines name it
    QString text;      ///< what happened, with the values it names ("Error saving image \"a.png\"")
    QString reason;    ///< why, in the system's words ("Permission denied"), when the system said

    /// The log line: the signature, then the text.
    QString line() const;
};

/// What an asset operation did, file by file, as it happens. The caller
/// owns the report and may follow it live; the operation fills it.
///
/// Problems are written to the log as they are recorded, unless the caller
/// reports them in its own way (setLogProblems(false)).
class KELVANE_EXPORT AssetReport
{
public:
    using FileListener = std::function<void(const WrittenFile&)>;
    using ProblemListener = std::function<void(const AssetProblem&)>;

    AssetReport() = default;

    /// Called for every file, right after it was written.
    void onFileWritten(FileListener listener) { m_fileListener = std::move(listener); }
    /// Called for every problem, right after it was recorded.
    void onProblem(ProblemListener listener) { m_problemListener = std::move(listener); }
    /// Whether problems also become log lines (the default).
    void setLogProblems(bool log) { m_logProblems = log; }

    void addWritten(const WrittenFile& file);
    /// Records \a problem; a reason noted for its path is attached to it.
    void addProblem(const AssetProblem& problem);
    /// Notes why writing or making \a path failed, for the problem that
    /// the operation records about that path next.
    void noteFailure(const QString& path, const QString& reason);

    const QVector<WrittenFile>& written() const { return m_written; }
    const QVector<AssetProblem>& problems() const { return m_problems; }

private:
    QVector<WrittenFile> m_written;
    QVector<AssetProblem> m_problems;
    FileListener m_fileListener;
    ProblemListener m_problemListener;
    bool m_logProblems = true;
    QString m_failedPath;
    QString m_failureReason;
};

#endif
