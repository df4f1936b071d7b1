#ifndef ENCODINGPLAN_P_H
#define ENCODINGPLAN_P_H

#include "kelvane_export.h"
#include "pictures/pngencoder.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>
#include <future>

/// A PNG picture a request is going to write, drawn on demand.
struct PlannedPicture
{
    QString key;                  ///< names the picture within its request; equal keys, equal pictures
    std::function<QImage()> draw; ///< draws it, reporting nothing; a null picture when it cannot be drawn
    QSize size;                   ///< its pixel size, for the memory drawing ahead may take
};

/// A picture as EncodingPlan::take() gives it.
struct EncodedPicture
{
    bool drawn = false; ///< false: it could not be drawn, and the drawing said why
    QByteArray png;     ///< the PNG file; empty when it could not be encoded
    QSize size;         ///< its pixel size
};

/// The PNG pictures a run of requests writes, in order, encoded ahead of
/// time: while the calling thread writes one picture and draws the next, a
/// small pool of workers encodes the ones drawn before. Only encoding leaves
/// the calling thread.
///
/// Drawing ahead reports nothing: a request takes its pictures in order and
/// the plan hands over what was made ahead, or draws through the request's
/// own drawing (which reports as it always does) what was not. Files, their
/// reports, log lines and their order stay exactly as without a plan. A
/// picture whose key comes up again later in the plan is kept until then.
class KELVANE_INTERNAL_EXPORT EncodingPlan
{
public:
    EncodingPlan();
    /// Waits for every worker still encoding a picture of the plan.
    ~EncodingPlan();
    EncodingPlan(const EncodingPlan&) = delete;
    EncodingPlan& operator=(const EncodingPlan&) = delete;

    /// Adds the pictures of request \a request, encoded at \a compression, to
    /// the end of the plan.
    void append(int request, PngCompression compression, const QVector<PlannedPicture>& pictures);

    /// Makes \a request the one whose pictures take() hands out, at
    /// \a compression.
    void begin(int request, PngCompression compression);
    PngCompression compression() const { return m_compression; }
    /// The number of pictures planned so far.
    int size() const { return m_plan.size(); }

    /// The picture \a key of the current request, encoded: made ahead when it
    /// was planned and could be drawn then, else drawn now by \a draw (which
    /// reports why it cannot draw, and gives a null picture then) and
    /// encoded. Draws and starts encoding the pictures planned next while it
    /// waits.
    EncodedPicture take(const QString& key, const std::function<QImage()>& draw);

    /// \a picture, which no plan lists, encoded by a worker while this
    /// thread draws the pictures planned next.
    QByteArray encode(const QImage& picture, PngCompression compression);

    /// Makes \a plan this thread's active plan while it lives: PNG pictures
    /// the thread encodes (AssetWriter::encode) go through it.
    class KELVANE_INTERNAL_EXPORT Use
    {
    public:
        explicit Use(EncodingPlan& plan);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        EncodingPlan* m_outer;
    };
    /// This thread's active plan, or null.
    static EncodingPlan* active();

private:
    struct Entry
    {
        QString key; // "request/compression/key"
        std::function<QImage()> draw;
        PngCompression compression;
        QSize size;
    };
    struct Pending
    {
        bool drawn = false;
        QSize size;
        std::shared_future<QByteArray> png;
    };

    QString fullKey(int request, PngCompression compression, const QString& key) const;
    std::shared_future<QByteArray> start(QImage picture, PngCompression compression);
    void start(const QString& key, QImage picture, PngCompression compression);
    bool roomAhead(const QSize& next) const;
    bool drawOneAhead();
    QByteArray waitFor(const std::shared_future<QByteArray>& png);
    int laterUses(const QString& key) const;

    QVector<Entry> m_plan;
    int m_position = 0; // the first entry not yet taken
    QHash<QString, Pending> m_pending;
    QVector<QPair<QSize, std::shared_future<QByteArray>>> m_unlisted; // encode()s under way
    int m_request = 0;
    PngCompression m_compression = PngCompression::Default;
};

#endif
