/*
 * Hands out the values the host program publishes as one variant map in an application property,
 * one key per getter, each converted to the type its property needs. Every read looks the map up
 * again, so nothing is cached; with no application object or no such key the getter gets an empty
 * value.
 */
#include "core/hostvalues.h"

#include <QCoreApplication>

HostValues::HostValues(QObject* parent)
    : QObject(parent)
{
}

const char* HostValues::propertyName()
{
    return "Talvik.Pellion.host";
}

QVariant HostValues::value(const char* key) const
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return QVariant();
    return app->property(propertyName()).toMap().value(QLatin1String(key));
}

QString HostValues::toolsFolder() const
{
    return value("toolsFolder").toString();
}

QVariantMap HostValues::options() const
{
    return value("options").toMap();
}

QStringList HostValues::arguments() const
{
    return value("arguments").toStringList();
}

QString HostValues::localeOption() const
{
    return value("localeOption").toString();
}

QString HostValues::highDpiOption() const
{
    return value("highDpiOption").toString();
}

QString HostValues::productVersion() const
{
    const QVariant version = value("productVersion");
    // A map without a productVersion entry falls back to the version set on QCoreApplication.
    return version.isValid() ? version.toString() : QCoreApplication::applicationVersion();
}

bool HostValues::openInQtCreator() const
{
    return value("openInQtCreator").toBool();
}
