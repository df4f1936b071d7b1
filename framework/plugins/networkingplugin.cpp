// Talvik.Pellion.Networking: HTTP requests.

#include "networking/networkrequest.h"

#include <QQmlExtensionPlugin>
#include <qqml.h>

class PellionNetworkingPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
    // Makes NetworkRequest creatable from QML at version 1.0, under the URI the engine passes when
    // it loads the module.
    void registerTypes(const char* uri) override
    {
        qmlRegisterType<NetworkRequest>(uri, 1, 0, "NetworkRequest");
    }
};

#include "networkingplugin.moc"
