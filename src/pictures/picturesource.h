#ifndef PICTURESOURCE_H
#define PICTURESOURCE_H

#include "kelvane_export.h"

#include <QImage>
#include <QString>

/// How source pictures are read: turned by their orientation tag, and held
/// to a pixel budget so that a small file cannot make us decode gigabytes.
class KELVANE_EXPORT PictureSource
{
public:
    PictureSource() = delete;

    /// The most pixels a decoded source picture, or a requested output, may
    /// have: 64 megapixels (256 MiB at four bytes a pixel).
    static qint64 pixelBudget();

    /// Whether a picture of \a size stays within the budget.
    static bool withinBudget(const QSize& size);

    enum class Outcome {
        Decoded,
        Reduced,    // beyond the budget, decoded at the size needed
        Unreadable, // no picture, or a broken one
        TooLarge,   // beyond the budget, and its format cannot decode it smaller
    };

    /// Decodes the picture at \a path. A picture beyond the budget is
    /// decoded just large enough to cover a \a neededSide square where its
    /// format allows that, and refused otherwise. On failure the result is
    /// null and \a reason says why: the reader's words, or the picture's
    /// size and the limit.
    static QImage decode(const QString& path, int neededSide = 0, Outcome* outcome = nullptr,
                         QString* reason = nullptr);
};

#endif
