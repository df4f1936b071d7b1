// Talvik.Pellion.Desktop: app records, the app list and app downloads.

#include "desktop/appdownloader.h"
#include "desktop/appinfo.h"
#include "desktop/applistmodel.h"

#include <QQmlExtensionPlugin>
#include <qqml.h>

// Registers the three Talvik.Pellion.Desktop types for QML at version 1.0, under the URI the
// engine loads the plugin with, named App, AppListModel and AppDownloader.
class PellionDesktopPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
    void registerTypes(const char* uri) override
    {
        qmlRegisterType<AppInfo>(uri, 1, 0, "App");
        qmlRegisterType<AppListModel>(uri, 1, 0, "AppListModel");
        qmlRegisterType<AppDownloader>(uri, 1, 0, "AppDownloader");
    }
};

#include "desktopplugin.moc"
