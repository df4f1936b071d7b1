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

inline QString pause(int msecs)
{
    return QStringLiteral("sleep:%1").arg(msecs);
}

inline QString exitWith(int code)
{
    return QStringLiteral("exit:%1").arg(code);
}

// Writes each of \a chunks to standard output with a pause before the next,
// so that every chunk reaches the reader as a read of its own.
inline QStringList outChunks(const QList<QByteArray>& chunks, int gap = 250)
{
    QStringList steps;
    for (const QByteArray& chunk : chunks) {
        if (!steps.isEmpty())
            steps << ChunkSteps::pause(gap);
        steps << out(chunk);
    }
    return steps;
}

} // namespace ChunkSteps

#endif
