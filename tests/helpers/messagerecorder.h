#ifndef MESSAGERECORDER_H
#define MESSAGERECORDER_H

// Log lines as a test sees them: recorded per category while an object lives.

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records the messages of every logging category whose name starts with
// \a categoryPrefix (a whole category name is such a prefix too) from its
// construction to its destruction. Messages of other categories go on to the
// handler installed before. Recorders may be nested; the inner one sees a
// message first. Messages may come from any thread.
class MessageRecorder
{
public:
    // What becomes of a recorded message besides being recorded.
    enum Recorded {
        PassedOn, // handed on as well, so Qt Test still matches it with ignoreMessage
        KeptHere, // kept from Qt Test and from the output
    };

    struct Message
    {
        QString category;
        QtMsgType type;
        QString text;
    };

    explicit MessageRecorder(const char* categoryPrefix, Recorded recorded = PassedOn)
        : m_prefix(categoryPrefix)
        , m_recorded(recorded)
        , m_outer(s_current)
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&MessageRecorder::handle);
    }

    ~MessageRecorder()
    {
        qInstallMessageHandler(m_previous);
        s_current = m_outer;
    }

    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QList<Message> messages() const
    {
        QMutexLocker lock(&m_mutex);
        return m_messages;
    }

    // The texts of the recorded messages, in the order they came.
    QStringList texts() const
    {
        QStringList texts;
        for (const Message& message : messages())
            texts << message.text;
        return texts;
    }

    int count(QtMsgType type) const
    {
        int count = 0;
        for (const Message& message : messages())
            count += message.type == type ? 1 : 0;
        return count;
    }

    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_messages.clear();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        s_current->receive(type, context, text);
    }

    void receive(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        const bool matches = context.category && qstrncmp(context.category, m_prefix, qstrlen(m_prefix)) == 0;
        if (matches) {
            QMutexLocker lock(&m_mutex);
            m_messages << Message{ QLatin1String(context.category), type, text };
        }
        if (matches && m_recorded == KeptHere)
            return;
        if (m_outer)
            m_outer->receive(type, context, text);
        else if (m_previous)
            m_previous(type, context, text);
    }

    inline static MessageRecorder* s_current = nullptr;

    const char* m_prefix;
    Recorded m_recorded;
    MessageRecorder* m_outer;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QList<Message> m_messages;
};

// Counts the critical lines of the builder while passing every message on to
// Qt Test, so that a test sees lines it did not announce with ignoreMessage.
class CriticalCounter
{
public:
    int count() const { return m_recorder.count(QtCriticalMsg); }

private:
    MessageRecorder m_recorder{ "Talvik.Kelvane.Core" };
};

#endif
