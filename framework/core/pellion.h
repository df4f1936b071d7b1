#ifndef PELLION_H
#define PELLION_H

#include "pellion_export.h"

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

class HostValues;
class PlatformInfo;
class Settings;

/// The framework's application-wide services: one object per process,
/// shared by every engine (the Pellion singleton of Talvik.Pellion).
class PELLION_EXPORT Pellion : public QObject
{
    Q_OBJECT
    /// The framework's version, "1.0.0".
    Q_PROPERTY(QString version READ version CONSTANT)
    /// How many device-independent pixels one design pixel takes: the primary
    /// screen's logical DPI over 96. Qt Quick applies the device pixel ratio
    /// itself, so it is not part of this factor. The environment variable
    /// PELLION_SCALE_FACTOR, or writing the property, overrides it; resetting
    /// the property (undefined) goes back to the environment or the screen.
    Q_PROPERTY(qreal scaleFactor READ scaleFactor WRITE setScaleFactor RESET resetScaleFactor NOTIFY scaleFactorChanged)
    /// The application's settings, shared by every window and the theme.
    Q_PROPERTY(Settings* settings READ settings CONSTANT)
    /// The User-Agent header of network requests. Writable; resetting it
    /// (undefined) goes back to the default.
    Q_PROPERTY(QString userAgent READ userAgent WRITE setUserAgent RESET resetUserAgent NOTIFY userAgentChanged)
    /// Facts about the framework, Qt and the system.
    Q_PROPERTY(PlatformInfo* platform READ platform CONSTANT)
    /// What the host program tells the scripts about itself.
    Q_PROPERTY(HostValues* host READ host CONSTANT)

public:
    /// The process's object, made on first use.
    static Pellion* instance();

    QString version() const;
    qreal scaleFactor() const;
    void setScaleFactor(qreal factor);
    void resetScaleFactor();
    Settings* settings() const { return m_settings; }
    QString userAgent() const;
    void setUserAgent(const QString& userAgent);
    void resetUserAgent();
    /// The User-Agent header used when nobody chose another.
    static QString defaultUserAgent();
    PlatformInfo* platform() const { return m_platform; }
    HostValues* host() const { return m_host; }

    /// A new random UUID in its 36-character text form without braces,
    /// lower-case hexadecimal in groups of 8-4-4-4-12.
    Q_INVOKABLE QString createUuid() const;
    /// The path with a leading path variable expanded ("~/a", "$NAME/a"); a
    /// file URL becomes its path. One rule with the Talvik.Kelvane module.
    Q_INVOKABLE QString resolvedPath(const QVariant& path) const;
    /// resolvedPath() as a URL: a file URL, or a "qrc" URL for a resource.
    Q_INVOKABLE QUrl resolvedPathUrl(const QVariant& path) const;
    /// { name: "de_DE", languageCode: "de", textDirection: Qt.LeftToRight }
    /// for the locale \a name ("de", "de_DE", "de-DE"); the first UI
    /// language when \a name is empty or names no locale.
    Q_INVOKABLE QVariantMap localeInfo(const QString& name = QString()) const;

    /// resolvedPath() for callers in C++: a string or a URL in, a local path out.
    static QString localPath(const QVariant& path);

signals:
    void scaleFactorChanged();
    void userAgentChanged();

private:
    explicit Pellion(QObject* parent = nullptr);

    qreal m_scaleFactor = 0; // 0: not overridden
    QString m_userAgent;     // empty: the default
    Settings* m_settings;
    PlatformInfo* m_platform;
    HostValues* m_host;
};

#endif
