#ifndef LAUNCHCOMPOSER_P_H
#define LAUNCHCOMPOSER_P_H

#include "kelvane_export.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QVariantMap>
#include <QVector>

#include <future>

class AssetReport;
enum class AssetOperation;

/// Composes launch pictures from one options map: a colour, a background
/// picture that covers the canvas, an overlay fitted inside it, and, only
/// when neither is given, a small icon at a third of the shorter side.
///
/// The source pictures are loaded once when the composer is made (through
/// the picture loader the icon sets use, so a run of sets decodes each one
/// once), and every encoded picture (and the scaled icon) is kept per size,
/// so a set of pictures (where sizes repeat) does each piece of work once.
///
/// Given the sizes a set will ask for (its plan), the composer paints the
/// next pictures ahead of time on the calling thread and has a small pool of
/// workers encode them as PNG meanwhile; only encoding of finished QImages
/// leaves the calling thread. What is written, and every log line and its
/// order, stay as without a plan.
class KELVANE_INTERNAL_EXPORT LaunchComposer
{
public:
    /// Reads the layers the options name; a layer that cannot be read is left
    /// out, with a warning in \a report as a problem of \a operation.
    LaunchComposer(const QVariantMap& options, AssetReport& report, AssetOperation operation);

    /// The largest side of any launch picture; layers far beyond it are
    /// decoded at this size where their format allows.
    static const int largestCanvasSide = 2732;
    ~LaunchComposer();
    LaunchComposer(const LaunchComposer&) = delete;
    LaunchComposer& operator=(const LaunchComposer&) = delete;

    /// The sizes that will be asked for, in order.
    void setPlan(const QVector<QSize>& plan);

    const QPixmap& background() const { return m_background; }
    const QPixmap& overlay() const { return m_overlay; }
    const QPixmap& icon() const { return m_icon; }

    /// Composes the \a width x \a height picture and writes it to \a path as
    /// PNG, replacing an earlier file atomically. Problems go to \a report.
    bool writePicture(const QString& path, int width, int height, AssetReport& report);

private:
    using SizeKey = QPair<int, int>;

    enum class Result {
        Composed,
        TransformFailed, // a layer could not be scaled; the problem was recorded
        EncodeFailed,    // no picture of that size can be encoded (an empty size)
    };

    // Paints the picture of \a key; without a \a report nothing is recorded
    // (a look-ahead must stay silent; the real request reports).
    Result compose(const SizeKey& key, QImage& picture, AssetReport* report);
    Result png(int width, int height, QByteArray& bytes, AssetReport& report);
    void encodeAhead(const SizeKey& key);
    void startEncoding(const SizeKey& key, QImage picture);

    QColor m_color;
    QPixmap m_background;
    QPixmap m_overlay;
    QPixmap m_icon;
    QMap<int, QPixmap> m_iconLayers;
    QMap<SizeKey, QByteArray> m_encoded;
    QMap<SizeKey, std::shared_future<QByteArray>> m_encoding;
    QVector<QSize> m_plan;
    int m_planPosition = 0;
};

#endif
