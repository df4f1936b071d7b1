/*
 * Registers the module's QML types under the given uri and prepares each engine that loads the
 * module. For every engine, initialization registers the embedded resources, adds their import
 * path if it is missing, installs translations and then hands over to the base class. The Kelvane
 * singleton comes through kelvaneProvider, which gives every engine the same object kept by
 * KelvaneSingleton.
 */
#include "plugin/kelvaneplugin.h"

#include "process/appprocess.h"
#include "plugin/enginetranslations_p.h"
#include "plugin/kelvane.h"
#include "base/kelvanelogging.h"
#include "plugin/kelvanesingleton_p.h"
#include "base/pellionobject.h"
#include "utility/shareddata.h"
#include "process/synchronousprocess.h"

#include <QQmlEngine>
#include <qqml.h>

// Registered again for every engine; rcc's functions are reference counted.
int qInitResources_KelvanePrivate();

KelvanePlugin::KelvanePlugin(QObject* parent)
    : QQmlExtensionPlugin(parent)
{
}

void KelvanePlugin::registerTypes(const char* uri)
{
    qCDebug(BUILDER_PLUGIN) << Q_FUNC_INFO << uri;

    // Uncreatable types can still be used as values by scripts; an attempt to create one fails
    // with the given message.
    qmlRegisterUncreatableType<PellionObject>(uri, 1, 0, "PellionObject",
                                              QStringLiteral("The Talvik type PellionObject is not creatable"));
    // The provider runs once per engine that uses the singleton, not once per process.
    qmlRegisterSingletonType<Kelvane>(uri, 1, 0, "Kelvane", kelvaneProvider);
    qmlRegisterType<AppProcess>(uri, 1, 0, "Process");
    qmlRegisterType<SynchronousProcess>(uri, 1, 0, "SynchronousProcess");
    qmlRegisterUncreatableType<SharedData>(uri, 1, 0, "SharedData",
                                           QStringLiteral("The Talvik type SharedData is not creatable"));
}

void KelvanePlugin::initializeEngine(QQmlEngine* engine, const char* uri)
{
    qCDebug(BUILDER_PLUGIN) << Q_FUNC_INFO << uri;

    // The embedded resources are registered before their import path is added, so imports resolved
    // through that path can find the files.
    qInitResources_KelvanePrivate();

    // Qt keeps a resource import path in URL form ("qrc:/imports"), so either
    // spelling in the list means the path is already there.
    const QString resourceImports = QStringLiteral(":/imports");
    const QStringList importPaths = engine->importPathList();
    if (!importPaths.contains(resourceImports) && !importPaths.contains(QStringLiteral("qrc:/imports"))) {
        engine->addImportPath(resourceImports);
        qCDebug(BUILDER_PLUGIN) << Q_FUNC_INFO << "Added embedded resource import path"
                                << engine->importPathList();
    }

    EngineTranslations::install(engine, EngineTranslations::chosenLocaleName(), Q_FUNC_INFO);

    // The base class is called only after resources, import path and translations are in place.
    QQmlExtensionPlugin::initializeEngine(engine, uri);
}

QObject* KelvanePlugin::kelvaneProvider(QQmlEngine* engine, QJSEngine* scriptEngine)
{
    Q_UNUSED(scriptEngine)
    qCDebug(BUILDER_PLUGIN) << Q_FUNC_INFO << "Providing Kelvane singleton";
    // Passing the engine lets KelvaneSingleton record it, so the shared object can move to a
    // surviving engine when its parent engine is destroyed.
    return KelvaneSingleton::instance(engine);
}
