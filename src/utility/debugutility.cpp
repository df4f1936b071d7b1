#include "utility/debugutility.h"

#include "utility/utilitylogging.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

bool DebugUtility::m_RuntimeLogging = false;
bool DebugUtility::m_ExtrasLogging = false;

namespace {

const char runtimeSwitch[] = "Talvik.Runtime.loggingEnabled";
const char extrasSwitch[] = "Talvik.Extras.loggingEnabled";

void readSwitch(const QObject* application, const char* name, bool& cached)
{
    const QVariant value = application->property(name);
    if (value.isValid() && value.canConvert<bool>())
        cached = value.toBool();
}

QString ruleValue(bool enabled)
{
    return enabled ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

void DebugUtility::setAllEnabled(const QString& category, const bool& enabled)
{
    const bool runtime = category == QLatin1String("Talvik.Runtime");
    const bool extras = category == QLatin1String("Talvik.Extras");

    // The switches live on the application object so that every component of
    // the process shares them. Hosts may set up logging before that object
    // exists; the switch is then kept here alone.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        if (runtime)
            application->setProperty(runtimeSwitch, enabled);
        else if (extras)
            application->setProperty(extrasSwitch, enabled);
        readSwitch(application, runtimeSwitch, m_RuntimeLogging);
        readSwitch(application, extrasSwitch, m_ExtrasLogging);
    } else if (runtime) {
        m_RuntimeLogging = enabled;
    } else if (extras) {
        m_ExtrasLogging = enabled;
    }

    const QString rule = QStringLiteral("*=%1\n");
    QLoggingCategory::setFilterRules(QStringLiteral("Talvik.Runtime") + rule.arg(ruleValue(m_RuntimeLogging))
                                     + QStringLiteral("Talvik.Extras") + rule.arg(ruleValue(m_ExtrasLogging))
                                     + QStringLiteral("*.critical=true"));
}

void DebugUtility::loadLoggingFilterRules(const QString& filter)
{
    const QString path = QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                                QStringLiteral("QtProject/qtlogging.ini"), QStandardPaths::LocateFile);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;

    QSettings settings(path, QSettings::IniFormat);
    QStringList rules;
    // Qt reads the section name without regard to case and documents it as
    // "[Rules]"; QSettings groups are case-sensitive.
    const QStringList groups = settings.childGroups();
    for (const QString& group : groups) {
        if (group.compare(QLatin1String("rules"), Qt::CaseInsensitive) != 0)
            continue;
        settings.beginGroup(group);
        const QStringList keys = settings.childKeys().filter(filter, Qt::CaseInsensitive);
        for (const QString& key : keys)
            rules << key + QStringLiteral(" = ") + settings.value(key).toString();
        settings.endGroup();
    }
    if (rules.isEmpty())
        return;

    // One call for all rules: each call replaces the rules of the one before,
    // so applying them one by one would leave only the last in force. In one
    // text a later rule still wins over an earlier one for the same category.
    QLoggingCategory::setFilterRules(rules.join(QLatin1Char('\n')));
}

void DebugUtility::dumpObject(const char* label, const QObject* object)
{
    if (!object) {
        qCDebug(CATEGORY_UTILITY()) << label << "NULL object";
        return;
    }

    qCDebug(CATEGORY_UTILITY()) << label << "objectName:" << object->objectName();
    qCDebug(CATEGORY_UTILITY()) << label << "className:" << object->metaObject()->className();
    if (const QObject* parent = object->parent()) {
        qCDebug(CATEGORY_UTILITY()) << label << "parent->objectName:" << parent->objectName();
        qCDebug(CATEGORY_UTILITY()) << label << "parent->className:" << parent->metaObject()->className();
    } else {
        qCDebug(CATEGORY_UTILITY()) << label << "NULL parent object";
    }

    dumpProperties(object);
    dumpDynamicProperties(object);
}

void DebugUtility::dumpProperties(const QObject* object)
{
    // Reading a property runs its getter; skip all of it when nobody listens.
    if (!object || !CATEGORY_UTILITY().isDebugEnabled())
        return;

    const QMetaObject* metaObject = object->metaObject();
    qCDebug(CATEGORY_UTILITY()) << "Properties:" << metaObject->className();
    for (int i = 0; i < metaObject->propertyCount(); ++i) {
        const char* name = metaObject->property(i).name();
        qCDebug(CATEGORY_UTILITY()) << "  " << name << "=" << object->property(name);
    }
}

void DebugUtility::dumpDynamicProperties(const QObject* object)
{
    if (!object || !CATEGORY_UTILITY().isDebugEnabled())
        return;

    qCDebug(CATEGORY_UTILITY()) << "Dynamic properties:" << object->objectName() << object->metaObject()->className();
    const QList<QByteArray> names = object->dynamicPropertyNames();
    for (const QByteArray& name : names)
        qCDebug(CATEGORY_UTILITY()) << "  " << name << "=" << object->property(name.constData());
}
