/*
 * Runs a QML tool script in an engine of its own. exec applies the chosen locale and debug output,
 * checks that the script exists, and publishes hostValues as an application property. It then adds
 * the module folder found by moduleImportPath, creates the script's root object and enters the
 * event loop. The host values are set before the component is created, so they are in place while
 * the script loads.
 */
#include "scriptrunner.h"

#include "base/kelvanedebug.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <cstdio>
#include <memory>

namespace {

// Each error is printed on its own line, with the file and position toString puts in it.
void printErrors(const QList<QQmlError>& errors)
{
    for (const QQmlError& error : errors)
        std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
}

} // namespace

ScriptRunner::ScriptRunner(const Request& request)
    : m_request(request)
{
}

// QML2_IMPORT_PATH is honoured by the engine too.
QString ScriptRunner::moduleImportPath()
{
    // Beside the program first: the build tree's layout, then an installed
    // prefix wherever it was moved to.
    const QDir programDir(QCoreApplication::applicationDirPath());
    // The first candidate that holds the module's qmldir wins: folders relative to the program
    // first, then the build and install folders given at compile time.
    const QStringList candidates = {
        programDir.absoluteFilePath(QStringLiteral("../qml")),
        programDir.absoluteFilePath(QStringLiteral(KELVANE_RELATIVE_QML_DIR)),
        QStringLiteral(KELVANE_BUILD_QML_DIR),
        QStringLiteral(KELVANE_INSTALL_QML_DIR),
    };
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate + QStringLiteral("/Talvik/Kelvane/qmldir")))
            return QDir::cleanPath(candidate);
    }
    // Empty when no candidate has the module; the engine then keeps only its default import paths.
    return QString();
}

// What the Talvik.Pellion framework reads as Pellion.host.
QVariantMap ScriptRunner::hostValues() const
{
    // The tools folder comes from the command line, then KELVANE_TOOLS_FOLDER, then the script's
    // own folder.
    QString toolsFolder = m_request.toolsFolder;
    if (toolsFolder.isEmpty())
        toolsFolder = qEnvironmentVariable("KELVANE_TOOLS_FOLDER");
    if (toolsFolder.isEmpty())
        toolsFolder = QFileInfo(m_request.script).absolutePath();
    // From the environment, only "1" or "true" (in any case, blanks trimmed) turns the option on;
    // the command-line flag turns it on either way.
    const QString openInQtCreator = qEnvironmentVariable("KELVANE_OPEN_IN_QT_CREATOR").trimmed().toLower();
    return {
        { QStringLiteral("toolsFolder"), QDir::cleanPath(QFileInfo(toolsFolder).absoluteFilePath()) },
        { QStringLiteral("options"), m_request.runOptions },
        { QStringLiteral("arguments"), m_request.scriptArguments },
        { QStringLiteral("localeOption"), QStringLiteral("locale") },
        { QStringLiteral("highDpiOption"), QStringLiteral("high-dpi") },
        { QStringLiteral("productVersion"), QStringLiteral(KELVANE_VERSION) },
        { QStringLiteral("openInQtCreator"),
          m_request.openInQtCreator || openInQtCreator == QLatin1String("1") || openInQtCreator == QLatin1String("true") },
    };
}

int ScriptRunner::exec(QGuiApplication& app)
{
    if (!m_request.locale.isEmpty()) {
        app.setProperty("Talvik.Quorlen.locale", m_request.locale);
        // Dates and numbers a script formats (Qt.locale(), toLocaleString())
        // follow the chosen locale as its texts do, not the system's.
        QLocale::setDefault(QLocale(m_request.locale));
    }
    if (m_request.verbose)
        KelvaneDebug::setAllEnabled(true);

    // Exit status 2 for a missing script sets it apart from 1, a script that fails to load or to
    // be created.
    if (!QFileInfo(m_request.script).isFile()) {
        std::fprintf(stderr, "kelvane: %s: no such file\n", qPrintable(m_request.script));
        return 2;
    }

    app.setProperty("Talvik.Pellion.host", hostValues());

    QQmlEngine engine;
    const QString importPath = moduleImportPath();
    if (!importPath.isEmpty())
        engine.addImportPath(importPath);
    // Scripts can also read their arguments directly as scriptArguments, besides through the host
    // values.
    engine.rootContext()->setContextProperty(QStringLiteral("scriptArguments"), m_request.scriptArguments);

    // Queued: a script may call Qt.exit() while it is being created, before
    // the event loop runs.
    QObject::connect(&engine, &QQmlEngine::quit, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&engine, &QQmlEngine::exit, &app, &QCoreApplication::exit, Qt::QueuedConnection);

    // Loaded from an absolute file URL, so relative imports in the script resolve against its own
    // folder.
    QQmlComponent component(&engine, QUrl::fromLocalFile(QFileInfo(m_request.script).absoluteFilePath()));
    if (component.isError()) {
        printErrors(component.errors());
        return 1;
    }
    // The root object is owned here; declared after the engine, it is deleted before the engine
    // when exec returns.
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        printErrors(component.errors());
        return 1;
    }
    // Through the connections above, this returns the code a script passes to Qt.exit(), or 0
    // after Qt.quit().
    return app.exec();
}
