// kelvane: writes app icons, launch pictures and picture copies from the
// command line, and runs tool scripts with the Talvik.Kelvane module as the
// authoring tool's windows would.

#include "assetcommands.h"
#include "commandline.h"
#include "scriptrunner.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    CommandLine commandLine(arguments);
    if (!commandLine.parse())
        return CommandLine::usageError(commandLine.error());
    const Request& request = commandLine.request();
    if (request.command == Request::Command::Help) {
        std::fputs(CommandLine::helpText(), stdout);
        return 0;
    }
    if (request.command == Request::Command::Version) {
        std::printf("kelvane %s\n", KELVANE_VERSION);
        return 0;
    }

    // Nothing here needs a window; without a display use the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !hasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));

    if (request.command == Request::Command::Run)
        return ScriptRunner(request).exec(app);
    return AssetCommands(request).run();
}
