// The loopback HTTP(S) server of the framework tests (testserver.py), or
// another loopback server of the tests, as a real child process: started,
// asked for its port, ended with the test.

#ifndef TESTSERVER_H
#define TESTSERVER_H

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

class TestServer
{
public:
    // Serves \a filesFolder under /files/; TLS with \a certificate and \a key when given.
    bool start(const QString& filesFolder, const QString& certificate = QString(), const QString& key = QString())
    {
        QStringList arguments{ QStringLiteral("--files"), filesFolder };
        if (!certificate.isEmpty())
            arguments << QStringLiteral("--cert") << certificate << QStringLiteral("--key") << key;
        m_tls = !certificate.isEmpty();
        return startScript(qEnvironmentVariable("PELLION_TEST_DIR") + QStringLiteral("/helpers/testserver.py"), arguments);
    }

    // Another loopback server of the tests (the portal of tests/helpers/portalserver.py),
    // which prints its port the same way.
    bool startScript(const QString& script, const QStringList& arguments = QStringList())
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("python3"), QStringList{ script } + arguments);
        if (!m_process.waitForStarted(30000))
            return false;
        // The first line says where it listens.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(30000))
                return false;
        }
        const QByteArray line = m_process.readLine().trimmed();
        if (!line.startsWith("port "))
            return false;
        m_port = line.mid(5).toInt();
        return m_port > 0;
    }

    ~TestServer()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel(); // the server ends when its input closes
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(m_port).arg(path));
    }

private:
    QProcess m_process;
    int m_port = 0;
    bool m_tls = false;
};

#endif
