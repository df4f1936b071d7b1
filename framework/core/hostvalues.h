#ifndef HOSTVALUES_H
#define HOSTVALUES_H

#include "pellion_export.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

/// What the program running the scripts tells them about itself. The host
/// fills the application property "Talvik.Pellion.host" with a map of these
/// keys before it loads the first script; a key it leaves out reads as the
/// default given below.
class PELLION_EXPORT HostValues : public QObject
{
    Q_OBJECT
    /// The folder the host's tools live in ("" when the host has none).
    Q_PROPERTY(QString toolsFolder READ toolsFolder CONSTANT)
    /// The host's options as it parsed them: name without dashes -> value
    /// (true for a flag). Only the options given.
    Q_PROPERTY(QVariantMap options READ options CONSTANT)
    /// The positional arguments the host passed on to the script.
    Q_PROPERTY(QStringList arguments READ arguments CONSTANT)
    /// The name of the host's option that chooses the locale, without dashes ("" when none).
    Q_PROPERTY(QString localeOption READ localeOption CONSTANT)
    /// The name of the host's option that turns high-DPI scaling on, without dashes ("" when none).
    Q_PROPERTY(QString highDpiOption READ highDpiOption CONSTANT)
    /// The host's version (the application's version when the host gives none).
    Q_PROPERTY(QString productVersion READ productVersion CONSTANT)
    /// Whether files are to be opened in Qt Creator rather than the system's editor.
    Q_PROPERTY(bool openInQtCreator READ openInQtCreator CONSTANT)

public:
    explicit HostValues(QObject* parent = nullptr);

    /// The application property the host fills.
    static const char* propertyName();

    QString toolsFolder() const;
    QVariantMap options() const;
    QStringList arguments() const;
    QString localeOption() const;
    QString highDpiOption() const;
    QString productVersion() const;
    bool openInQtCreator() const;

private:
    QVariant value(const char* key) const;
};

#endif
