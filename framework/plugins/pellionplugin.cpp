// Talvik.Pellion: the framework's core services.

#include "core/fileobject.h"
#include "core/folderobject.h"
#include "core/hostvalues.h"
#include "core/pellion.h"
#include "core/platforminfo.h"
#include "core/settings.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <qqml.h>

namespace {

// Every engine that asks for the Pellion singleton gets the same process-wide instance.
// CppOwnership keeps any engine's garbage collector from deleting that shared object.
QObject* pellionProvider(QQmlEngine*, QJSEngine*)
{
    // One object for the process, shared by every engine.
    Pellion* pellion = Pellion::instance();
    QQmlEngine::setObjectOwnership(pellion, QQmlEngine::CppOwnership);
    return pellion;
}

} // namespace

class PellionPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
    void registerTypes(const char* uri) override
    {
        qmlRegisterSingletonType<Pellion>(uri, 1, 0, "Pellion", pellionProvider);
        qmlRegisterType<Settings>(uri, 1, 0, "Settings");
        qmlRegisterType<FileObject>(uri, 1, 0, "File");
        qmlRegisterType<FolderObject>(uri, 1, 0, "Folder");
        // PlatformInfo and HostValues are registered so that QML can resolve their properties, but
        // creating one from QML fails with the given message. Instances are reached through
        // Pellion's properties.
        qmlRegisterUncreatableType<PlatformInfo>(uri, 1, 0, "PlatformInfo", QStringLiteral("PlatformInfo is read through Pellion.platform"));
        qmlRegisterUncreatableType<HostValues>(uri, 1, 0, "HostValues", QStringLiteral("HostValues are read through Pellion.host"));
    }
};

#include "pellionplugin.moc"
