// Runs the kelvane program (KELVANE_HOST) as a real child process.

#ifndef HOSTRUN_H
#define HOSTRUN_H

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct HostRun
{
    int exitCode = -1; // -1: crashed or timed out
    QString output;
    QString errors;
};

// How the child starts, where it differs from the test itself.
struct HostSetup
{
    QString workingDirectory;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QStringList launcher; // a program and its arguments that start kelvane in turn
};

inline HostRun runHost(const QStringList& arguments, const HostSetup& setup)
{
    QProcess host;
    if (!setup.workingDirectory.isEmpty())
        host.setWorkingDirectory(setup.workingDirectory);
    host.setProcessEnvironment(setup.environment);
    const QString program = qEnvironmentVariable("KELVANE_HOST");
    if (setup.launcher.isEmpty())
        host.start(program, arguments);
    else
        host.start(setup.launcher.first(), setup.launcher.mid(1) << program << arguments);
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

inline HostRun runHost(const QStringList& arguments, const QString& workingDirectory = QString())
{
    HostSetup setup;
    setup.workingDirectory = workingDirectory;
    return runHost(arguments, setup);
}

#endif
