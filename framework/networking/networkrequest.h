#ifndef NETWORKREQUEST_H
#define NETWORKREQUEST_H

#include "pellion_export.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryFile;
class QTimer;

/// One HTTP request at a time (NetworkRequest in Talvik.Pellion.Networking).
///
/// The body is kept as text, parsed as JSON, checked as a picture or a zip
/// archive, or streamed into a file (responsePath) that only replaces the
/// target once it arrived whole. TLS errors fail the request unless
/// ignoreSslErrors is set on it; such a request keeps its connections to
/// itself, so that no other request travels on a certificate it accepted.
class PELLION_EXPORT NetworkRequest : public QObject
{
    Q_OBJECT
    /// The address to ask.
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    /// The HTTP method. Empty (the default): POST when send() is given a
    /// form, GET otherwise.
    Q_PROPERTY(QString method READ method WRITE setMethod NOTIFY methodChanged)
    /// How the body is read: "text" (the default, also ""), "json", "image"
    /// (a picture; response is a data URL) or "zip" (an archive, written to
    /// responsePath).
    Q_PROPERTY(QString responseType READ responseType WRITE setResponseType NOTIFY responseTypeChanged)
    /// Where the body goes instead of memory (a path, a path with a leading
    /// path variable, or a file URL); empty for memory.
    Q_PROPERTY(QVariant responsePath READ responsePath WRITE setResponsePath NOTIFY responsePathChanged)
    /// Request headers, name -> value. User-Agent defaults to Pellion.userAgent.
    Q_PROPERTY(QVariantMap headers READ headers WRITE setHeaders NOTIFY headersChanged)
    /// Milliseconds without any data moving after which the request gives
    /// up; 0 waits for ever. Default 60000.
    Q_PROPERTY(int timeout READ timeout WRITE setTimeout NOTIFY timeoutChanged)
    /// Accept TLS certificates that do not verify, for this request only.
    Q_PROPERTY(bool ignoreSslErrors READ ignoreSslErrors WRITE setIgnoreSslErrors NOTIFY ignoreSslErrorsChanged)

    /// One of the ReadyState values.
    Q_PROPERTY(int readyState READ readyState NOTIFY readyStateChanged)
    /// The HTTP status code; 0 before the answer and without one.
    Q_PROPERTY(int status READ status NOTIFY readyStateChanged)
    /// The HTTP status text ("OK", "Not Found").
    Q_PROPERTY(QString statusText READ statusText NOTIFY readyStateChanged)
    /// Why the request failed; empty while it runs and when it succeeded.
    Q_PROPERTY(QString errorText READ errorText NOTIFY readyStateChanged)
    /// The result once complete: the text, the parsed JSON, the picture as a
    /// data URL, or with responsePath the written file's URL; undefined on failure.
    Q_PROPERTY(QVariant response READ response NOTIFY readyStateChanged)
    /// The body as text ("" when it went to a file); also kept on failure.
    Q_PROPERTY(QString responseText READ responseText NOTIFY readyStateChanged)
    /// The response headers, name (lower case) -> value.
    Q_PROPERTY(QVariantMap responseHeaders READ responseHeaders NOTIFY readyStateChanged)
    /// Bytes of the body received and expected (-1 while unknown).
    Q_PROPERTY(qint64 bytesReceived READ bytesReceived NOTIFY downloadProgressChanged)
    Q_PROPERTY(qint64 bytesTotal READ bytesTotal NOTIFY downloadProgressChanged)
    /// Bytes of the request body sent and to send.
    Q_PROPERTY(qint64 bytesSent READ bytesSent NOTIFY uploadProgressChanged)
    Q_PROPERTY(qint64 bytesToSend READ bytesToSend NOTIFY uploadProgressChanged)

public:
    enum ReadyState {
        ReadyStateUnsent = 0,          ///< not sent yet
        ReadyStateOpened = 1,          ///< sent, waiting for the answer
        ReadyStateHeadersReceived = 2, ///< status and headers are in
        ReadyStateLoading = 3,         ///< the body is arriving
        ReadyStateComplete = 4,        ///< done: succeeded, failed or aborted
    };
    Q_ENUM(ReadyState)

    explicit NetworkRequest(QObject* parent = nullptr);
    ~NetworkRequest() override;

    QUrl url() const { return m_url; }
    void setUrl(const QUrl& url);
    QString method() const { return m_method; }
    void setMethod(const QString& method);
    QString responseType() const { return m_responseType; }
    void setResponseType(const QString& responseType);
    QVariant responsePath() const { return m_responsePath; }
    void setResponsePath(const QVariant& responsePath);
    QVariantMap headers() const { return m_headers; }
    void setHeaders(const QVariantMap& headers);
    int timeout() const { return m_timeout; }
    void setTimeout(int timeout);
    bool ignoreSslErrors() const { return m_ignoreSslErrors; }
    void setIgnoreSslErrors(bool ignore);

    int readyState() const { return m_readyState; }
    int status() const { return m_status; }
    QString statusText() const { return m_statusText; }
    QString errorText() const { return m_errorText; }
    QVariant response() const { return m_response; }
    QString responseText() const;
    QVariantMap responseHeaders() const { return m_responseHeaders; }
    qint64 bytesReceived() const { return m_bytesReceived; }
    qint64 bytesTotal() const { return m_bytesTotal; }
    qint64 bytesSent() const { return m_bytesSent; }
    qint64 bytesToSend() const { return m_bytesToSend; }

    /// Sends the request. \a form (an object of names and values) becomes an
    /// url-encoded body, or a multipart one when a value is a local file URL
    /// (the file is uploaded). False, with errorText, when the request cannot
    /// start; a request already running is not disturbed.
    Q_INVOKABLE bool send(const QVariant& form = QVariant());
    /// Stops a running request; it completes with an error.
    Q_INVOKABLE void abort();

signals:
    void urlChanged();
    void methodChanged();
    void responseTypeChanged();
    void responsePathChanged();
    void headersChanged();
    void timeoutChanged();
    void ignoreSslErrorsChanged();
    void readyStateChanged();
    void downloadProgressChanged();
    void uploadProgressChanged();

private:
    QNetworkAccessManager* networkAccessManager();
    bool refuse(const QString& reason);
    void reset();
    void setReadyState(ReadyState state);
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void fail(const QString& reason);
    void finishResponse();
    bool storeBody(const QByteArray& body);
    bool checkBody(const QString& filePath, const QByteArray& head);
    void stopTimer();

    QUrl m_url;
    QString m_method;
    QString m_responseType;
    QVariant m_responsePath;
    QVariantMap m_headers;
    int m_timeout = 60000;
    bool m_ignoreSslErrors = false;

    int m_readyState = ReadyStateUnsent;
    int m_status = 0;
    QString m_statusText;
    QString m_errorText;
    QVariant m_response;
    QByteArray m_body;
    QVariantMap m_responseHeaders;
    qint64 m_bytesReceived = 0;
    qint64 m_bytesTotal = -1;
    qint64 m_bytesSent = 0;
    qint64 m_bytesToSend = 0;

    QPointer<QNetworkReply> m_reply;
    QNetworkAccessManager* m_ownManager = nullptr;
    QNetworkAccessManager* m_uncheckedManager = nullptr; // for requests that accept certificates unchecked
    QTimer* m_timer;
    QString m_targetPath;                  // responsePath resolved, when given
    std::unique_ptr<QTemporaryFile> m_part; // the body on its way to m_targetPath
    QString m_failure;                     // set when we stop the reply ourselves
    QStringList m_sslErrors;
};

#endif
