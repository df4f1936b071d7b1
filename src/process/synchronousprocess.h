#ifndef SYNCHRONOUSPROCESS_H
#define SYNCHRONOUSPROCESS_H

#include "kelvane_export.h"
#include "base/pellionobject.h"

#include <QProcess>
#include <QStringList>

/// Runs an external program to its end in one blocking call: feeds it
/// \c standardInput, waits (up to \c timeout ms for the start and again for the
/// end; negative means no limit) and then offers its whole output as text.
/// Scripts create it as \c SynchronousProcess or receive one from
/// \c Kelvane.runSynchronous.
class KELVANE_EXPORT SynchronousProcess : public PellionObject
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
    Q_PROPERTY(qint64 timeout READ timeout WRITE setTimeout)
    Q_PROPERTY(QString standardInput READ standardInput WRITE setStandardInput NOTIFY standardInputChanged)
    Q_PROPERTY(QString standardOutput READ standardOutput NOTIFY standardOutputChanged)
    Q_PROPERTY(QString standardError READ standardError NOTIFY standardErrorChanged)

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

    explicit SynchronousProcess(QObject* parent = nullptr);
    ~SynchronousProcess() override;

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

    qint64 timeout() const { return m_timeout; }
    void setTimeout(qint64 timeout);
    QString standardInput() const { return m_standardInput; }
    void setStandardInput(const QString& text);
    QString standardOutput() const { return m_standardOutput; }
    QString standardError() const { return m_standardError; }

    /// Runs the program and arguments set through the properties; returns when it is over.
    Q_INVOKABLE void start();
    /// Runs \a command with \a arguments; returns when it is over.
    Q_INVOKABLE void start(const QString& command, const QStringList& arguments = QStringList());

signals:
    void started();
    void finished();
    void standardInputChanged();
    void standardOutputChanged();
    void standardErrorChanged();
    void stateChanged();
    void errorChanged();
    void processIdChanged();
    void exitCodeChanged();
    void exitStatusChanged();
    void programChanged();
    void argumentsChanged();
    void workingDirectoryChanged();

private slots:
    void onStateChanged(QProcess::ProcessState newState);
    void onError(QProcess::ProcessError error);
    void onStarted();
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);

private:
    void clear();
    void sync();

    QProcess m_process;
    qint64 m_timeout = 30000;
    QString m_standardInput;
    QString m_standardOutput;
    QString m_standardError;
};

#endif
