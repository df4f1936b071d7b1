#ifndef LAUNCHCOMPOSER_P_H
#define LAUNCHCOMPOSER_P_H

#include "kelvane_export.h"
#include "pictures/encodingplan_p.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QVariantMap>
#include <QVector>

#include <memory>

class AssetReport;
enum class AssetOperation;

/// Composes launch pictures from one options map: a colour, a background
/// picture that covers the canvas, an overlay fitted inside it, and, only
/// when neither is given, a small icon at a third of the shorter side.
///
/// The source pictures are loaded once when the composer is made (through
/// the picture loader the icon sets use, so a run of sets decodes each one
/// once), and the scaled icon is kept per size, since portrait and landscape
/// pictures share it. Pictures are written through an encoding plan (see
/// EncodingPlan): given the sizes a set will ask for (planned()), the next
/// pictures are composed ahead on the calling thread and encoded by workers
/// meanwhile, and a size asked for again is encoded once. What is written,
/// and every log line and its order, stay as without a plan.
class KELVANE_INTERNAL_EXPORT LaunchComposer
{
public:
    /// Reads the layers the options name; a layer that cannot be read is left
    /// out, with a warning in \a report as a problem of \a operation.
    /// Pictures are taken from \a plan; without one the composer keeps a plan
    /// of its own, at this thread's AssetWriter::CompressionScope.
    LaunchComposer(const QVariantMap& options, AssetReport& report, AssetOperation operation,
                   EncodingPlan* plan = nullptr);
    ~LaunchComposer();
    LaunchComposer(const LaunchComposer&) = delete;
    LaunchComposer& operator=(const LaunchComposer&) = delete;

    /// The largest side of any launch picture; layers far beyond it are
    /// decoded at this size where their format allows.
    static const int largestCanvasSide = 2732;

    const QPixmap& background() const { return m_background; }
    const QPixmap& overlay() const { return m_overlay; }
    const QPixmap& icon() const { return m_icon; }
    /// The plan pictures are written through.
    EncodingPlan& plan() { return *m_plan; }

    /// The composed picture of \a size as writePicture() takes it from the
    /// plan. The composer must outlive the plan's use of it.
    PlannedPicture planned(const QSize& size);

    /// Composes the \a width x \a height picture and writes it to \a path as
    /// PNG, replacing an earlier file atomically. Problems go to \a report.
    bool writePicture(const QString& path, int width, int height, AssetReport& report);

private:
    enum class Result {
        Composed,
        TransformFailed, // a layer could not be scaled; the problem was recorded
        EncodeFailed,    // no picture of that size can be encoded (an empty size)
    };

    // Paints the picture of \a size; without a \a report nothing is recorded
    // (drawing ahead stays silent; the real request reports).
    Result compose(const QSize& size, QImage& picture, AssetReport* report);

    QColor m_color;
    QPixmap m_background;
    QPixmap m_overlay;
    QPixmap m_icon;
    QMap<int, QPixmap> m_iconLayers;
    std::unique_ptr<EncodingPlan> m_ownPlan;
    EncodingPlan* m_plan;
};

#endif
