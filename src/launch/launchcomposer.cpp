/*
 * Builds launch pictures by drawing a scaled background, overlay or icon over a canvas filled with
 * the background colour, and writes them as PNG through an encoding plan. The constructor loads
 * the layers once and, when the caller passes no plan, makes and begins one of its own. planned()
 * gives the plan a silent closure that composes a size under its "WxH" key. writePicture() asks
 * the plan for that same key and composes, with reporting, only when the plan has nothing ready.
 * Because both go through sizeKey(), a planned size and its later write meet in one entry.
 */
#include "launch/launchcomposer_p.h"

#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"
#include "pictures/canvaspool_p.h"
#include "pictures/picturerules_p.h"

#include <QPainter>

LaunchComposer::LaunchComposer(const QVariantMap& options, AssetReport& report, AssetOperation operation,
                               EncodingPlan* plan)
    : m_color(PictureRules::parseColor(options.value(QStringLiteral("backgroundColor"), QStringLiteral("white"))))
    , m_background(PictureRules::loadOption(options, "backgroundImage", report, operation, largestCanvasSide))
    , m_overlay(PictureRules::loadOption(options, "overlayImage", report, operation, largestCanvasSide))
    , m_icon(PictureRules::loadOption(options, "iconImage", report, operation, largestCanvasSide))
    , m_plan(plan)
{
    // With no plan from the caller, an owned plan is begun at this thread's compression scope.
    // m_plan then points into m_ownPlan, so the plan lives exactly as long as the composer.
    if (!m_plan) {
        m_ownPlan = std::make_unique<EncodingPlan>();
        m_ownPlan->begin(0, AssetWriter::CompressionScope::current());
        m_plan = m_ownPlan.get();
    }
}

LaunchComposer::~LaunchComposer() = default;

namespace {

// The plan's key for a size: 640x1136 gives "640x1136". planned() and writePicture() must build
// the same key for a size to be composed and encoded only once.
QString sizeKey(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace

PlannedPicture LaunchComposer::planned(const QSize& size)
{
    return { sizeKey(size),
             [this, size] {
                 QImage picture;
                 compose(size, picture, nullptr);
                 return picture;
             },
             size };
}

LaunchComposer::Result LaunchComposer::compose(const QSize& size, QImage& picture, AssetReport* report)
{
    const int width = size.width();
    const int height = size.height();

    // A size is composed once (the encoded picture is kept while the plan
    // asks for it again), so the large layers are not kept; the small icon
    // is, since portrait and landscape pictures of a set share its size.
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
    // The icon is drawn only when there is neither a background nor an overlay. Its side is a
    // third of the shorter side: 640x1136 and 1136x640 both give 213, so they share one cached
    // layer.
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

    // On memory of canvases dropped before: a set draws dozens of them.
    QImage canvas = CanvasPool::filled(size, m_color);
    // A null canvas, as from an empty size, is reported as EncodeFailed, not as a transform
    // problem.
    if (canvas.isNull())
        return Result::EncodeFailed;
    QPainter painter(&canvas);
    // Drawing order is background, then overlay, then icon on top. Only one of overlay or icon can
    // be non-null here.
    for (const QPixmap* layer : { &background, &overlay, &icon }) {
        if (!layer->isNull())
            PictureRules::drawCentred(painter, size, *layer);
    }
    painter.end();

    picture = canvas;
    return Result::Composed;
}

bool LaunchComposer::writePicture(const QString& path, int width, int height, AssetReport& report)
{
    const AssetOperation operation = AssetOperation::ComposeLaunchImage;
    Result result = Result::Composed;
    const EncodedPicture encoded = m_plan->take(sizeKey(QSize(width, height)), [&] {
        QImage picture;
        result = compose(QSize(width, height), picture, &report);
        return picture;
    });
    // result changes only when the plan ran the closure here. A TransformFailed has already logged
    // its own critical line inside compose(), so it returns without a second one.
    if (!encoded.drawn && result == Result::TransformFailed)
        return false;
    // An empty size gives no canvas, and a picture that cannot be encoded no file.
    if (!encoded.drawn || encoded.png.isEmpty()) {
        AssetLog::critical(report, operation, path, "Error saving image", path);
        return false;
    }

    // Replaced atomically: a failed write leaves an earlier picture whole.
    if (AssetWriter::writePng(encoded.png, encoded.size, path, report) != AssetWriter::Result::Written) {
        AssetLog::critical(report, operation, path, "Error saving image", path);
        return false;
    }
    return true;
}
