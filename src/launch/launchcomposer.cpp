#include "launch/launchcomposer_p.h"

#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"
#include "pictures/picturerules_p.h"
#include "pictures/pngencoder.h"

#include <QBuffer>
#include <QPainter>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <memory>

LaunchComposer::LaunchComposer(const QVariantMap& options, AssetReport& report, AssetOperation operation)
    : m_color(PictureRules::parseColor(options.value(QStringLiteral("backgroundColor"), QStringLiteral("white"))))
    , m_background(PictureRules::loadOption(options, "backgroundImage", report, operation, largestCanvasSide))
    , m_overlay(PictureRules::loadOption(options, "overlayImage", report, operation, largestCanvasSide))
    , m_icon(PictureRules::loadOption(options, "iconImage", report, operation, largestCanvasSide))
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

LaunchComposer::Result LaunchComposer::compose(const SizeKey& key, QImage& picture, AssetReport* report)
{
    const int width = key.first;
    const int height = key.second;

    // A size is composed once (the encoded picture is kept), so the large
    // layers are not kept; the small icon is, since portrait and landscape
    // pictures of a set share its size.
    QPixmap background;
    if (!m_background.isNull()) {
        background = PictureRules::scaledFor(m_background, QSize(width, height), Qt::KeepAspectRatioByExpanding,
                                             Qt::SmoothTransformation);
        if (background.isNull()) {
            if (report)
                AssetLog::critical(*report, AssetOperation::ComposeLaunchImage, QString(), "Error transforming background",
                                   m_background, width, height);
            return Result::TransformFailed;
        }
    }

    QPixmap overlay;
    if (!m_overlay.isNull()) {
        overlay = m_overlay.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (overlay.isNull()) {
            if (report)
                AssetLog::critical(*report, AssetOperation::ComposeLaunchImage, QString(), "Error transforming overlay",
                                   m_overlay, width, height);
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
            if (report)
                AssetLog::critical(*report, AssetOperation::ComposeLaunchImage, QString(), "Error transforming icon",
                                   m_icon, side);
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
    return AssetWriter::encode(picture, "png");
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
    // The worker owns the picture: the encoder frees it once it is filtered.
    encodingPool().start(QRunnable::create([promise, picture]() mutable {
        promise->set_value(PngEncoder::encode(std::move(picture)));
    }));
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

LaunchComposer::Result LaunchComposer::png(int width, int height, QByteArray& bytes, AssetReport& report)
{
    const SizeKey key(width, height);
    const auto encoded = m_encoded.constFind(key);
    if (encoded != m_encoded.cend()) {
        bytes = encoded.value();
        return Result::Composed;
    }

    if (!m_encoding.contains(key)) {
        QImage picture;
        const Result result = compose(key, picture, &report);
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

bool LaunchComposer::writePicture(const QString& path, int width, int height, AssetReport& report)
{
    const AssetOperation operation = AssetOperation::ComposeLaunchImage;
    QByteArray bytes;
    switch (png(width, height, bytes, report)) {
    case Result::TransformFailed:
        return false;
    case Result::EncodeFailed:
        AssetLog::critical(report, operation, path, "Error saving image", path);
        return false;
    case Result::Composed:
        break;
    }

    WrittenFile file;
    file.format = QStringLiteral("png");
    file.size = QSize(width, height);
    file.pictures = 1;
    // Replaced atomically: a failed write leaves an earlier picture whole.
    if (AssetWriter::writeFile(path, bytes, file, report) != AssetWriter::Result::Written) {
        AssetLog::critical(report, operation, path, "Error saving image", path);
        return false;
    }
    return true;
}
