#ifndef PICTURECHECK_H
#define PICTURECHECK_H

#include <QString>

/// Whether a picture the user named can be used as it is: the whole file
/// decodes, not just its header. The builder would otherwise leave out a
/// layer it cannot read, or draw the missing part of a cut-off picture in
/// grey, and report success.
class PictureCheck
{
public:
    PictureCheck() = delete;

    /// True when the picture at \a path decodes completely, the way the
    /// library decodes it for a use that draws it at most \a neededSide
    /// pixels on a side (a picture beyond the pixel budget is refused where
    /// it cannot be decoded that small); otherwise \a reason says why, in
    /// words for the user.
    static bool decodes(const QString& path, int neededSide, QString* reason);
};

#endif
