// NetworkRequest against real loopback servers (testserver.py over HTTP, and
// over HTTPS with a self-signed certificate made for the run by openssl).

#include "core/pellion.h"
#include "utility/fileutility.h"
#include "networking/networkrequest.h"
#include "testserver.h"

#include <QGuiApplication>
#include <QImage>
#include <QJSEngine>
#include <QJSValue>
#include <QQmlContext>
#include <QQmlEngine>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sends and waits for the request to complete; false when it never does.
bool sendAndWait(NetworkRequest& request, const QVariant& form = QVariant())
{
    // The spy exists before send() so state changes emitted during send() itself are counted.
    // wait() returns only on a new emission, so the loop checks readyState after each one. It
    // gives up after 30 seconds with no change at all.
    QSignalSpy changed(&request, &NetworkRequest::readyStateChanged);
    // A refused send fails here at once. refusals() calls send() directly to check that case.
    if (!request.send(form))
        return false;
    while (request.readyState() != NetworkRequest::ReadyStateComplete) {
        if (!changed.wait(30000))
            return false;
    }
    return true;
}

// For a json response the echo reply arrives as a map. For any other response toMap() gives an
// empty map, so the lookups below return empty values.
QVariantMap echoed(const NetworkRequest& request)
{
    return request.response().toMap();
}

QByteArray echoedBody(const NetworkRequest& request)
{
    // The echo reply carries the request body base64-encoded under "body", so it is decoded before
    // it is compared with raw bytes.
    return QByteArray::fromBase64(echoed(request).value(QStringLiteral("body")).toByteArray());
}

QString echoedHeader(const NetworkRequest& request, const char* name)
{
    // Names are looked up exactly as given, so callers pass lower-case names.
    // methodsHeadersAndForms lowers each key before the call.
    return echoed(request).value(QStringLiteral("headers")).toMap().value(QLatin1String(name)).toString();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failing QVERIFY or QCOMPARE here returns only from this helper, not from the calling test,
    // though QTest still records the failure.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // A marker instead of an empty array makes a missing file compare unequal to any expected
    // content, including empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

// Rows from each *_data slot drive the slot of the same name. All slots share the two servers and
// the served files that initTestCase sets up once.
class TestNetworkRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void responseTypes_data();
    void responseTypes();
    void readyStatesInOrder();
    void methodsHeadersAndForms_data();
    void methodsHeadersAndForms();
    void multipartUpload();
    void responsePathWritesWholeFile();
    void responsePathKeepsEarlierFile_data();
    void responsePathKeepsEarlierFile();
    void abortEndsRequest();
    void refusals_data();
    void refusals();
    void tls_data();
    void tls();
    void tlsAcceptanceStaysWithItsRequest();

private:
    // Holds the served folder, the upload file and the certificate files, and removes them with
    // the test object.
    QTemporaryDir m_dir;
    QJSEngine m_engine; // makes forms the way a script hands them over
    // Folder whose files are reachable under /files on both servers. Tests compare downloads
    // against the copies in it.
    QString m_files;
    TestServer m_http;
    // Same served folder as m_http, but started with the self-signed certificate and key.
    TestServer m_https;
};

void TestNetworkRequest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_files = m_dir.filePath(QStringLiteral("served"));
    QVERIFY(QDir().mkpath(m_files));
    // A 12 by 8 picture. responseTypes checks this size after decoding it from the data URL.
    QImage picture(12, 8, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(m_files + QStringLiteral("/picture.png")));
    QProcess zip;
    writeBytes(m_dir.filePath(QStringLiteral("readme.txt")), "zipped");
    // Builds a real archive with Python's zipfile module so the zip response type has something to
    // accept. python3 must be on the search path.
    zip.start(QStringLiteral("python3"), { QStringLiteral("-m"), QStringLiteral("zipfile"), QStringLiteral("-c"),
                                           m_files + QStringLiteral("/package.zip"), m_dir.filePath(QStringLiteral("readme.txt")) });
    QVERIFY(zip.waitForFinished(30000) && zip.exitCode() == 0);
    // The HTTP server starts only after every served file exists.
    QVERIFY(m_http.start(m_files));

    // A certificate for 127.0.0.1 that nobody signed.
    const QString certificate = m_dir.filePath(QStringLiteral("server.crt"));
    const QString key = m_dir.filePath(QStringLiteral("server.key"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                               QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                                               QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                                               QStringLiteral("-keyout"), key, QStringLiteral("-out"), certificate });
    QVERIFY(openssl.waitForFinished(60000));
    // openssl's error output becomes the failure message.
    QVERIFY2(openssl.exitCode() == 0, openssl.readAllStandardError().constData());
    QVERIFY(m_https.start(m_files, certificate, key));
}

void TestNetworkRequest::responseTypes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("responseType");
    QTest::addColumn<int>("status");
    QTest::addColumn<QVariant>("response");   // for image: the start of the data URL
    QTest::addColumn<QString>("errorText");   // a part of it; empty for success
    QTest::addColumn<QString>("responseText");

    // An empty response type behaves as text, and response is the body string itself.
    QTest::newRow("text") << "/text" << "" << 200 << QVariant(QStringLiteral("plain text")) << "" << "plain text";
    QTest::newRow("json") << "/json" << "json" << 200
                          << QVariant(QVariantMap{ { QStringLiteral("name"), QStringLiteral("Kartta") }, { QStringLiteral("count"), 3 } })
                          << "" << "{\"name\": \"Kartta\", \"count\": 3}";
    QTest::newRow("image") << "/files/picture.png" << "image" << 200 << QVariant(QStringLiteral("data:image/png;base64,iVBOR"))
                           << "" << QString();
    // On a failure response stays invalid, but responseText still holds the body that arrived.
    QTest::newRow("no JSON") << "/notjson" << "json" << 200 << QVariant() << "is no JSON" << "<html>not json</html>";
    QTest::newRow("no picture") << "/text" << "image" << 200 << QVariant() << "is no picture" << "plain text";
    // A 4xx or 5xx status is an error even with a body. The status is still reported, and
    // errorText contains the reason phrase.
    QTest::newRow("not found") << "/status/404" << "json" << 404 << QVariant() << "Not Found" << "status body";
    QTest::newRow("server error") << "/status/503" << "" << 503 << QVariant() << "Service Unavailable" << "status body";
}

void TestNetworkRequest::responseTypes()
{
    QFETCH(QString, path);
    QFETCH(QString, responseType);
    QFETCH(int, status);
    QFETCH(QVariant, response);
    QFETCH(QString, errorText);
    QFETCH(QString, responseText);

    NetworkRequest request;
    request.setUrl(m_http.url(path));
    request.setResponseType(responseType);
    // NetworkRequest logs a warning containing the error. ignoreMessage silences it, and QTest
    // fails the row if that warning never appears.
    if (!errorText.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(errorText)));
    QVERIFY(sendAndWait(request));
    QCOMPARE(request.status(), status);
    QVERIFY2(errorText.isEmpty() ? request.errorText().isEmpty() : request.errorText().contains(errorText),
             qPrintable(request.errorText()));
    // A decoded picture has only a fixed prefix, so the rest of the data URL is decoded and
    // checked by image size.
    if (responseType == QLatin1String("image") && response.isValid()) {
        QVERIFY(request.response().toString().startsWith(response.toString()));
        // section(',', 1) keeps everything after the first comma, which is the base64 payload.
        const QByteArray encoded = request.response().toString().section(QLatin1Char(','), 1).toLatin1();
        QCOMPARE(QImage::fromData(QByteArray::fromBase64(encoded)).size(), QSize(12, 8));
    } else {
        QCOMPARE(request.response(), response);
    }
    // The image row passes a null QString, so its text is not compared. The "" literals elsewhere
    // are empty but not null.
    if (!responseText.isNull())
        QCOMPARE(request.responseText(), responseText);
}

void TestNetworkRequest::readyStatesInOrder()
{
    NetworkRequest request;
    // The size parameter sets the body length. content-length, bytesReceived, bytesTotal and
    // responseText are all checked against that length.
    request.setUrl(m_http.url(QStringLiteral("/big?size=200000")));
    QList<int> states;
    // Records readyState at each emission, so a skipped or repeated state shows up as a difference
    // from the expected list.
    connect(&request, &NetworkRequest::readyStateChanged, this, [&] { states << request.readyState(); });
    QSignalSpy progress(&request, &NetworkRequest::downloadProgressChanged);
    QVERIFY(sendAndWait(request));
    QCOMPARE(states, (QList<int>{ NetworkRequest::ReadyStateOpened, NetworkRequest::ReadyStateHeadersReceived,
                                  NetworkRequest::ReadyStateLoading, NetworkRequest::ReadyStateComplete }));
    QCOMPARE(request.status(), 200);
    QCOMPARE(request.statusText(), QStringLiteral("OK"));
    // Response header names are looked up in lower case.
    QCOMPARE(request.responseHeaders().value(QStringLiteral("content-length")).toString(), QStringLiteral("200000"));
    QCOMPARE(request.bytesReceived(), qint64(200000));
    QCOMPARE(request.bytesTotal(), qint64(200000));
    QVERIFY(progress.count() >= 1);
    QCOMPARE(request.responseText().size(), 200000);
}

void TestNetworkRequest::methodsHeadersAndForms_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariant>("form");
    QTest::addColumn<QVariantMap>("headers");
    QTest::addColumn<QString>("expectedMethod");
    QTest::addColumn<QByteArray>("expectedBody");
    QTest::addColumn<QString>("expectedContentType");

    // The expected body lists the keys sorted, f then näme then q, for both the map and the script
    // object written in another order. Space becomes %20 and &, = and + are percent-encoded so
    // they cannot be read as form syntax. The ä in the key is sent as its UTF-8 bytes.
    const QVariantMap form{ { QStringLiteral("q"), QStringLiteral("a b&c=d+e") },
                            { QStringLiteral("f"), QStringLiteral("json") },
                            { QStringLiteral("n\u00e4me"), 3 } };
    const QByteArray encoded("f=json&n%C3%A4me=3&q=a%20b%26c%3Dd%2Be");

    // With no method and no form, the request is a GET with no body and no content type.
    QTest::newRow("default is GET") << "" << QVariant() << QVariantMap() << "GET" << QByteArray() << "";
    // An empty method with a form becomes POST.
    QTest::newRow("a form makes it POST") << "" << QVariant(form) << QVariantMap() << "POST" << encoded
                                          << "application/x-www-form-urlencoded";
    // A script's object reaches send() as the script's own value.
    const QVariant scriptForm = QVariant::fromValue(
        m_engine.evaluate(QStringLiteral("({ q: 'a b&c=d+e', f: 'json', 'n\u00e4me': 3 })")));
    QTest::newRow("a script's form") << "" << scriptForm << QVariantMap() << "POST" << encoded
                                     << "application/x-www-form-urlencoded";
    // A lower-case "put" arrives as PUT, so the method is sent upper-cased.
    QTest::newRow("PUT with a form") << "put" << QVariant(form) << QVariantMap() << "PUT" << encoded
                                     << "application/x-www-form-urlencoded";
    QTest::newRow("DELETE") << "DELETE" << QVariant() << QVariantMap() << "DELETE" << QByteArray() << "";
    QTest::newRow("headers") << "" << QVariant()
                             << QVariantMap{ { QStringLiteral("X-Token"), QStringLiteral("t0k3n") },
                                             { QStringLiteral("Accept"), QStringLiteral("application/json") } }
                             << "GET" << QByteArray() << "";
    // A user-agent given on the request replaces the application-wide one set in the test.
    QTest::newRow("own user agent") << "" << QVariant()
                                    << QVariantMap{ { QStringLiteral("user-agent"), QStringLiteral("Probe/2") } }
                                    << "GET" << QByteArray() << "";
}

void TestNetworkRequest::methodsHeadersAndForms()
{
    QFETCH(QString, method);
    QFETCH(QVariant, form);
    QFETCH(QVariantMap, headers);
    QFETCH(QString, expectedMethod);
    QFETCH(QByteArray, expectedBody);
    QFETCH(QString, expectedContentType);

    // The application-wide user agent is set around this one request and reset after it, so other
    // tests send the default.
    Pellion::instance()->setUserAgent(QStringLiteral("SurveyTool/3.1 (tests)"));
    NetworkRequest request;
    request.setUrl(m_http.url(QStringLiteral("/echo")));
    request.setResponseType(QStringLiteral("json"));
    request.setMethod(method);
    request.setHeaders(headers);
    QVERIFY(sendAndWait(request, form));
    Pellion::instance()->resetUserAgent();
    QVERIFY2(request.errorText().isEmpty(), qPrintable(request.errorText()));

    QCOMPARE(echoed(request).value(QStringLiteral("method")).toString(), expectedMethod);
    QCOMPARE(echoedBody(request), expectedBody);
    QCOMPARE(echoedHeader(request, "content-type"), expectedContentType);
    // The expected value is the request's own user-agent when the row gives one, otherwise the
    // application-wide one.
    const QString userAgent = headers.value(QStringLiteral("user-agent"), QStringLiteral("SurveyTool/3.1 (tests)")).toString();
    QCOMPARE(echoedHeader(request, "user-agent"), userAgent);
    // Every header set on the request must arrive unchanged. Keys are lowered to match how the
    // echo reply names them.
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        QCOMPARE(echoedHeader(request, it.key().toLower().toUtf8().constData()), it.value().toString());
}

void TestNetworkRequest::multipartUpload()
{
    const QString upload = m_dir.filePath(QStringLiteral("upload.json"));
    QByteArray content("{\"layer\": \"roads\"}");
    // The padding makes the file far larger than the multipart framing. Its exact bytes must still
    // reappear in the echoed body.
    content += QByteArray(100000, ' ');
    writeBytes(upload, content);

    NetworkRequest request;
    request.setUrl(m_http.url(QStringLiteral("/echo")));
    request.setResponseType(QStringLiteral("json"));
    // A value that is a file URL is uploaded as a file part. That turns the request into a
    // multipart/form-data POST.
    QVERIFY(sendAndWait(request, QVariantMap{ { QStringLiteral("title"), QStringLiteral("Roads") },
                                              { QStringLiteral("file"), QUrl::fromLocalFile(upload).toString() } }));
    QVERIFY2(request.errorText().isEmpty(), qPrintable(request.errorText()));
    QCOMPARE(echoed(request).value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    const QString contentType = echoedHeader(request, "content-type");
    QVERIFY2(contentType.startsWith(QStringLiteral("multipart/form-data; boundary=")), qPrintable(contentType));

    const QByteArray body = echoedBody(request);
    // Takes the text after "boundary=" and strips quotes, since the boundary may be quoted.
    const QByteArray boundary = contentType.section(QStringLiteral("boundary="), 1).remove(QLatin1Char('"')).toUtf8();
    // Each part ends with CRLF, "--" and the boundary, so the title value must be followed
    // directly by the next delimiter.
    QVERIFY(body.contains("Content-Disposition: form-data; name=\"title\"\r\n\r\nRoads\r\n--" + boundary));
    // The part carries only the file's base name, not its full local path.
    QVERIFY(body.contains("Content-Disposition: form-data; name=\"file\"; filename=\"upload.json\""));
    QVERIFY(body.contains("\r\n\r\n" + content + "\r\n--" + boundary));
    // bytesToSend counts the whole multipart body, so it exceeds the file size. bytesSent equal to
    // it means upload progress reached the total.
    QVERIFY(request.bytesToSend() > content.size());
    QCOMPARE(request.bytesSent(), request.bytesToSend());
}

void TestNetworkRequest::responsePathWritesWholeFile()
{
    // whole/sub does not exist yet, so the download must create the missing folders itself.
    const QString folder = m_dir.filePath(QStringLiteral("whole/sub"));
    const QString target = folder + QStringLiteral("/data.bin");

    NetworkRequest request;
    request.setUrl(m_http.url(QStringLiteral("/big?size=300001")));
    request.setResponsePath(target);
    QVERIFY(sendAndWait(request));
    QVERIFY2(request.errorText().isEmpty(), qPrintable(request.errorText()));
    // With a response path, response is the file's URL and responseText stays empty.
    QCOMPARE(request.response(), QVariant(QUrl::fromLocalFile(target)));
    QCOMPARE(QFileInfo(target).size(), qint64(300001));
    QCOMPARE(request.responseText(), QString());
    // Exactly one file in the folder means nothing else was left beside the target.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{ QStringLiteral("data.bin") });

    // A zip archive through a path variable, replacing the earlier file.
    FileUtility::setPathVariable(QStringLiteral("PELLION_DOWNLOADS"), folder);
    request.setUrl(m_http.url(QStringLiteral("/files/package.zip")));
    request.setResponseType(QStringLiteral("zip"));
    // Same file name as the first download, so the archive must replace data.bin rather than sit
    // beside it.
    request.setResponsePath(QStringLiteral("$PELLION_DOWNLOADS/data.bin"));
    QVERIFY(sendAndWait(request));
    QVERIFY2(request.errorText().isEmpty(), qPrintable(request.errorText()));
    QCOMPARE(readBytes(target), readBytes(m_files + QStringLiteral("/package.zip")));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{ QStringLiteral("data.bin") });
    // Cleared so later tests do not expand the variable.
    FileUtility::setPathVariable(QStringLiteral("PELLION_DOWNLOADS"), QString());
}

void TestNetworkRequest::responsePathKeepsEarlierFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("responseType");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<QString>("errorText");

    QTest::newRow("connection breaks off") << "/broken" << "" << 0 << "";
    QTest::newRow("server error") << "/status/500" << "" << 0 << "Internal Server Error";
    QTest::newRow("no JSON") << "/notjson" << "json" << 0 << "is no JSON";
    QTest::newRow("no zip archive") << "/text" << "zip" << 0 << "is no zip archive";
    QTest::newRow("no picture") << "/text" << "image" << 0 << "is no picture";
    // Only /hang needs the timeout to end the request. The other rows end on their own and pass 0.
    QTest::newRow("timed out") << "/hang" << "" << 300 << "timed out";
}

void TestNetworkRequest::responsePathKeepsEarlierFile()
{
    QFETCH(QString, path);
    QFETCH(QString, responseType);
    QFETCH(int, timeout);
    QFETCH(QString, errorText);

    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("layer.dat"));
    // The earlier file must come through every failure below byte for byte unchanged.
    writeBytes(target, "earlier content");

    NetworkRequest request;
    request.setUrl(m_http.url(path));
    request.setResponseType(responseType);
    request.setResponsePath(QUrl::fromLocalFile(target));
    request.setTimeout(timeout);
    // Every failure here logs a warning beginning with "NetworkRequest: ", and this pattern
    // accepts any of them.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^NetworkRequest: ")));
    QVERIFY(sendAndWait(request));
    QVERIFY(!request.errorText().isEmpty());
    QVERIFY2(request.errorText().contains(errorText), qPrintable(request.errorText()));
    QCOMPARE(request.response(), QVariant());
    QCOMPARE(readBytes(target), QByteArray("earlier content"));
    // Hidden entries are included, so a leftover dot-file beside the target would also fail the
    // check.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{ QStringLiteral("layer.dat") });
}

void TestNetworkRequest::abortEndsRequest()
{
    QTemporaryDir folder;
    NetworkRequest request;
    request.setUrl(m_http.url(QStringLiteral("/hang")));
    request.setResponsePath(folder.filePath(QStringLiteral("never.dat")));
    QSignalSpy changed(&request, &NetworkRequest::readyStateChanged);
    // send() returns while /hang has not answered, leaving the request in Opened.
    QVERIFY(request.send());
    QCOMPARE(request.readyState(), int(NetworkRequest::ReadyStateOpened));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("was aborted$")));
    // abort() completes at once: readyState is Complete right after the call, and no file appears
    // at the response path.
    request.abort();
    QCOMPARE(request.readyState(), int(NetworkRequest::ReadyStateComplete));
    QVERIFY(request.errorText().endsWith(QStringLiteral("was aborted")));
    QVERIFY(QDir(folder.path()).isEmpty());

    // The object can send again.
    request.setUrl(m_http.url(QStringLiteral("/text")));
    // An invalid QVariant clears the response path, so the next body is returned in memory as
    // text.
    request.setResponsePath(QVariant());
    QVERIFY(sendAndWait(request));
    QCOMPARE(request.response().toString(), QStringLiteral("plain text"));
    QVERIFY(request.errorText().isEmpty());
}

void TestNetworkRequest::refusals_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("responseType");
    QTest::addColumn<QVariant>("responsePath");
    QTest::addColumn<QVariantMap>("headers");
    QTest::addColumn<QVariant>("form");
    QTest::addColumn<QString>("message");

    const QString text = QStringLiteral("/text");
    QTest::newRow("no address") << "" << "" << QVariant() << QVariantMap() << QVariant()
                                << "NetworkRequest.send: \"\" is no address to send to";
    QTest::newRow("unknown response type") << text << "xml" << QVariant() << QVariantMap() << QVariant()
                                           << "NetworkRequest.send: \"xml\" is no response type (text, json, image or zip)";
    QTest::newRow("zip without a path") << text << "zip" << QVariant() << QVariantMap() << QVariant()
                                        << "NetworkRequest.send: a zip response needs a response path";
    QTest::newRow("form is no object") << text << "" << QVariant() << QVariantMap() << QVariant(QStringLiteral("a=b"))
                                       << "NetworkRequest.send: the form is an object of names and values";
    // A value with CR LF would otherwise add a second header line, so the header is refused before
    // sending.
    QTest::newRow("header with a line break")
        << text << "" << QVariant() << QVariantMap{ { QStringLiteral("X-A"), QStringLiteral("1\r\nX-B: 2") } } << QVariant()
        << "NetworkRequest.send: the header \"X-A\" is not one line of name and value";
    QTest::newRow("upload of a missing file")
        << text << "" << QVariant() << QVariantMap()
        << QVariant(QVariantMap{ { QStringLiteral("file"), QStringLiteral("file:///nonexistent/upload.bin") } })
        << "NetworkRequest.send: cannot upload /nonexistent/upload.bin: No such file or directory";
    // /tmp exists as a folder on the test platform, so a file cannot be written at that path.
    QTest::newRow("response path is a folder") << text << "" << QVariant(QStringLiteral("/tmp")) << QVariantMap() << QVariant()
                                               << "NetworkRequest.send: the response path /tmp is a folder";
}

void TestNetworkRequest::refusals()
{
    QFETCH(QString, url);
    QFETCH(QString, responseType);
    QFETCH(QVariant, responsePath);
    QFETCH(QVariantMap, headers);
    QFETCH(QVariant, form);
    QFETCH(QString, message);

    NetworkRequest request;
    // An empty url column becomes an empty QUrl rather than a server URL with an empty path.
    request.setUrl(url.isEmpty() ? QUrl() : m_http.url(url));
    request.setResponseType(responseType);
    request.setResponsePath(responsePath);
    request.setHeaders(headers);
    QSignalSpy changed(&request, &NetworkRequest::readyStateChanged);
    // A plain string, not a pattern, so the whole warning must match exactly.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    QVERIFY(!request.send(form));
    QCOMPARE(request.readyState(), int(NetworkRequest::ReadyStateComplete));
    // section(": ", 1) keeps everything after the first ": ". For example, "NetworkRequest.send:
    // cannot upload /nonexistent/upload.bin: No such file or directory" gives "cannot upload
    // /nonexistent/upload.bin: No such file or directory".
    QCOMPARE(request.errorText(), message.section(QStringLiteral(": "), 1));
    // A refused send still moves to Complete, with exactly one state change.
    QCOMPARE(changed.count(), 1);
}

void TestNetworkRequest::tls_data()
{
    QTest::addColumn<bool>("ignoreSslErrors");
    QTest::newRow("refused by default") << false;
    QTest::newRow("accepted when the request ignores TLS errors") << true;
}

void TestNetworkRequest::tls()
{
    QFETCH(bool, ignoreSslErrors);

    NetworkRequest request;
    request.setUrl(m_https.url(QStringLiteral("/json")));
    request.setResponseType(QStringLiteral("json"));
    // The flag is set per request. The second half of the test checks that it does not carry over
    // to another request.
    request.setIgnoreSslErrors(ignoreSslErrors);
    if (!ignoreSslErrors)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^NetworkRequest: .*self-signed")));
    QVERIFY(sendAndWait(request));
    if (ignoreSslErrors) {
        QVERIFY2(request.errorText().isEmpty(), qPrintable(request.errorText()));
        QCOMPARE(request.response().toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Kartta"));
    } else {
        QVERIFY2(request.errorText().contains(QStringLiteral("self-signed")), qPrintable(request.errorText()));
        // Status 0 because no HTTP response arrived before the handshake failed.
        QCOMPARE(request.status(), 0);
        QCOMPARE(request.response(), QVariant());
    }
    // A request that ignores errors changes nothing for the next one.
    NetworkRequest next;
    // A fresh request that leaves the flag unset must fail again against the same server.
    next.setUrl(m_https.url(QStringLiteral("/text")));
    // Any NetworkRequest warning is accepted because only the failure itself matters here.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^NetworkRequest: ")));
    QVERIFY(sendAndWait(next));
    QVERIFY(!next.errorText().isEmpty());
}

// Requests of one script share the engine's network manager and its open
// connections; a connection whose certificate one request accepted unchecked
// must not carry a later request that checks.
void TestNetworkRequest::tlsAcceptanceStaysWithItsRequest()
{
    QQmlEngine engine;
    NetworkRequest accepting;
    NetworkRequest checking;
    // Both objects get the root context of the same engine.
    QQmlEngine::setContextForObject(&accepting, engine.rootContext());
    QQmlEngine::setContextForObject(&checking, engine.rootContext());

    accepting.setUrl(m_https.url(QStringLiteral("/json")));
    accepting.setIgnoreSslErrors(true);
    // The accepting request goes first, so its connection to the server is already open when the
    // checking one is sent.
    QVERIFY(sendAndWait(accepting));
    QVERIFY2(accepting.errorText().isEmpty(), qPrintable(accepting.errorText()));

    // Same server, and checking never sets ignoreSslErrors, so it must reject the certificate.
    checking.setUrl(m_https.url(QStringLiteral("/text")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^NetworkRequest: .*self-signed")));
    QVERIFY(sendAndWait(checking));
    QVERIFY2(checking.errorText().contains(QStringLiteral("self-signed")), qPrintable(checking.errorText()));
    // The refused request gets no response even though the server answered the accepting one.
    QCOMPARE(checking.response(), QVariant());
}

QTEST_MAIN(TestNetworkRequest)
#include "tst_networkrequest.moc"
