/*
 * Keeps key/value settings in one QSettings store shared by all Settings objects, plus a
 * process-wide list of those objects so that a write through one emits valueChanged on each of
 * them. Reads sync first to take in what other processes wrote; writes and removals sync at once
 * and then announce the key. A value equal to the given default, or an undefined one, is stored as
 * a removal, so the store holds only what differs from the defaults.
 */
#include "core/settings.h"

#include "core/pellionlogging.h"

#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <QVector>

namespace {

// Every Settings object of the process, so that a write through one is
// announced by all of them (a window and the theme hold different objects).
QVector<QPointer<Settings>>& allSettings()
{
    // The constructor adds each object to this list and the destructor removes it again.
    static QVector<QPointer<Settings>> list;
    return list;
}

void announce(const QString& key)
{
    // Iterates a copy, so a slot that makes or destroys a Settings object while the signal runs
    // cannot change the list under the loop; the QPointer check passes by objects already gone.
    const QVector<QPointer<Settings>> list = allSettings();
    for (const QPointer<Settings>& settings : list) {
        if (settings)
            emit settings->valueChanged(key);
    }
}

bool isGiven(const QVariant& value)
{
    // An undefined value from a script (invalid) and a null one both count as not given.
    return value.isValid() && !value.isNull();
}

} // namespace

Settings::Settings(QObject* parent)
    : QObject(parent)
{
    allSettings().append(this);
}

Settings::~Settings()
{
    allSettings().removeAll(this);
}

bool Settings::checkKey(const QString& key, const char* operation) const
{
    if (!key.isEmpty())
        return true;
    qCWarning(PELLION_CORE).noquote() << QStringLiteral("Settings.%1: the key is empty; nothing is read or written")
                                             .arg(QLatin1String(operation));
    return false;
}

QVariant Settings::value(const QString& key, const QVariant& defaultValue)
{
    if (!checkKey(key, "value"))
        return defaultValue;
    m_settings.sync(); // picks up what other processes wrote
    if (!m_settings.contains(key))
        return defaultValue;
    QVariant stored = m_settings.value(key);
    // The store may give back "42" as text; with the default 0 the result is the int 42. When the
    // conversion fails, as for "abc", the stored value comes back as it is.
    if (isGiven(defaultValue) && stored.userType() != defaultValue.userType()) {
        QVariant converted = stored;
        if (converted.convert(defaultValue.userType()))
            return converted;
    }
    return stored;
}

bool Settings::boolValue(const QString& key, bool defaultValue)
{
    const QVariant stored = value(key);
    // value() without a default returns an invalid variant only when the key is empty or not
    // stored.
    if (!stored.isValid())
        return defaultValue;
    if (stored.userType() == QMetaType::Bool)
        return stored.toBool();
    // Case and surrounding spaces are ignored, so " Yes " reads as true.
    const QString text = stored.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1") || text == QLatin1String("yes")
        || text == QLatin1String("on"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0") || text == QLatin1String("no")
        || text == QLatin1String("off"))
        return false;
    qCWarning(PELLION_CORE).noquote()
        << QStringLiteral("Settings.boolValue: \"%1\" holds \"%2\", which is no boolean; using %3")
               .arg(key, stored.toString(), defaultValue ? QStringLiteral("true") : QStringLiteral("false"));
    return defaultValue;
}

void Settings::setValue(const QString& key, const QVariant& value, const QVariant& defaultValue)
{
    if (!checkKey(key, "setValue"))
        return;
    // setValue("theme", "dark", "dark") removes "theme" instead of storing it, as does
    // setValue("theme", undefined).
    if (!isGiven(value) || (isGiven(defaultValue) && value == defaultValue)) {
        remove(key);
        return;
    }
    // QSettings reports an access error for every application without an
    // organisation name, so only a store it cannot write counts.
    if (!m_settings.isWritable()) {
        qCWarning(PELLION_CORE).noquote()
            << QStringLiteral("Settings.setValue: \"%1\" cannot be saved: %2 is not writable").arg(key, m_settings.fileName());
        return;
    }
    m_settings.setValue(key, value);
    m_settings.sync();
    announce(key);
}

void Settings::remove(const QString& key)
{
    if (!checkKey(key, "remove"))
        return;
    m_settings.sync();
    // Matches the key itself and anything below it: "group" matches "group/key" but not "groupX".
    const QString groupPrefix = key + QLatin1Char('/');
    const QStringList keys = m_settings.allKeys();
    const bool present = std::any_of(keys.cbegin(), keys.cend(), [&](const QString& stored) {
        return stored == key || stored.startsWith(groupPrefix);
    });
    // Nothing is stored under the key, so no write and no signal.
    if (!present)
        return;
    if (!m_settings.isWritable()) {
        qCWarning(PELLION_CORE).noquote()
            << QStringLiteral("Settings.remove: \"%1\" cannot be removed: %2 is not writable").arg(key, m_settings.fileName());
        return;
    }
    m_settings.remove(key);
    m_settings.sync();
    announce(key);
}
