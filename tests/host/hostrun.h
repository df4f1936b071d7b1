// Runs the kelvane program (KELVANE_HOST) as a real child process.

#ifndef HOSTRUN_H
#define HOSTRUN_H

#include <QProcess>
#include <QString>
#include <QStringList>

struct HostRun
{
    int exitCode = -1; // -1: crashed or timed out
    QString output;
    QString errors;
};

inline HostRun runHost(const QStringList& arguments, const QString& workingDirectory = QString())
{
    QProcess host;
    if (!workingDirectory.isEmpty())
        host.setWorkingDirectory(workingDirectory);
    host.start(qEnvironmentVariable("KELVANE_HOST"), arguments);
    HostRun run;
    if (!host.waitForFinished(120000)) {
        host.kill();
        host.waitForFinished();
        return run;
    }
    run.exitCode = host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    run.output = QString::fromUtf8(host.readAllStandardOutput());
    run.errors = QString::fromUtf8(host.readAllStandardError());
    return run;
}

#endif
