#ifndef LAUNCHCOMPOSER_H
#define LAUNCHCOMPOSER_H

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

class Kelvane;

/// Composes launch pictures from one options map: a colour, a background
/// picture that covers the canvas, an overlay fitted inside it, and, only
/// when neither is given, a small icon at a third of the shorter side.
///
/// The source pictures are loaded once when the composer is made, and every
/// encoded picture (and the scaled icon) is kept per size, so a set of
/// pictures (where sizes repeat) does each piece of work once.
///
/// Given the sizes a set will ask for (its plan), the composer paints the
/// next pictures ahead of time on the calling thread and has a small pool of
/// workers encode them as PNG meanwhile; only encoding of finished QImages
/// leaves the calling thread. What is written, and every log line and its
/// order, stay as without a plan.
class KELVANE_EXPORT LaunchComposer
{
public:
    explicit LaunchComposer(const QVariantMap& options);
    ~LaunchComposer();
    LaunchComposer(const LaunchComposer&) = delete;
    LaunchComposer& operator=(const LaunchComposer&) = delete;

    /// The sizes that will be asked for, in order.
    void setPlan(const QVector<QSize>& plan);

    /// The picture that the option \a key names, after expanding its path
    /// variables. A missing key, an empty path or an unreadable file give a
    /// null picture: that layer is simply left out.
    static QPixmap loadPicture(const QVariantMap& options, const char* key);

    const QVariantMap& options() const { return m_options; }
    const QPixmap& background() const { return m_background; }
    const QPixmap& overlay() const { return m_overlay; }
    const QPixmap& icon() const { return m_icon; }

    enum class Result {
        Composed,
        TransformFailed, // a layer could not be scaled; a critical line was written
        EncodeFailed,    // no picture of that size can be encoded (an empty size)
    };

    /// The \a width x \a height picture as PNG bytes. Failures are written as
    /// critical lines starting with \a signature.
    Result png(int width, int height, QByteArray& bytes, const char* signature);

private:
    using SizeKey = QPair<int, int>;

    // Paints the picture of \a key; with a null \a signature nothing is logged
    // (a look-ahead must stay silent; the real request reports).
    Result compose(const SizeKey& key, QImage& picture, const char* signature);
    void encodeAhead(const SizeKey& key);
    void startEncoding(const SizeKey& key, QImage picture);

    QVariantMap m_options;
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

/// Makes one composer serve every picture of a launch set written through
/// \a kelvane while the session lives. Sessions nest: an inner session with
/// the same options uses the outer one's composer.
class KELVANE_EXPORT LaunchSession
{
public:
    /// \a plan lists the picture sizes the set will write, in order (see
    /// LaunchComposer::setPlan); it may be empty.
    LaunchSession(Kelvane* kelvane, const QVariantMap& options, const QVector<QSize>& plan = {});
    ~LaunchSession();
    LaunchSession(const LaunchSession&) = delete;
    LaunchSession& operator=(const LaunchSession&) = delete;

private:
    Kelvane* m_kelvane;
    LaunchComposer* m_previous;
    LaunchComposer* m_own = nullptr;
};

#endif
