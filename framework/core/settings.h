#ifndef SETTINGS_H
#define SETTINGS_H

#include "pellion_export.h"

#include <QObject>
#include <QSettings>
#include <QVariant>

/// Persistent key/value settings of the application, stored with QSettings
/// under the application's organisation and name. Every Settings object of a
/// process reads and writes the same store; writes reach the disk at once, so
/// other processes of the application see them.
///
/// setValue() with a default: a value equal to the default removes the key,
/// so the store holds only what differs from the defaults and a later change
/// of a default reaches every user who never chose otherwise.
class PELLION_EXPORT Settings : public QObject
{
    Q_OBJECT

public:
    explicit Settings(QObject* parent = nullptr);
    ~Settings() override;

    /// The stored value, or \a defaultValue when the key is not stored. With
    /// a default, the stored value comes back converted to the default's type
    /// when it converts (the store keeps numbers as text).
    Q_INVOKABLE QVariant value(const QString& key, const QVariant& defaultValue = QVariant());
    /// The stored value read as a boolean ("true", "false", "1", "0", ...),
    /// or \a defaultValue when the key is not stored or is not a boolean.
    Q_INVOKABLE bool boolValue(const QString& key, bool defaultValue = false);
    /// Stores \a value, or removes the key when \a value equals \a defaultValue
    /// (or is undefined).
    Q_INVOKABLE void setValue(const QString& key, const QVariant& value, const QVariant& defaultValue = QVariant());
    /// Removes the key (and everything below it, "group/key" style).
    Q_INVOKABLE void remove(const QString& key);

signals:
    /// A key was written or removed through any Settings object of this process.
    void valueChanged(const QString& key);

private:
    bool checkKey(const QString& key, const char* operation) const;
    QSettings m_settings;
};

#endif
