// kelvane: writes app icons, launch pictures and picture copies from the
// command line, and runs tool scripts with the Talvik.Kelvane module as the
// authoring tool's windows would.

#include "assetcommands.h"
#include "commandline.h"
#include "scriptrunner.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Qt wants a private runtime folder and warns on every start when the session
// has none (a plain root shell, CI). Give it the one it would fall back to.
void provideRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/runtime-" + QByteArray::number(uint(::getuid()));
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return;
    struct stat info;
    // Only a folder that is ours and private; otherwise let Qt decide and say why.
    if (::lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
        && (info.st_mode & 0777) == 0700)
        qputenv("XDG_RUNTIME_DIR", folder);
}

// The asset commands allocate and free pictures of many megabytes, on
// several threads. The C library serves blocks that size straight from the
// system, but once one is freed it raises that limit to the block's size and
// serves the next ones from its heap, which then keeps them: the process
// would grow by a picture or two per worker for good. A fixed limit keeps
// every large picture going back to the system when freed.
void returnLargeBlocks()
{
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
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
        std::fputs(CommandLine::helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (request.command == Request::Command::Version) {
        std::printf("kelvane %s\n", KELVANE_VERSION);
        return 0;
    }

    // Nothing here needs a window; without a display use the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !hasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    provideRuntimeFolder();
    if (request.command == Request::Command::Run && request.highDpi)
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    // A tool script may show a web view, whose engine shares OpenGL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    // Settings of tool scripts live under $XDG_CONFIG_HOME/Talvik/kelvane.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("Talvik"));
    QCoreApplication::setApplicationName(QStringLiteral("kelvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));

    if (request.command == Request::Command::Run)
        return ScriptRunner(request).exec(app);
    returnLargeBlocks();
    return AssetCommands(request).run();
}
