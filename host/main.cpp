// kelvane: runs tool scripts with the Talvik.Kelvane module, as the
// authoring tool's windows would, from the command line.

#include "kelvanedebug.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

const char usage[] =
    "Usage: kelvane run [--locale NAME] [--verbose] FILE.qml [ARGS...]\n"
    "       kelvane --help | --version\n"
    "\n"
    "Runs FILE.qml with the Talvik.Kelvane module. The script ends the program\n"
    "with Qt.exit(code) or Qt.quit(); its exit code becomes the program's.\n"
    "ARGS are handed to the script as the list 'scriptArguments'.\n"
    "\n"
    "  --locale NAME   the locale the module translates for (for example de_DE)\n"
    "  --verbose       write the module's debug lines\n"
    "\n"
    "Example:\n"
    "  kelvane run examples/processes.qml\n";

struct Options
{
    QString file;
    QStringList scriptArguments;
    QString locale;
    bool verbose = false;
};

int usageError(const QString& reason)
{
    std::fprintf(stderr, "kelvane: %s\n", qPrintable(reason));
    std::fprintf(stderr, "Try 'kelvane --help'.\n");
    return 2;
}

// Parses "run [options] FILE [ARGS...]". Everything after FILE belongs to the
// script, options included. Returns -1 when the run may go on.
int parseRun(const QStringList& args, Options& options)
{
    int i = 0;
    for (; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--locale")) {
            if (++i >= args.size())
                return usageError(QStringLiteral("--locale needs a locale name"));
            options.locale = args.at(i);
        } else if (arg.startsWith(QLatin1String("--locale="))) {
            options.locale = arg.mid(9);
        } else if (arg == QLatin1String("--verbose")) {
            options.verbose = true;
        } else if (arg == QLatin1String("--")) {
            ++i;
            break;
        } else if (arg.startsWith(QLatin1String("--"))) {
            return usageError(QStringLiteral("unknown option %1").arg(arg));
        } else {
            break;
        }
    }
    if (i >= args.size())
        return usageError(QStringLiteral("run needs a QML file"));
    options.file = args.at(i);
    options.scriptArguments = args.mid(i + 1);
    return -1;
}

// Where the module lies: next to the program in the build tree (bin/../qml),
// else where it is installed. QML2_IMPORT_PATH is honoured by the engine too.
QString moduleImportPath()
{
    const QStringList candidates = {
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../qml")),
        QStringLiteral(KELVANE_BUILD_QML_DIR),
        QStringLiteral(KELVANE_INSTALL_QML_DIR),
    };
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate + QStringLiteral("/Talvik/Kelvane/qmldir")))
            return QDir::cleanPath(candidate);
    }
    return QString();
}

void printErrors(const QList<QQmlError>& errors)
{
    for (const QQmlError& error : errors)
        std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    if (args.isEmpty())
        return usageError(QStringLiteral("no command given"));
    if (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (args.first() == QLatin1String("--version")) {
        std::printf("kelvane %s\n", KELVANE_VERSION);
        return 0;
    }
    if (args.first() != QLatin1String("run"))
        return usageError(QStringLiteral("unknown command %1").arg(args.first()));

    Options options;
    const int parseResult = parseRun(args.mid(1), options);
    if (parseResult >= 0)
        return parseResult;

    // Scripts need no window; without a display use the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !hasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));
    if (!options.locale.isEmpty())
        app.setProperty("Talvik.Quorlen.locale", options.locale);
    if (options.verbose)
        KelvaneDebug::setAllEnabled(true);

    if (!QFileInfo(options.file).isFile()) {
        std::fprintf(stderr, "kelvane: %s: no such file\n", qPrintable(options.file));
        return 2;
    }

    QQmlEngine engine;
    const QString importPath = moduleImportPath();
    if (!importPath.isEmpty())
        engine.addImportPath(importPath);
    engine.rootContext()->setContextProperty(QStringLiteral("scriptArguments"), options.scriptArguments);

    // Queued: a script may call Qt.exit() while it is being created, before
    // the event loop runs.
    QObject::connect(&engine, &QQmlEngine::quit, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&engine, &QQmlEngine::exit, &app, &QCoreApplication::exit, Qt::QueuedConnection);

    QQmlComponent component(&engine, QUrl::fromLocalFile(QFileInfo(options.file).absoluteFilePath()));
    if (component.isError()) {
        printErrors(component.errors());
        return 1;
    }
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        printErrors(component.errors());
        return 1;
    }
    return app.exec();
}
