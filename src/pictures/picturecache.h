#ifndef PICTURECACHE_H
#define PICTURECACHE_H

#include "kelvane_export.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

/// The pictures a request makes on its way to the files: scaled, drawn and
/// encoded. While a Scope is open they are kept, so that a set, or a run of
/// sets, asking for the same picture again gets the one already made: each
/// distinct size is scaled once and each distinct picture encoded once.
/// Without an open scope nothing is kept and every call does its work.
///
/// Pictures are told apart by the data they are made from (QPixmap and
/// QImage cache keys) and the recipe that made them, never by their
/// content, so a lookup costs nothing next to the work it saves. Safe to
/// use from several threads.
class KELVANE_EXPORT PictureCache
{
public:
    PictureCache() = delete;

    /// Keeps what is made from its construction to its end. Scopes nest: the
    /// cache empties when the last open one ends.
    class KELVANE_EXPORT Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    /// \a picture scaled for a \a size box by \a mode, smoothly.
    static QPixmap scaled(const QPixmap& picture, const QSize& size, Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

    /// The picture that \a make draws from \a from by \a recipe (a name that
    /// tells its steps and values apart from every other recipe's).
    static QPixmap derived(const QPixmap& from, const QString& recipe, const std::function<QPixmap()>& make);

    /// \a picture encoded as \a format at \a quality (see AssetWriter::encode,
    /// at this thread's AssetWriter::CompressionScope); empty when it cannot be.
    static QByteArray encoded(const QImage& picture, const QByteArray& format = "png", int quality = -1);

    /// How much work the cache did and saved since the counts were last reset.
    struct Counts
    {
        int scaled = 0;   ///< pictures scaled or drawn
        int encoded = 0;  ///< pictures encoded
        int reused = 0;   ///< requests answered with a picture or encoding already made
    };
    static Counts counts();
    static void resetCounts();
};

#endif
