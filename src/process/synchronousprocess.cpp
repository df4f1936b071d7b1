/*
 * Runs an external program to its end within one blocking call. start clears the previous output
 * and starts the QProcess; sync then waits for the start, writes standardInput as UTF-8, closes
 * the program's input, waits for the end and decodes all output in one pass. The same timeout
 * limits both waits. QProcess signals are relayed as this object's own. If either wait fails, sync
 * returns early and the output stays empty from clear().
 */
#include "process/synchronousprocess.h"

#include "process/appprocess.h"
#include "base/kelvanelogging.h"

#include <limits>

namespace {

// The waits take an int; a limit beyond its range is as good as none.
int waitLimit(qint64 timeout)
{
    // For example 5000 stays 5000, while -5 or 3000000000 become -1, which QProcess waits treat as
    // no limit.
    if (timeout < 0 || timeout > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(timeout);
}

} // namespace

SynchronousProcess::SynchronousProcess(QObject* parent)
    : PellionObject(parent)
{
    connect(&m_process, &QProcess::stateChanged, this, &SynchronousProcess::onStateChanged);
    connect(&m_process, &QProcess::errorOccurred, this, &SynchronousProcess::onError);
    connect(&m_process, &QProcess::started, this, &SynchronousProcess::onStarted);
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &SynchronousProcess::onFinished);
}

SynchronousProcess::~SynchronousProcess()
{
    m_process.disconnect(this);
}

SynchronousProcess::ProcessState SynchronousProcess::state() const
{
    return static_cast<ProcessState>(m_process.state());
}

SynchronousProcess::ProcessError SynchronousProcess::error() const
{
    return static_cast<ProcessError>(m_process.error());
}

quint64 SynchronousProcess::processId() const
{
    return static_cast<quint64>(m_process.processId());
}

int SynchronousProcess::exitCode() const
{
    return m_process.exitCode();
}

SynchronousProcess::ExitStatus SynchronousProcess::exitStatus() const
{
    return static_cast<ExitStatus>(m_process.exitStatus());
}

QString SynchronousProcess::program() const
{
    return m_process.program();
}

void SynchronousProcess::setProgram(const QString& program)
{
    // Uses the same command conversion as AppProcess, so both classes start the same program for
    // the same command.
    const QString executable = AppProcess::commandExecutable(program);
    if (executable == m_process.program())
        return;
    m_process.setProgram(executable);
    emit programChanged();
}

QStringList SynchronousProcess::arguments() const
{
    return m_process.arguments();
}

void SynchronousProcess::setArguments(const QStringList& arguments)
{
    if (arguments == m_process.arguments())
        return;
    m_process.setArguments(arguments);
    emit argumentsChanged();
}

QString SynchronousProcess::workingDirectory() const
{
    return m_process.workingDirectory();
}

void SynchronousProcess::setWorkingDirectory(const QString& directory)
{
    if (directory == m_process.workingDirectory())
        return;
    m_process.setWorkingDirectory(directory);
    emit workingDirectoryChanged();
}

void SynchronousProcess::setTimeout(qint64 timeout)
{
    // The timeout has no notify signal, so it is only stored; it applies from the next start.
    if (timeout != m_timeout)
        m_timeout = timeout;
}

void SynchronousProcess::setStandardInput(const QString& text)
{
    if (text == m_standardInput)
        return;
    m_standardInput = text;
    emit standardInputChanged();
}

void SynchronousProcess::start()
{
    // Clearing first means a run that fails to start or finish shows no output from the previous
    // run; clear() emits no change signals.
    clear();
    m_process.start(QIODevice::ReadWrite);
    sync();
}

void SynchronousProcess::start(const QString& command, const QStringList& arguments)
{
    clear();
    m_process.start(AppProcess::commandExecutable(command), arguments, QIODevice::ReadWrite);
    emit programChanged();
    emit argumentsChanged();
    emit workingDirectoryChanged();
    sync();
}

void SynchronousProcess::clear()
{
    m_standardOutput = QString();
    m_standardError = QString();
}

void SynchronousProcess::sync()
{
    // On failure the program's input is neither written nor closed, and the output stays empty.
    if (!m_process.waitForStarted(waitLimit(m_timeout))) {
        qCWarning(BUILDER_CORE) << Q_FUNC_INFO << "waitForStarted error";
        return;
    }

    if (!m_standardInput.isEmpty())
        m_process.write(m_standardInput.toUtf8());
    // Also when nothing was written: the program must see the end of its input.
    m_process.closeWriteChannel();

    // When this wait fails, sync returns without reading any output.
    if (!m_process.waitForFinished(waitLimit(m_timeout))) {
        qCWarning(BUILDER_CORE) << Q_FUNC_INFO << "waitForFinished error";
        return;
    }

    // The whole output, zero bytes included: nothing the program wrote is cut
    // off. (The QByteArray overload of fromUtf8 would stop at the first zero.)
    const QByteArray output = m_process.readAllStandardOutput();
    const QByteArray errorOutput = m_process.readAllStandardError();
    // Decoding the whole output at once means no character can be split across chunks, unlike in
    // AppProcess.
    m_standardOutput = QString::fromUtf8(output.constData(), output.size());
    m_standardError = QString::fromUtf8(errorOutput.constData(), errorOutput.size());
    // These signals are emitted only when the program finished within the timeout.
    emit standardOutputChanged();
    emit standardErrorChanged();
}

void SynchronousProcess::onStateChanged(QProcess::ProcessState newState)
{
    Q_UNUSED(newState)
    emit stateChanged();
}

void SynchronousProcess::onError(QProcess::ProcessError error)
{
    // Errors are logged at critical level, while AppProcess logs them only at debug level.
    qCCritical(BUILDER_CORE) << Q_FUNC_INFO << static_cast<int>(error);
    emit errorChanged();
}

void SynchronousProcess::onStarted()
{
    emit started();
    emit processIdChanged();
}

void SynchronousProcess::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    Q_UNUSED(exitCode)
    Q_UNUSED(exitStatus)
    emit finished();
    emit exitCodeChanged();
    emit exitStatusChanged();
}
