#include "launchcomposer.h"

#include "fileutility.h"
#include "kelvane.h"
#include "kelvanelogging.h"
#include "picturerules.h"

#include <QBuffer>
#include <QPainter>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <memory>

QPixmap LaunchComposer::loadPicture(const QVariantMap& options, const char* key)
{
    const QString path = options.value(QLatin1String(key)).toString();
    if (path.isEmpty())
        return QPixmap();
    return QPixmap(FileUtility::resolvedPath(path, true));
}

LaunchComposer::LaunchComposer(const QVariantMap& options)
    : m_options(options)
    , m_color(PictureRules::parseColor(options.value(QStringLiteral("backgroundColor"), QStringLiteral("white"))))
    , m_background(loadPicture(options, "backgroundImage"))
    , m_overlay(loadPicture(options, "overlayImage"))
    , m_icon(loadPicture(options, "iconImage"))
{
}

LaunchComposer::~LaunchComposer()
{
    // Workers hold only their own picture, but nothing of a set may still be
    // running once the set is over.
    for (const auto& encoding : qAsConst(m_encoding))
        encoding.wait();
}

void LaunchComposer::setPlan(const QVector<QSize>& plan)
{
    m_plan = plan;
    m_planPosition = 0;
}

LaunchComposer::Result LaunchComposer::compose(const SizeKey& key, QImage& picture, const char* signature)
{
    const int width = key.first;
    const int height = key.second;

    // A size is composed once (the encoded picture is kept), so the large
    // layers are not kept; the small icon is, since portrait and landscape
    // pictures of a set share its size.
    QPixmap background;
    if (!m_background.isNull()) {
        background = m_background.scaled(width, height, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        if (background.isNull()) {
            if (signature)
                qCCritical(BUILDER_CORE) << signature << "Error transforming background" << m_background << width << height;
            return Result::TransformFailed;
        }
    }

    QPixmap overlay;
    if (!m_overlay.isNull()) {
        overlay = m_overlay.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (overlay.isNull()) {
            if (signature)
                qCCritical(BUILDER_CORE) << signature << "Error transforming overlay" << m_overlay << width << height;
            return Result::TransformFailed;
        }
    }

    QPixmap icon;
    if (m_background.isNull() && m_overlay.isNull() && !m_icon.isNull()) {
        const int side = qMin(width, height) / 3;
        auto layer = m_iconLayers.find(side);
        if (layer == m_iconLayers.end())
            layer = m_iconLayers.insert(side, m_icon.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        icon = layer.value();
        if (icon.isNull()) {
            if (signature)
                qCCritical(BUILDER_CORE) << signature << "Error transforming icon" << m_icon << side;
            return Result::TransformFailed;
        }
    }

    const QSize size(width, height);
    QPixmap canvas = PictureRules::filledCanvas(size, m_color);
    if (canvas.isNull())
        return Result::EncodeFailed;
    QPainter painter(&canvas);
    for (const QPixmap* layer : { &background, &overlay, &icon }) {
        if (!layer->isNull())
            PictureRules::drawCentred(painter, size, *layer);
    }
    painter.end();

    picture = canvas.toImage();
    return Result::Composed;
}

namespace {

QByteArray encodePng(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG", -1))
        return QByteArray();
    return bytes;
}

QThreadPool& encodingPool()
{
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
        return true;
    }();
    Q_UNUSED(sized)
    return pool;
}

} // namespace

void LaunchComposer::startEncoding(const SizeKey& key, QImage picture)
{
    auto promise = std::make_shared<std::promise<QByteArray>>();
    m_encoding.insert(key, promise->get_future().share());
    encodingPool().start(QRunnable::create([promise, picture]() { promise->set_value(encodePng(picture)); }));
}

void LaunchComposer::encodeAhead(const SizeKey& key)
{
    int position = -1;
    for (int i = m_planPosition; i < m_plan.size(); ++i) {
        if (m_plan.at(i) == QSize(key.first, key.second)) {
            position = i;
            break;
        }
    }
    if (position < 0)
        return;
    m_planPosition = position + 1;

    // With the current picture already with a worker, one picture ahead per
    // other worker keeps them all busy; more would only pile large canvases
    // up in memory.
    const int ahead = qMax(1, encodingPool().maxThreadCount() - 1);
    for (int i = position + 1; i < m_plan.size() && i <= position + ahead; ++i) {
        const SizeKey next(m_plan.at(i).width(), m_plan.at(i).height());
        if (m_encoded.contains(next) || m_encoding.contains(next))
            continue;
        QImage picture;
        if (compose(next, picture, nullptr) == Result::Composed)
            startEncoding(next, std::move(picture));
    }
}

LaunchComposer::Result LaunchComposer::png(int width, int height, QByteArray& bytes, const char* signature)
{
    const SizeKey key(width, height);
    const auto encoded = m_encoded.constFind(key);
    if (encoded != m_encoded.cend()) {
        bytes = encoded.value();
        return Result::Composed;
    }

    if (!m_encoding.contains(key)) {
        QImage picture;
        const Result result = compose(key, picture, signature);
        if (result != Result::Composed)
            return result;
        if (m_plan.isEmpty()) {
            bytes = encodePng(picture);
            if (bytes.isEmpty())
                return Result::EncodeFailed;
            m_encoded.insert(key, bytes);
            return Result::Composed;
        }
        startEncoding(key, std::move(picture));
    }

    encodeAhead(key);
    bytes = m_encoding.take(key).get();
    if (bytes.isEmpty())
        return Result::EncodeFailed;
    m_encoded.insert(key, bytes);
    return Result::Composed;
}

LaunchSession::LaunchSession(Kelvane* kelvane, const QVariantMap& options, const QVector<QSize>& plan)
    : m_kelvane(kelvane)
    , m_previous(kelvane->m_launchComposer)
{
    if (m_previous && m_previous->options() == options)
        return;
    m_own = new LaunchComposer(options);
    m_own->setPlan(plan);
    kelvane->m_launchComposer = m_own;
}

LaunchSession::~LaunchSession()
{
    m_kelvane->m_launchComposer = m_previous;
    delete m_own;
}
