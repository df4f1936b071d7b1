#ifndef BUILDERMESSAGES_H
#define BUILDERMESSAGES_H

#include <QString>
#include <QtGlobal>

#include <functional>

/// Takes over the process's log output while the asset commands run. The
/// builder's warnings and criticals are handed to a callback, which reports
/// them as failures in the command line's own form; its debug lines are
/// written only when asked for; everything else goes where it went before.
class BuilderMessages
{
public:
    using Callback = std::function<void(const QString& message)>;

    /// \a onProblem receives each warning and critical line. \a echoDebug writes the builder's debug and info lines; \a quiet drops
    /// every other component's debug and info lines too.
    BuilderMessages(Callback onProblem, bool echoDebug, bool quiet);
    ~BuilderMessages();
    BuilderMessages(const BuilderMessages&) = delete;
    BuilderMessages& operator=(const BuilderMessages&) = delete;

    /// The message without the function signature the builder starts its
    /// lines with.
    static QString reason(const QString& message);

    /// Replaces the callback that receives the warnings and criticals.
    void setCallback(Callback onProblem) { m_onProblem = std::move(onProblem); }

    /// The first quoted text in \a message that is an absolute path (the
    /// builder quotes the paths it names), or an empty string.
    static QString pathIn(const QString& message);

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    Callback m_onProblem;
    bool m_echoDebug;
    bool m_quiet;
    QtMessageHandler m_previous;
};

#endif
