#ifndef CHUNKSTEPS_H
#define CHUNKSTEPS_H

// Building blocks for the command lines of the chunkwriter helper program
// (see chunkwriter.cpp for the steps it understands).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace ChunkSteps {

// The helper program; CTest names it in the environment.
inline QString program()
{
    return qEnvironmentVariable("CHUNKWRITER");
}

inline QString out(const QByteArray& bytes)
{
    return QStringLiteral("out:") + QString::fromLatin1(bytes.toHex());
}

inline QString err(const QByteArray& bytes)
{
    return QStringLiteral("err:") + QString::fromLatin1(bytes.toHex());
}

// Only for a run that must still be going on after a while (a time limit);
// chunk boundaries come from waitForTest().
inline QString pause(int msecs)
{
    return QStringLiteral("sleep:%1").arg(msecs);
}

// Stops until the test lets the helper go on (see Handshake in handshake.h).
inline QString waitForTest()
{
    return QStringLiteral("wait");
}

inline QString exitWith(int code)
{
    return QStringLiteral("exit:%1").arg(code);
}

// Writes each of \a chunks to standard output and waits for the test before
// the next, so that every chunk can reach the reader as a read of its own.
inline QStringList outChunks(const QList<QByteArray>& chunks)
{
    QStringList steps;
    for (const QByteArray& chunk : chunks) {
        if (!steps.isEmpty())
            steps << waitForTest();
        steps << out(chunk);
    }
    return steps;
}

} // namespace ChunkSteps

#endif
