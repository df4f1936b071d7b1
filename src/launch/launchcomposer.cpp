#include "launchcomposer.h"

#include "fileutility.h"
#include "kelvane.h"
#include "kelvanelogging.h"
#include "picturerules.h"

#include <QBuffer>
#include <QPainter>

namespace {

void drawCentred(QPainter& painter, const QSize& canvas, const QPixmap& picture)
{
    // Integer halves: an odd surplus leaves the extra pixel right and below,
    // an odd excess is cut one pixel more on the right and below.
    painter.drawPixmap(QPointF((canvas.width() - picture.width()) / 2, (canvas.height() - picture.height()) / 2),
                       picture);
}

} // namespace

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

LaunchComposer::Result LaunchComposer::png(int width, int height, QByteArray& bytes, const char* signature)
{
    const SizeKey key(width, height);
    const auto encoded = m_encoded.constFind(key);
    if (encoded != m_encoded.cend()) {
        bytes = encoded.value();
        return Result::Composed;
    }

    QPixmap background;
    if (!m_background.isNull()) {
        auto layer = m_backgroundLayers.find(key);
        if (layer == m_backgroundLayers.end())
            layer = m_backgroundLayers.insert(key, m_background.scaled(width, height, Qt::KeepAspectRatioByExpanding,
                                                                       Qt::SmoothTransformation));
        background = layer.value();
        if (background.isNull()) {
            qCCritical(BUILDER_CORE) << signature << "Error transforming background" << m_background << width << height;
            return Result::TransformFailed;
        }
    }

    QPixmap overlay;
    if (!m_overlay.isNull()) {
        auto layer = m_overlayLayers.find(key);
        if (layer == m_overlayLayers.end())
            layer = m_overlayLayers.insert(key, m_overlay.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        overlay = layer.value();
        if (overlay.isNull()) {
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
            qCCritical(BUILDER_CORE) << signature << "Error transforming icon" << m_icon << side;
            return Result::TransformFailed;
        }
    }

    const QSize size(width, height);
    QPixmap canvas(size);
    if (canvas.isNull())
        return Result::EncodeFailed;
    // Cleared first, so that a translucent colour stays translucent.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.fillRect(QRect(QPoint(0, 0), size), m_color);
    if (!background.isNull())
        drawCentred(painter, size, background);
    if (!overlay.isNull())
        drawCentred(painter, size, overlay);
    if (!icon.isNull())
        drawCentred(painter, size, icon);
    painter.end();

    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !canvas.save(&buffer, "PNG", -1))
        return Result::EncodeFailed;
    m_encoded.insert(key, bytes);
    return Result::Composed;
}

LaunchSession::LaunchSession(Kelvane* kelvane, const QVariantMap& options)
    : m_kelvane(kelvane)
    , m_previous(kelvane->m_launchComposer)
{
    if (m_previous && m_previous->options() == options)
        return;
    m_own = new LaunchComposer(options);
    kelvane->m_launchComposer = m_own;
}

LaunchSession::~LaunchSession()
{
    m_kelvane->m_launchComposer = m_previous;
    delete m_own;
}
