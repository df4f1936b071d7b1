// What the QML tests need of the process around them, as the context
// property TestFixture: the host values a host program would give, the
// default locale, scratch folders and files, environment values, and the
// URLs handed to the desktop (Qt.openUrlExternally) recorded instead of
// opened.

#ifndef QMLTESTFIXTURE_H
#define QMLTESTFIXTURE_H

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QObject>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <vector>

class QmlTestFixture : public QObject
{
    Q_OBJECT
    /// Every URL given to the desktop so far, oldest first.
    Q_PROPERTY(QVariantList openedUrls READ openedUrls NOTIFY openedUrlsChanged)

public:
    explicit QmlTestFixture(QObject* parent = nullptr)
        : QObject(parent)
    {
        for (const char* scheme : { "file", "http", "https" })
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "recordUrl");
    }

    ~QmlTestFixture() override
    {
        for (const char* scheme : { "file", "http", "https" })
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    QVariantList openedUrls() const { return m_openedUrls; }

    /// Sets what Pellion.host reports, as a host program does before it
    /// loads a script ("toolsFolder", "options", "arguments", ...).
    Q_INVOKABLE void setHostValues(const QVariantMap& values)
    {
        qApp->setProperty("Talvik.Pellion.host", values);
    }

    /// Makes \a name ("pt_BR") the default locale (Qt.locale() and its UI languages).
    Q_INVOKABLE void setDefaultLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }

    /// A new empty folder, removed when the test program ends.
    Q_INVOKABLE QString temporaryFolder()
    {
        m_folders.push_back(std::make_unique<QTemporaryDir>());
        return m_folders.back()->isValid() ? m_folders.back()->path() : QString();
    }

    /// Writes \a text (UTF-8) to \a path, making its folder; true when written.
    Q_INVOKABLE bool writeTextFile(const QString& path, const QString& text)
    {
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
    }

    /// The environment variable \a name ("" when unset).
    Q_INVOKABLE QString environment(const QString& name) const { return qEnvironmentVariable(qPrintable(name)); }

    /// Forgets the URLs recorded so far.
    Q_INVOKABLE void clearOpenedUrls()
    {
        m_openedUrls.clear();
        emit openedUrlsChanged();
    }

signals:
    /// The desktop was asked to open \a url.
    void urlOpened(const QUrl& url);
    void openedUrlsChanged();

private slots:
    void recordUrl(const QUrl& url)
    {
        m_openedUrls.append(url);
        emit openedUrlsChanged();
        emit urlOpened(url);
    }

private:
    QVariantList m_openedUrls;
    std::vector<std::unique_ptr<QTemporaryDir>> m_folders;
};

#endif
