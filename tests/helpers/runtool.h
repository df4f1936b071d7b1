#ifndef RUNTOOL_H
#define RUNTOOL_H

// Independent tools (icotool, icns2png, ...) that read back what a test wrote.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs a tool to its end. Returns its standard output, or sets \a error.
inline QByteArray runTool(const QString& program, const QStringList& arguments, QString* error)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        *error = QStringLiteral("%1 %2 failed: %3 %4")
                     .arg(program, arguments.join(QLatin1Char(' ')), process.errorString(),
                          QString::fromLocal8Bit(process.readAllStandardError()));
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

#endif
