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

    /// True when the picture at \a path decodes completely; otherwise
    /// \a reason says why, in words for the user.
    static bool decodes(const QString& path, QString* reason);
};

#endif
