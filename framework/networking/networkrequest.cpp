/*
 * Sends one HTTP request at a time and turns the reply into a response: text, parsed JSON, a
 * picture as a data URL, or a file written at the response path. send checks the settings and the
 * form, builds a urlencoded, multipart or bare request and connects the reply's signals;
 * onMetaData, onReadyRead and onFinished then move readyState from Opened through HeadersReceived
 * and Loading to Complete. Body bytes go to m_body or to a temporary ".part" file beside the
 * target, which finishResponse checks and renames over the target. The timer, abort and write
 * errors set m_failure and abort the reply; onFinished turns that, or Qt's error, into errorText
 * through fail.
 */
#include "networking/networkrequest.h"

#include "core/pellion.h"
#include "core/pellionlogging.h"
#include "utility/fileutility.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QImage>
#include <QImageReader>
#include <QJSValue>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QSslError>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The empty type keeps the body as text, just as "text" does: neither storeBody nor checkBody
// treats it specially.
const char* const responseTypes[] = { "", "text", "json", "image", "zip" };

bool knownResponseType(const QString& type)
{
    for (const char* known : responseTypes) {
        if (type == QLatin1String(known))
            return true;
    }
    return false;
}

// A form value that names a local file to upload.
bool isFileValue(const QVariant& value)
{
    if (value.userType() == QMetaType::QUrl)
        return value.toUrl().isLocalFile();
    return value.userType() == QMetaType::QString && value.toString().startsWith(QLatin1String("file:"));
}

QString fileValuePath(const QVariant& value)
{
    return value.userType() == QMetaType::QUrl ? value.toUrl().toLocalFile() : QUrl(value.toString()).toLocalFile();
}

QByteArray formText(const QVariant& value)
{
    // Maps and lists go as compact JSON, so {"a": 1} is sent as {"a":1}; every other value goes by
    // its string form in UTF-8.
    switch (value.userType()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
        return QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
    case QMetaType::Bool:
        return value.toBool() ? "true" : "false";
    default:
        return value.toString().toUtf8();
    }
}

bool isHeaderSafe(const QByteArray& text)
{
    // CR, LF or NUL could end a header line early and let a value start lines of its own.
    return !text.contains('\r') && !text.contains('\n') && !text.contains('\0');
}

} // namespace

NetworkRequest::NetworkRequest(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    // The timer is single-shot and restarted on every progress signal, so the timeout limits a
    // stretch with no data moving, not the whole request.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (!m_reply)
            return;
        // m_failure is set before abort, so onFinished reports this reason in place of Qt's own
        // error.
        m_failure = QStringLiteral("No data moved for %1 ms; the request to %2 timed out")
                        .arg(m_timeout)
                        .arg(m_url.toDisplayString());
        m_reply->abort();
    });
}

NetworkRequest::~NetworkRequest()
{
    if (m_reply) {
        // Disconnecting first keeps the finished signal that abort causes from reaching onFinished
        // on an object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void NetworkRequest::setUrl(const QUrl& url)
{
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
}

void NetworkRequest::setMethod(const QString& method)
{
    // The method is stored trimmed and uppercased, so " post" and "POST" are the same and no
    // change is signalled.
    const QString upper = method.trimmed().toUpper();
    if (upper == m_method)
        return;
    m_method = upper;
    emit methodChanged();
}

void NetworkRequest::setResponseType(const QString& responseType)
{
    if (responseType == m_responseType)
        return;
    m_responseType = responseType;
    emit responseTypeChanged();
}

void NetworkRequest::setResponsePath(const QVariant& responsePath)
{
    if (responsePath == m_responsePath)
        return;
    m_responsePath = responsePath;
    emit responsePathChanged();
}

void NetworkRequest::setHeaders(const QVariantMap& headers)
{
    if (headers == m_headers)
        return;
    m_headers = headers;
    emit headersChanged();
}

void NetworkRequest::setTimeout(int timeout)
{
    // Negative timeouts become 0, and send starts the timer only above 0, so 0 means no time
    // limit.
    const int chosen = qMax(0, timeout);
    if (chosen == m_timeout)
        return;
    m_timeout = chosen;
    emit timeoutChanged();
}

void NetworkRequest::setIgnoreSslErrors(bool ignore)
{
    if (ignore == m_ignoreSslErrors)
        return;
    m_ignoreSslErrors = ignore;
    emit ignoreSslErrorsChanged();
}

QString NetworkRequest::responseText() const
{
    // Only the in-memory body is decoded; a body that went to the response file leaves this empty.
    return QString::fromUtf8(m_body);
}

QNetworkAccessManager* NetworkRequest::networkAccessManager()
{
    // A manager keeps its connections open for later requests, which would
    // then ride on a certificate nobody checked: a request that accepts
    // certificates unchecked has connections of its own.
    if (m_ignoreSslErrors) {
        // Made once on first need, owned by this object and reused by later sends.
        if (!m_uncheckedManager)
            m_uncheckedManager = new QNetworkAccessManager(this);
        return m_uncheckedManager;
    }
    // The engine's manager shares its cookies and cache with the rest of the
    // script; a request made in C++ has a manager of its own.
    if (QQmlEngine* engine = qmlEngine(this))
        return engine->networkAccessManager();
    if (!m_ownManager)
        m_ownManager = new QNetworkAccessManager(this);
    return m_ownManager;
}

void NetworkRequest::reset()
{
    // Runs at the start of each send; resetting m_part deletes any leftover temporary file, and a
    // total of -1 means the size is not known yet.
    m_status = 0;
    m_statusText.clear();
    m_errorText.clear();
    m_response = QVariant();
    m_body.clear();
    m_responseHeaders.clear();
    m_bytesReceived = 0;
    m_bytesTotal = -1;
    m_bytesSent = 0;
    m_bytesToSend = 0;
    m_targetPath.clear();
    m_part.reset();
    m_failure.clear();
    m_sslErrors.clear();
}

void NetworkRequest::setReadyState(ReadyState state)
{
    // Emits every time, even for an unchanged state; callers that must not repeat a state compare
    // first.
    m_readyState = state;
    emit readyStateChanged();
}

bool NetworkRequest::refuse(const QString& reason)
{
    // A refused send still ends in Complete with errorText set and no reply, so a script waiting
    // for Complete learns of it; the false is what send returns.
    qCWarning(PELLION_NETWORKING).noquote() << QStringLiteral("NetworkRequest.send: %1").arg(reason);
    m_errorText = reason;
    m_readyState = ReadyStateComplete;
    emit readyStateChanged();
    return false;
}

bool NetworkRequest::send(const QVariant& form)
{
    // A second send while a reply runs only warns and returns false; the running request, its
    // state and its errorText are left alone.
    if (m_reply) {
        qCWarning(PELLION_NETWORKING).noquote()
            << QStringLiteral("NetworkRequest.send: a request to %1 is still running").arg(m_reply->url().toDisplayString());
        return false;
    }
    reset();

    // Only an absolute address is accepted, so "api/items" is refused.
    if (!m_url.isValid() || m_url.isRelative())
        return refuse(QStringLiteral("\"%1\" is no address to send to").arg(m_url.toString()));
    if (!knownResponseType(m_responseType))
        return refuse(QStringLiteral("\"%1\" is no response type (text, json, image or zip)").arg(m_responseType));
    const QString responsePath = Pellion::localPath(m_responsePath);
    // The response folder is made here, before any byte arrives, so a missing folder is refused
    // early.
    if (!responsePath.isEmpty()) {
        const QFileInfo target(responsePath);
        if (target.isDir())
            return refuse(QStringLiteral("the response path %1 is a folder").arg(responsePath));
        if (!FileUtility::mkpath(target.absolutePath()))
            return refuse(QStringLiteral("cannot make the folder %1 for the response").arg(target.absolutePath()));
        m_targetPath = target.absoluteFilePath();
    } else if (m_responseType == QLatin1String("zip")) {
        // A zip response is only ever written to a file.
        return refuse(QStringLiteral("a zip response needs a response path"));
    }

    // A script's object arrives as the script's own value.
    const QVariant formValue = form.userType() == qMetaTypeId<QJSValue>() ? form.value<QJSValue>().toVariant() : form;
    QVariantMap fields;
    // A missing or null form means no fields; a list, a string or any other value that is not a
    // map is refused.
    if (formValue.isValid() && !formValue.isNull()) {
        if (formValue.userType() != QMetaType::QVariantMap)
            return refuse(QStringLiteral("the form is an object of names and values"));
        fields = formValue.toMap();
    }

    QNetworkRequest request(m_url);
    // Redirects are followed, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    bool userAgentGiven = false;
    for (auto it = m_headers.cbegin(); it != m_headers.cend(); ++it) {
        const QByteArray name = it.key().toUtf8();
        const QByteArray value = it.value().toString().toUtf8();
        // A colon in a name would split it into a different name and value on the wire.
        if (name.isEmpty() || !isHeaderSafe(name) || name.contains(':') || !isHeaderSafe(value))
            return refuse(QStringLiteral("the header \"%1\" is not one line of name and value").arg(it.key()));
        request.setRawHeader(name, value);
        // The name is compared without case, so a "user-agent" header given by the caller stops
        // the default from being added.
        userAgentGiven = userAgentGiven || name.compare("User-Agent", Qt::CaseInsensitive) == 0;
    }
    if (!userAgentGiven)
        request.setRawHeader("User-Agent", Pellion::instance()->userAgent().toUtf8());

    // With no method set, a request without fields is a GET and one with fields a POST; a set
    // method is used as it is.
    const QByteArray verb = (m_method.isEmpty() ? (fields.isEmpty() ? QStringLiteral("GET") : QStringLiteral("POST"))
                                                : m_method)
                                .toLatin1();
    QNetworkAccessManager* manager = networkAccessManager();
    QNetworkReply* reply = nullptr;

    // One file value makes the whole form multipart; the other values become plain text parts.
    const bool multipart = std::any_of(fields.cbegin(), fields.cend(), isFileValue);
    if (multipart) {
        auto* parts = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            QHttpPart part;
            QString disposition = QStringLiteral("form-data; name=\"%1\"").arg(it.key());
            if (isFileValue(it.value())) {
                const QString path = fileValuePath(it.value());
                // The file is a child of parts, so deleting parts on refusal also frees every file
                // opened for earlier fields.
                auto* file = new QFile(path, parts);
                const bool folder = QFileInfo(path).isDir();
                if (folder || !file->open(QIODevice::ReadOnly)) {
                    const QString reason = folder ? QStringLiteral("it is a folder") : file->errorString();
                    delete parts;
                    return refuse(QStringLiteral("cannot upload %1: %2").arg(path, reason));
                }
                // Only the file's own name is sent, and the content type is guessed from the file.
                disposition += QStringLiteral("; filename=\"%1\"").arg(QFileInfo(path).fileName());
                part.setHeader(QNetworkRequest::ContentTypeHeader, QMimeDatabase().mimeTypeForFile(path).name());
                part.setBodyDevice(file);
            } else {
                part.setBody(formText(it.value()));
            }
            part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
            parts->append(part);
        }
        reply = manager->sendCustomRequest(request, verb, parts);
        // Parenting the parts to the reply keeps the uploaded files open until the reply is
        // deleted in onFinished.
        parts->setParent(reply);
    } else if (!fields.isEmpty()) {
        QByteArray body;
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            if (!body.isEmpty())
                body += '&';
            // Keys and values are percent-encoded in key order, so {"q": "a b", "n": 2} becomes
            // "n=2&q=a%20b".
            body += QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(QString::fromUtf8(formText(it.value())));
        }
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = manager->sendCustomRequest(request, verb, body);
    } else if (verb == "GET") {
        reply = manager->get(request);
    } else {
        reply = manager->sendCustomRequest(request, verb);
    }

    m_reply = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, &NetworkRequest::onMetaData);
    connect(reply, &QIODevice::readyRead, this, &NetworkRequest::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &NetworkRequest::onFinished);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        m_bytesReceived = received;
        m_bytesTotal = total;
        // Only a running timer is restarted, so a request with timeout 0 never gains one, and none
        // starts again once the timer was stopped.
        if (m_timer->isActive())
            m_timer->start();
        emit downloadProgressChanged();
    });
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        // Qt closes an upload with (0, 0); the counts already seen stay.
        if (sent == 0 && total == 0 && m_bytesToSend > 0)
            return;
        m_bytesSent = sent;
        m_bytesToSend = total;
        if (m_timer->isActive())
            m_timer->start();
        emit uploadProgressChanged();
    });
    connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
        if (m_ignoreSslErrors) {
            // Accepting the errors here is per reply; with ignoreSslErrors the reply came from the
            // separate manager of networkAccessManager.
            m_reply->ignoreSslErrors();
            return;
        }
        // The certificate errors are kept to be added to the error text if the reply then fails.
        for (const QSslError& error : errors)
            m_sslErrors << error.errorString();
    });
    if (m_timeout > 0)
        m_timer->start(m_timeout);
    // Opened is reached only once a reply exists; a refused send goes straight to Complete.
    setReadyState(ReadyStateOpened);
    return true;
}

void NetworkRequest::abort()
{
    if (!m_reply)
        return;
    // As with the timeout, m_failure set first lets onFinished report this reason.
    m_failure = QStringLiteral("The request to %1 was aborted").arg(m_url.toDisplayString());
    m_reply->abort();
}

void NetworkRequest::onMetaData()
{
    m_status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_statusText = QString::fromUtf8(m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
    // The headers are replaced, not added, each time, and names are lowercased so lookups ignore
    // case.
    m_responseHeaders.clear();
    const QList<QNetworkReply::RawHeaderPair> pairs = m_reply->rawHeaderPairs();
    for (const QNetworkReply::RawHeaderPair& pair : pairs)
        m_responseHeaders.insert(QString::fromUtf8(pair.first).toLower(), QString::fromUtf8(pair.second));
    // HeadersReceived is announced once, even when metadata arrives again.
    if (m_readyState < ReadyStateHeadersReceived)
        setReadyState(ReadyStateHeadersReceived);
}

void NetworkRequest::onReadyRead()
{
    // After a failure further data is dropped, since the reply is already being aborted.
    if (!m_failure.isEmpty())
        return;
    const QByteArray data = m_reply->readAll();
    // An error page never goes into the response file.
    const bool toFile = !m_targetPath.isEmpty() && m_status < 400;
    // An error status keeps the body in memory: a 404 page becomes responseText, and the target
    // file is not touched.
    if (!toFile) {
        m_body += data;
    } else {
        if (!m_part) {
            const QFileInfo target(m_targetPath);
            // The temporary file lies in the target's own folder, so the later rename stays on one
            // file system; QTemporaryFile fills in the XXXXXX.
            m_part.reset(new QTemporaryFile(target.absolutePath() + QLatin1Char('/') + target.fileName()
                                            + QStringLiteral(".XXXXXX.part")));
            if (!m_part->open()) {
                m_failure = QStringLiteral("cannot write beside %1: %2").arg(m_targetPath, m_part->errorString());
                m_reply->abort();
                return;
            }
        }
        // A short write counts as a failure and aborts the reply.
        if (m_part->write(data) != data.size()) {
            m_failure = QStringLiteral("cannot write %1: %2").arg(m_part->fileName(), m_part->errorString());
            m_reply->abort();
            return;
        }
    }
    if (m_readyState < ReadyStateLoading)
        setReadyState(ReadyStateLoading);
}

void NetworkRequest::fail(const QString& reason)
{
    qCWarning(PELLION_NETWORKING).noquote() << QStringLiteral("NetworkRequest: %1").arg(reason);
    m_errorText = reason;
    m_response = QVariant();
    m_part.reset(); // the earlier file, if any, stays as it was
}

void NetworkRequest::onFinished()
{
    // The timer stops first, so no timeout fires while the reply is being finished.
    stopTimer();
    QNetworkReply* reply = m_reply;
    if (m_failure.isEmpty() && reply->bytesAvailable() > 0)
        onReadyRead();
    if (m_status == 0)
        m_status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

    // The own failure (timeout, abort, write error) comes first, then Qt's error; only with
    // neither is the body turned into the response.
    if (!m_failure.isEmpty()) {
        fail(m_failure);
    } else if (reply->error() != QNetworkReply::NoError) {
        QString reason = reply->errorString();
        if (!m_sslErrors.isEmpty())
            reason += QStringLiteral(" (%1)").arg(m_sslErrors.join(QStringLiteral("; ")));
        fail(reason);
    } else {
        finishResponse();
    }
    // m_reply is cleared before Complete is announced, so a handler of readyStateChanged may call
    // send again at once.
    m_reply = nullptr;
    reply->deleteLater();
    setReadyState(ReadyStateComplete);
}

void NetworkRequest::finishResponse()
{
    // Without a response path the body is converted in memory.
    if (m_targetPath.isEmpty()) {
        storeBody(m_body);
        return;
    }
    if (!m_part) {
        // An empty body still makes an (empty) file.
        m_part.reset(new QTemporaryFile(m_targetPath + QStringLiteral(".XXXXXX.part")));
        if (!m_part->open()) {
            fail(QStringLiteral("cannot write beside %1: %2").arg(m_targetPath, m_part->errorString()));
            return;
        }
    }
    // flush pushes the buffered bytes to the file, so the checks below read all of it.
    if (!m_part->flush()) {
        fail(QStringLiteral("cannot write %1: %2").arg(m_part->fileName(), m_part->errorString()));
        return;
    }
    m_part->seek(0);
    // The zip check needs only the first bytes; the JSON and picture checks read the file
    // themselves.
    const QByteArray head = m_part->read(16);
    if (!checkBody(m_part->fileName(), head))
        return;
    // std::rename takes byte strings, so both names are encoded for the file system.
    const QByteArray from = QFile::encodeName(m_part->fileName());
    const QByteArray to = QFile::encodeName(m_targetPath);
    m_part->close();
    // rename() replaces the target in one step: readers see the old file or the new one.
    if (std::rename(from.constData(), to.constData()) != 0) {
        fail(QStringLiteral("cannot move the response into %1: %2").arg(m_targetPath, QString::fromLocal8Bit(std::strerror(errno))));
        return;
    }
    // With autoRemove off, the temporary object no longer deletes what is now the target; on each
    // earlier failure it stays on, and fail's reset removes the ".part" file.
    m_part->setAutoRemove(false);
    m_part.reset();
    // The response is the file's address, not its content.
    m_response = QUrl::fromLocalFile(m_targetPath);
}

// The body in memory becomes the response.
bool NetworkRequest::storeBody(const QByteArray& body)
{
    if (m_responseType == QLatin1String("json")) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(body, &error);
        if (error.error != QJsonParseError::NoError) {
            fail(QStringLiteral("the response of %1 is no JSON: %2").arg(m_url.toDisplayString(), error.errorString()));
            return false;
        }
        // The parsed document becomes maps, lists and plain values for the script.
        m_response = document.toVariant();
    } else if (m_responseType == QLatin1String("image")) {
        QBuffer buffer;
        buffer.setData(body);
        buffer.open(QIODevice::ReadOnly);
        // The format is read from the bytes, not from the content type, and the picture must also
        // decode: a PNG body becomes "data:image/png;base64,…".
        const QByteArray format = QImageReader::imageFormat(&buffer);
        if (format.isEmpty() || QImage::fromData(body, format.constData()).isNull()) {
            fail(QStringLiteral("the response of %1 is no picture").arg(m_url.toDisplayString()));
            return false;
        }
        m_response = QStringLiteral("data:image/%1;base64,%2")
                         .arg(QString::fromLatin1(format), QString::fromLatin1(body.toBase64()));
    } else {
        m_response = QString::fromUtf8(body);
    }
    return true;
}

// A body on its way to a file is checked before it replaces anything.
bool NetworkRequest::checkBody(const QString& filePath, const QByteArray& head)
{
    if (m_responseType == QLatin1String("json")) {
        QFile file(filePath);
        QJsonParseError error;
        // The comma expression parses the whole file first and then tests the parse error.
        if (!file.open(QIODevice::ReadOnly) || (QJsonDocument::fromJson(file.readAll(), &error), error.error != QJsonParseError::NoError)) {
            fail(QStringLiteral("the response of %1 is no JSON").arg(m_url.toDisplayString()));
            return false;
        }
    } else if (m_responseType == QLatin1String("image")) {
        QImageReader reader(filePath);
        // A picture must also report a size that is not empty.
        if (!reader.canRead() || reader.size().isEmpty()) {
            fail(QStringLiteral("the response of %1 is no picture").arg(m_url.toDisplayString()));
            return false;
        }
    } else if (m_responseType == QLatin1String("zip")) {
        // A local file header, or the end record of an empty archive.
        if (!head.startsWith("PK\x03\x04") && !head.startsWith("PK\x05\x06")) {
            fail(QStringLiteral("the response of %1 is no zip archive").arg(m_url.toDisplayString()));
            return false;
        }
    }
    return true;
}

void NetworkRequest::stopTimer()
{
    m_timer->stop();
}
