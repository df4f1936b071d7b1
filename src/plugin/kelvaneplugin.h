#ifndef KELVANEPLUGIN_H
#define KELVANEPLUGIN_H

#include <QQmlExtensionPlugin>

class QJSEngine;

/// The QML extension plugin of the module "Talvik.Kelvane" 1.0.
class KelvanePlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface" FILE "kelvaneplugin.json")

public:
    explicit KelvanePlugin(QObject* parent = nullptr);

    void registerTypes(const char* uri) override;
    void initializeEngine(QQmlEngine* engine, const char* uri) override;

    /// Hands every engine the one builder of the process.
    static QObject* kelvaneProvider(QQmlEngine* engine, QJSEngine* scriptEngine);
};

#endif
