#ifndef HANDSHAKE_H
#define HANDSHAKE_H

// The test's side of the chunkwriter handshake: the helper stops at each
// "wait" step until the test lets it go on. Between two steps the test can
// make sure that the parent has read everything written so far, so the next
// write reaches it as a read of its own, however busy the machine is.

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

class Handshake
{
public:
    Handshake()
    {
        if (m_folder.isValid()) {
            m_ready = openFifo("ready");
            m_go = openFifo("go");
        }
    }

    ~Handshake()
    {
        // The helper sees the end of "go" and no longer waits.
        for (int fd : { m_ready, m_go }) {
            if (fd >= 0)
                ::close(fd);
        }
    }

    Handshake(const Handshake&) = delete;
    Handshake& operator=(const Handshake&) = delete;

    bool isValid() const { return m_ready >= 0 && m_go >= 0; }

    // The step that names the FIFOs to the helper; it comes before any wait step.
    QString step() const { return QStringLiteral("handshake:") + m_folder.path(); }

    // Waits, processing events, until the helper \a pid stands at its next
    // wait step and everything it wrote before has been read by its parent:
    // both output pipes are empty. False when that does not happen within
    // \a msecs.
    bool waitForTurn(qint64 pid, int msecs = 10000)
    {
        bool standing = false;
        return QTest::qWaitFor(
            [&] {
                char byte;
                if (!standing)
                    standing = ::read(m_ready, &byte, 1) == 1;
                return standing && unread(pid, 1) == 0 && unread(pid, 2) == 0;
            },
            msecs);
    }

    // Lets the helper go on past the wait step it stands at (or comes to next).
    void release()
    {
        const char byte = 'g';
        if (::write(m_go, &byte, 1) != 1)
            qFatal("cannot write to the handshake FIFO");
    }

private:
    // Held open for reading and writing: the helper always finds the other
    // end open, and a byte written stays until the helper reads it.
    int openFifo(const char* name)
    {
        const QByteArray path = QFile::encodeName(m_folder.filePath(QLatin1String(name)));
        if (::mkfifo(path.constData(), 0600) != 0)
            return -1;
        return ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    }

    // Bytes that process \a pid wrote to its descriptor \a fd (a pipe) and
    // that nobody has read yet; -1 when that cannot be told.
    static int unread(qint64 pid, int fd)
    {
        const QByteArray path = "/proc/" + QByteArray::number(pid) + "/fd/" + QByteArray::number(fd);
        // Opening the pipe again through /proc gives a reader of the same pipe.
        const int pipe = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (pipe < 0)
            return -1;
        int bytes = -1;
        if (::ioctl(pipe, FIONREAD, &bytes) != 0)
            bytes = -1;
        ::close(pipe);
        return bytes;
    }

    QTemporaryDir m_folder;
    int m_ready = -1;
    int m_go = -1;
};

#endif
