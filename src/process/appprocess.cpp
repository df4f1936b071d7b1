/*
 * Wraps a detachable QProcess for scripts: property setters forward to the process and emit a
 * change signal only when the value really changes, and each QProcess signal is relayed as this
 * object's own. Bytes from each output channel pass through that channel's Utf8StreamDecoder,
 * which holds back a character split across chunks, and then, in buffered mode, through that
 * channel's LineBuffer, which releases only complete lines. When the program ends, unread bytes,
 * held-back characters and unfinished lines are emitted in that order, before finished() and the
 * exit code and exit status change signals.
 */
#include "process/appprocess.h"

#include "process/linebuffer_p.h"
#include "process/utf8streamdecoder_p.h"

#include "base/kelvanelogging.h"

// Each channel gets its own buffer and decoder, so a split character or unfinished line on one
// channel never mixes with the other.
AppProcess::AppProcess(QObject* parent)
    : PellionObject(parent)
    , m_pendingStandardError(std::make_unique<LineBuffer>())
    , m_pendingStandardOutput(std::make_unique<LineBuffer>())
    , m_standardErrorDecoder(std::make_unique<Utf8StreamDecoder>())
    , m_standardOutputDecoder(std::make_unique<Utf8StreamDecoder>())
{
    connect(&m_process, &QProcess::stateChanged, this, &AppProcess::onStateChanged);
    connect(&m_process, &QProcess::errorOccurred, this, &AppProcess::onError);
    connect(&m_process, &QProcess::started, this, &AppProcess::onStarted);
    // QOverload picks the finished signal that carries the exit code and status.
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &AppProcess::onFinished);
    connect(&m_process, &QProcess::readyReadStandardError, this, &AppProcess::onReadyStandardError);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &AppProcess::onReadyStandardOutput);
}

AppProcess::~AppProcess()
{
    // A child still running is killed and reaped by QProcess; its last
    // notifications must not reach a half-destroyed object.
    m_process.disconnect(this);
}

QString AppProcess::commandExecutable(const QString& command)
{
    // The command is returned unchanged; setProgram, both start overloads and SynchronousProcess
    // all go through here.
    return command;
}

AppProcess::ProcessState AppProcess::state() const
{
    // The casts are valid because each enumerator is defined with the matching QProcess value.
    return static_cast<ProcessState>(m_process.state());
}

AppProcess::ProcessError AppProcess::error() const
{
    return static_cast<ProcessError>(m_process.error());
}

quint64 AppProcess::processId() const
{
    // QProcess reports 0 when no program is running.
    return static_cast<quint64>(m_process.processId());
}

int AppProcess::exitCode() const
{
    return m_process.exitCode();
}

AppProcess::ExitStatus AppProcess::exitStatus() const
{
    return static_cast<ExitStatus>(m_process.exitStatus());
}

QString AppProcess::program() const
{
    return m_process.program();
}

void AppProcess::setProgram(const QString& program)
{
    const QString executable = commandExecutable(program);
    // The converted name is compared, so setting a value that maps to the current program emits
    // nothing.
    if (executable == m_process.program())
        return;
    m_process.setProgram(executable);
    emit programChanged();
}

QStringList AppProcess::arguments() const
{
    return m_process.arguments();
}

void AppProcess::setArguments(const QStringList& arguments)
{
    if (arguments == m_process.arguments())
        return;
    m_process.setArguments(arguments);
    emit argumentsChanged();
}

QString AppProcess::workingDirectory() const
{
    return m_process.workingDirectory();
}

void AppProcess::setWorkingDirectory(const QString& directory)
{
    if (directory == m_process.workingDirectory())
        return;
    m_process.setWorkingDirectory(directory);
    emit workingDirectoryChanged();
}

void AppProcess::setBufferedStandardError(bool on)
{
    if (on == m_bufferedStandardError)
        return;
    m_bufferedStandardError = on;
    // Switching buffering off hands over any unfinished line at once; otherwise it would stay held
    // until the end of the program and arrive after output emitted unbuffered in the meantime.
    if (!on)
        flushStandardError();
    emit bufferedStandardErrorChanged();
}

void AppProcess::setBufferedStandardOutput(bool on)
{
    if (on == m_bufferedStandardOutput)
        return;
    m_bufferedStandardOutput = on;
    if (!on)
        flushStandardOutput();
    emit bufferedStandardOutputChanged();
}

void AppProcess::start()
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO;
    // Uses the program, arguments and working directory set through the properties.
    m_process.start(QIODevice::ReadWrite);
}

void AppProcess::start(const QString& command, const QStringList& arguments)
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << command << arguments;
    m_process.start(commandExecutable(command), arguments, QIODevice::ReadWrite);
    // These change signals are emitted unconditionally, even when the values did not change.
    emit programChanged();
    emit argumentsChanged();
    emit workingDirectoryChanged();
}

bool AppProcess::detach()
{
    // The wait is 30000 ms, that is 30 s.
    return m_process.detach(30000);
}

void AppProcess::onStateChanged(QProcess::ProcessState newState)
{
    // The new state is not passed on; listeners read it through state().
    Q_UNUSED(newState)
    emit stateChanged();
}

void AppProcess::onError(QProcess::ProcessError error)
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << static_cast<int>(error);
    emit errorChanged();
}

void AppProcess::onStarted()
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << m_process.program() << m_process.arguments();
    emit started();
    // The process id becomes known only once the program has started.
    emit processIdChanged();
}

void AppProcess::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // Listeners read the exit code and status through the getters after the change signals below.
    Q_UNUSED(exitCode)
    Q_UNUSED(exitStatus)

    // Output that arrived after the last notification, then whatever is still
    // held back (a split character, an unfinished line), so nothing the
    // program wrote is lost and all of it comes before finished().
    const QByteArray output = m_process.readAllStandardOutput();
    // decode rather than finish: these bytes may still end in part of a character that finish
    // below handles.
    if (!output.isEmpty())
        emitStandardOutput(m_standardOutputDecoder->decode(output));
    const QByteArray errorOutput = m_process.readAllStandardError();
    if (!errorOutput.isEmpty())
        emitStandardError(m_standardErrorDecoder->decode(errorOutput));

    // finish comes only after every remaining byte has been decoded, so the held-back text is the
    // true tail of the output.
    const QString heldOutput = m_standardOutputDecoder->finish();
    if (!heldOutput.isEmpty())
        emitStandardOutput(heldOutput);
    const QString heldError = m_standardErrorDecoder->finish();
    if (!heldError.isEmpty())
        emitStandardError(heldError);
    // The flushes come last because the held-back text above may itself have been appended to the
    // line buffers.
    flushStandardOutput();
    flushStandardError();

    // Emitted after all output, so a handler of finished() has already seen everything the program
    // wrote.
    emit finished();
    emit exitCodeChanged();
    emit exitStatusChanged();
}

namespace {

// Line ends are plain ASCII and never part of a multi-byte character, so the
// bytes tell cheaply (memchr) whether the decoded text holds one.
bool holdsLineEnd(const QByteArray& bytes)
{
    // For example "ab\r\n" gives true and "abc" gives false; false lets LineBuffer skip searching
    // the decoded text.
    return bytes.contains('\n') || bytes.contains('\r');
}

} // namespace

void AppProcess::onReadyStandardError()
{
    const QByteArray bytes = m_process.readAllStandardError();
    const QString text = m_standardErrorDecoder->decode(bytes);
    // The text is empty when the chunk held only part of a multi-byte character, which the decoder
    // keeps for the next chunk.
    if (!text.isEmpty())
        emitStandardError(text, holdsLineEnd(bytes));
}

void AppProcess::onReadyStandardOutput()
{
    const QByteArray bytes = m_process.readAllStandardOutput();
    const QString text = m_standardOutputDecoder->decode(bytes);
    if (!text.isEmpty())
        emitStandardOutput(text, holdsLineEnd(bytes));
}

void AppProcess::emitStandardOutput(const QString& text, bool mayHoldLineEnd)
{
    // Unbuffered, each decoded chunk is emitted as it is, cut wherever the chunk ends.
    if (!m_bufferedStandardOutput) {
        emit standardOutput(text);
        return;
    }
    // For example, with "ab" held and text "c\nd" arriving, "abc\n" is emitted and "d" stays held.
    const QString lines = m_pendingStandardOutput->append(text, mayHoldLineEnd);
    if (!lines.isEmpty())
        emit standardOutput(lines);
}

void AppProcess::emitStandardError(const QString& text, bool mayHoldLineEnd)
{
    if (!m_bufferedStandardError) {
        emit standardError(text);
        return;
    }
    const QString lines = m_pendingStandardError->append(text, mayHoldLineEnd);
    if (!lines.isEmpty())
        emit standardError(lines);
}

void AppProcess::flushStandardOutput()
{
    // take empties the buffer, so a second flush emits nothing.
    if (!m_pendingStandardOutput->isEmpty())
        emit standardOutput(m_pendingStandardOutput->take());
}

void AppProcess::flushStandardError()
{
    if (!m_pendingStandardError->isEmpty())
        emit standardError(m_pendingStandardError->take());
}
