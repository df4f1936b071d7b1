#ifndef APPPROCESS_H
#define APPPROCESS_H

#include "base/pellionobject.h"
#include "kelvane_export.h"
#include "process/qdetachableprocess.h"

#include <QStringList>

#include <memory>

class LineBuffer;
class Utf8StreamDecoder;

/// Runs an external program without blocking and reports its output, state
/// and end through signals. Scripts create it as \c Process or receive one
/// from \c Kelvane.run.
///
/// In buffered mode a channel delivers only complete lines: each arriving
/// chunk gives at most one signal carrying every line it completed, and what
/// is left of an unfinished line is delivered when the program ends or the
/// mode is switched off.
class KELVANE_EXPORT AppProcess : public PellionObject
{
    Q_OBJECT

    Q_PROPERTY(ProcessState state READ state NOTIFY stateChanged)
    Q_PROPERTY(ProcessError error READ error NOTIFY errorChanged)
    Q_PROPERTY(quint64 processId READ processId NOTIFY processIdChanged)
    Q_PROPERTY(int exitCode READ exitCode NOTIFY exitCodeChanged)
    Q_PROPERTY(ExitStatus exitStatus READ exitStatus NOTIFY exitStatusChanged)
    Q_PROPERTY(QString program READ program WRITE setProgram NOTIFY programChanged)
    Q_PROPERTY(QStringList arguments READ arguments WRITE setArguments NOTIFY argumentsChanged)
    Q_PROPERTY(QString workingDirectory READ workingDirectory WRITE setWorkingDirectory NOTIFY workingDirectoryChanged)
    Q_PROPERTY(bool bufferedStandardError READ bufferedStandardError WRITE setBufferedStandardError NOTIFY bufferedStandardErrorChanged)
    Q_PROPERTY(bool bufferedStandardOutput READ bufferedStandardOutput WRITE setBufferedStandardOutput NOTIFY bufferedStandardOutputChanged)

public:
    enum class ProcessState {
        NotRunning = QProcess::NotRunning,
        Starting = QProcess::Starting,
        Running = QProcess::Running,
    };
    Q_ENUM(ProcessState)

    enum class ProcessError {
        FailedToStart = QProcess::FailedToStart,
        Crashed = QProcess::Crashed,
        Timedout = QProcess::Timedout,
        ReadError = QProcess::ReadError,
        WriteError = QProcess::WriteError,
        UnknownError = QProcess::UnknownError,
    };
    Q_ENUM(ProcessError)

    enum class ExitStatus {
        NormalExit = QProcess::NormalExit,
        CrashExit = QProcess::CrashExit,
    };
    Q_ENUM(ExitStatus)

    explicit AppProcess(QObject* parent = nullptr);
    ~AppProcess() override;

    /// The one place where a command becomes the program that is started.
    static QString commandExecutable(const QString& command);

    ProcessState state() const;
    ProcessError error() const;
    quint64 processId() const;
    int exitCode() const;
    ExitStatus exitStatus() const;

    QString program() const;
    void setProgram(const QString& program);
    QStringList arguments() const;
    void setArguments(const QStringList& arguments);
    QString workingDirectory() const;
    void setWorkingDirectory(const QString& directory);

    bool bufferedStandardError() const { return m_bufferedStandardError; }
    void setBufferedStandardError(bool on);
    bool bufferedStandardOutput() const { return m_bufferedStandardOutput; }
    void setBufferedStandardOutput(bool on);

    /// Starts the program and arguments set through the properties.
    Q_INVOKABLE void start();
    /// Starts \a command with \a arguments.
    Q_INVOKABLE void start(const QString& command, const QStringList& arguments = QStringList());
    /// Waits up to 30 s for the program to have started, then lets it run on
    /// its own: destroying this object no longer ends it. Returns false when
    /// the program is not running by then.
    Q_INVOKABLE bool detach();

signals:
    void started();
    void finished();
    void standardError(const QString& error);
    void standardOutput(const QString& output);
    void stateChanged();
    void errorChanged();
    void processIdChanged();
    void exitCodeChanged();
    void exitStatusChanged();
    void programChanged();
    void argumentsChanged();
    void workingDirectoryChanged();
    void bufferedStandardErrorChanged();
    void bufferedStandardOutputChanged();

private slots:
    void onStateChanged(QProcess::ProcessState newState);
    void onError(QProcess::ProcessError error);
    void onStarted();
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onReadyStandardError();
    void onReadyStandardOutput();

private:
    // \a mayHoldLineEnd false: the caller knows the text has no line end.
    void emitStandardOutput(const QString& text, bool mayHoldLineEnd = true);
    void emitStandardError(const QString& text, bool mayHoldLineEnd = true);
    void flushStandardOutput();
    void flushStandardError();

    QDetachableProcess m_process;
    bool m_bufferedStandardError = false;
    const std::unique_ptr<LineBuffer> m_pendingStandardError;
    bool m_bufferedStandardOutput = false;
    const std::unique_ptr<LineBuffer> m_pendingStandardOutput;
    const std::unique_ptr<Utf8StreamDecoder> m_standardErrorDecoder;
    const std::unique_ptr<Utf8StreamDecoder> m_standardOutputDecoder;
};

#endif
