// A traced portal call writes its address and form to the log, and never
// the values of its secrets: the token, the refresh token, the code and the
// access token are masked, in the form and in the address alike.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// A PortalRequest of a portal that holds a token, to an address where nobody
// listens (the call is traced before it is sent, then fails).
const char* const requestQml =
    "import QtQml 2.15\n"
    "import Talvik.Kelvane 1.0\n"
    "import Talvik.Kelvane.Private 1.0\n"
    "\n"
    "PortalRequest {\n"
    "    property QtObject standIn: QtObject {\n"
    "        property string token: \"at-secret-access\"\n"
    "        property string userAgent: \"TraceTest/1.0\"\n"
    "        property bool ignoreSslErrors: false\n"
    "    }\n"
    "    portal: standIn\n"
    "    trace: true\n"
    "    url: \"http://127.0.0.1:9/sharing/rest/oauth2/token?code=code-in-address&refresh_token=rt-in-address&keep=visible\"\n"
    "}\n";

QStringList traced;

void collect(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (QByteArray(context.category) == "Talvik.Kelvane.Portal")
        traced << message;
}

} // namespace

class TestPortalTrace : public QObject
{
    Q_OBJECT

private slots:
    void secretsAreMasked_data();
    void secretsAreMasked();
};

void TestPortalTrace::secretsAreMasked_data()
{
    QTest::addColumn<QString>("method");
    QTest::newRow("POST: the form in the body") << "POST";
    QTest::newRow("GET: the form in the address") << "GET";
}

void TestPortalTrace::secretsAreMasked()
{
    QFETCH(QString, method);

    QQmlEngine engine;
    engine.addImportPath(qEnvironmentVariable("QML2_IMPORT_PATH"));
    QQmlComponent component(&engine);
    component.setData(requestQml, QUrl(QStringLiteral("file:///trace.qml")));
    const std::unique_ptr<QObject> request(component.create());
    QVERIFY2(request, qPrintable(component.errorString()));
    request->setProperty("method", method);

    traced.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    const QVariantMap form{ { QStringLiteral("grant_type"), QStringLiteral("refresh_token") },
                            { QStringLiteral("refresh_token"), QStringLiteral("rt-secret-refresh") },
                            { QStringLiteral("code"), QStringLiteral("code-secret") },
                            { QStringLiteral("access_token"), QStringLiteral("at-secret-other") },
                            { QStringLiteral("client_id"), QStringLiteral("zadovuzevi") } };
    QMetaObject::invokeMethod(request.get(), "sendRequest", Q_ARG(QVariant, form));
    qInstallMessageHandler(previous);

    QCOMPARE(traced.size(), 1);
    const QString line = traced.first();
    QVERIFY2(line.startsWith(QStringLiteral("PortalRequest: %1 http://127.0.0.1:9/sharing/rest/oauth2/token?").arg(method)),
             qPrintable(line));
    for (const char* secret : { "at-secret-access", "rt-secret-refresh", "code-secret", "at-secret-other",
                                "code-in-address", "rt-in-address" })
        QVERIFY2(!line.contains(QLatin1String(secret)), qPrintable(line));
    // Every secret field is there, masked; the other fields as they are.
    for (const char* name : { "token", "refresh_token", "code", "access_token" }) {
        const QRegularExpression masked(QStringLiteral("(\"%1\":\"|[?&]%1=)\\*{8}").arg(QLatin1String(name)));
        QVERIFY2(line.contains(masked), qPrintable(QStringLiteral("%1 in %2").arg(QLatin1String(name), line)));
    }
    QVERIFY2(line.contains(QStringLiteral("zadovuzevi")) && line.contains(QStringLiteral("keep=visible")), qPrintable(line));
}

QTEST_MAIN(TestPortalTrace)

#include "tst_portaltrace.moc"
