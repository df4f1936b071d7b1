#ifndef CANVASPOOL_P_H
#define CANVASPOOL_P_H

#include "kelvane_export.h"

#include <QColor>
#include <QImage>
#include <QSize>

/// Canvases for the large pictures a set composes, on memory used again.
///
/// A launch set draws dozens of canvases of several megapixels, each
/// encoded on a worker and dropped. Fresh memory for each costs the system a
/// page fault per 4 KiB touched, about a fifth of a set's time; a canvas
/// from here takes the memory of one dropped before, once the worker is
/// done with it. Only a few dropped canvases are kept, and one that is too
/// small for the next is given back at once, so the pool adds little to the
/// process's peak.
class KELVANE_INTERNAL_EXPORT CanvasPool
{
public:
    CanvasPool() = delete;

    /// A canvas of \a size filled with \a fill, as PictureRules::filledCanvas()
    /// fills one: 32-bit RGB for an opaque fill, premultiplied ARGB cleared
    /// first otherwise. Null when the size is empty or the memory cannot be
    /// had.
    static QImage filled(const QSize& size, const QColor& fill);

    /// The number of dropped canvases kept for later (for tests).
    static int idleCount();
};

#endif
