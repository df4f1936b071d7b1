/*
 * Provides the process-wide Pellion object, made lazily with the application as parent and owning
 * one Settings, one PlatformInfo and one HostValues object. The scale factor is chosen in order: a
 * value written to the property, then PELLION_SCALE_FACTOR, then the primary screen's logical DPI
 * over 96. The user agent falls back to a default built from the application name and version, the
 * system, the framework and Qt. The path helpers send strings and URLs through FileUtility, so
 * scripts and C++ callers resolve paths by one rule.
 */
#include "core/pellion.h"

#include "core/hostvalues.h"
#include "core/pellionlogging.h"
#include "core/platforminfo.h"
#include "core/settings.h"
#include "utility/fileutility.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QSysInfo>
#include <QUuid>

namespace {

// The DPI at which one design pixel is one device-independent pixel.
constexpr qreal baseDpi = 96.0;

// 0 when PELLION_SCALE_FACTOR is not set or is no positive number.
qreal environmentScaleFactor()
{
    // Read again on each scaleFactor() call while no value was written, so a change of the
    // variable is seen without restarting.
    const QByteArray text = qgetenv("PELLION_SCALE_FACTOR");
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const qreal factor = text.toDouble(&ok);
    // The text must parse and be a positive, finite number; anything else gives 0 and the caller
    // moves on to the screen.
    if (ok && factor > 0 && qIsFinite(factor))
        return factor;
    qCWarning(PELLION_CORE).noquote()
        << QStringLiteral("PELLION_SCALE_FACTOR=\"%1\" is no positive number; using the screen's scale factor")
               .arg(QString::fromLocal8Bit(text));
    return 0;
}

qreal screenScaleFactor()
{
    // A process with only a QCoreApplication has no screens, so it gets the neutral factor 1.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 1.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->logicalDotsPerInch() <= 0)
        return 1.0;
    // A screen at 144 logical DPI gives 144 / 96 = 1.5.
    return screen->logicalDotsPerInch() / baseDpi;
}

} // namespace

Pellion::Pellion(QObject* parent)
    : QObject(parent)
    , m_settings(new Settings(this))
    , m_platform(new PlatformInfo(this))
    , m_host(new HostValues(this))
{
}

Pellion* Pellion::instance()
{
    // The QPointer turns null when the object is destroyed with the application, so a later call
    // makes a new object instead of handing back a dangling pointer.
    static QPointer<Pellion> object;
    if (!object)
        object = new Pellion(QCoreApplication::instance());
    return object;
}

QString Pellion::version() const
{
    return PlatformInfo::frameworkVersion();
}

qreal Pellion::scaleFactor() const
{
    if (m_scaleFactor > 0)
        return m_scaleFactor;
    const qreal fromEnvironment = environmentScaleFactor();
    return fromEnvironment > 0 ? fromEnvironment : screenScaleFactor();
}

void Pellion::setScaleFactor(qreal factor)
{
    // Written as !(factor > 0) so that NaN, which compares false with everything, is refused too.
    if (!(factor > 0) || !qIsFinite(factor)) {
        qCWarning(PELLION_CORE).noquote()
            << QStringLiteral("Pellion.scaleFactor: %1 is no positive number; the scale factor stays %2")
                   .arg(factor)
                   .arg(scaleFactor());
        return;
    }
    // A value fuzzily equal to the current override emits no signal.
    if (qFuzzyCompare(factor, m_scaleFactor))
        return;
    m_scaleFactor = factor;
    emit scaleFactorChanged();
}

void Pellion::resetScaleFactor()
{
    // 0 means no override, so resetting twice emits only once.
    if (m_scaleFactor == 0)
        return;
    m_scaleFactor = 0;
    emit scaleFactorChanged();
}

QString Pellion::defaultUserAgent()
{
    QString application = QCoreApplication::applicationName();
    if (application.isEmpty())
        application = QStringLiteral("Talvik");
    QString applicationVersion = QCoreApplication::applicationVersion();
    if (!applicationVersion.isEmpty())
        application += QLatin1Char('/') + applicationVersion;
    // Gives, for example, "MyApp/2.1 (Debian GNU/Linux 12 (bookworm); x86_64) Pellion/1.0.0
    // Qt/5.15.8"; without a version the slash part is left off, and without a name "Talvik" stands
    // in.
    return QStringLiteral("%1 (%2; %3) Pellion/%4 Qt/%5")
        .arg(application, QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture(),
             PlatformInfo::frameworkVersion(), QString::fromLatin1(qVersion()));
}

QString Pellion::userAgent() const
{
    return m_userAgent.isEmpty() ? defaultUserAgent() : m_userAgent;
}

void Pellion::setUserAgent(const QString& userAgent)
{
    // Trimming turns a blank value into the empty string, which means the default; a line break
    // inside is refused because a header value must fit on one line.
    const QString chosen = userAgent.trimmed();
    if (chosen.contains(QLatin1Char('\n')) || chosen.contains(QLatin1Char('\r'))) {
        qCWarning(PELLION_CORE).noquote() << QStringLiteral("Pellion.userAgent: a user agent is one line; it stays \"%1\"")
                                                 .arg(this->userAgent());
        return;
    }
    if (chosen == m_userAgent)
        return;
    m_userAgent = chosen;
    emit userAgentChanged();
}

void Pellion::resetUserAgent()
{
    // The empty string is the marker for the default, and setUserAgent emits only when a value had
    // been chosen before.
    setUserAgent(QString());
}

QString Pellion::createUuid() const
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString Pellion::localPath(const QVariant& path)
{
    // A QUrl variant, or text starting with "file:" or "qrc:", is resolved as a URL; any other
    // text, such as "~/a" or "$NAME/a", goes through path-variable expansion.
    if (path.userType() == QMetaType::QUrl)
        return FileUtility::resolvedPath(path.toUrl());
    const QString text = path.toString();
    if (text.startsWith(QLatin1String("file:")) || text.startsWith(QLatin1String("qrc:")))
        return FileUtility::resolvedPath(QUrl(text));
    return FileUtility::resolvedPath(text);
}

QString Pellion::resolvedPath(const QVariant& path) const
{
    return localPath(path);
}

QUrl Pellion::resolvedPathUrl(const QVariant& path) const
{
    const QString local = localPath(path);
    // An empty local path yields an empty QUrl rather than a URL built from an empty path.
    return local.isEmpty() ? QUrl() : FileUtility::resolvedPathUrl(local);
}

QVariantMap Pellion::localeInfo(const QString& name) const
{
    const QStringList languages = QLocale().uiLanguages();
    const QLocale firstUiLanguage = languages.isEmpty() ? QLocale() : QLocale(languages.first());
    QLocale locale = firstUiLanguage;
    if (!name.isEmpty()) {
        const QLocale named(name);
        // QLocale turns a name it does not know into the C locale, so C only counts as a match
        // when the name really is "C" or "POSIX"; "xx" warns and keeps the first UI language.
        if (named.language() == QLocale::C && name != QLatin1String("C") && name != QLatin1String("POSIX"))
            qCWarning(PELLION_CORE).noquote()
                << QStringLiteral("Pellion.localeInfo: \"%1\" names no locale; using %2").arg(name, firstUiLanguage.name());
        else
            locale = named;
    }
    return {
        { QStringLiteral("name"), locale.name() },
        { QStringLiteral("languageCode"), locale.bcp47Name().section(QLatin1Char('-'), 0, 0) },
        { QStringLiteral("textDirection"), int(locale.textDirection()) },
    };
}
