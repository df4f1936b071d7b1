#ifndef INPUTCHECK_H
#define INPUTCHECK_H

#include <QString>

/// The checks made on the user's input before anything is written, each
/// with a reason a person can act on.
class InputCheck
{
public:
    InputCheck() = delete;

    /// Whether \a path is a picture Qt can read; if not, \a reason says why
    /// ("File not found", "Unsupported image format", ...).
    static bool readablePicture(const QString& path, QString* reason);

    /// Makes the folder \a path and its missing parents; on failure \a reason
    /// gives the system's reason ("Not a directory", "Permission denied").
    static bool makeFolder(const QString& path, QString* reason);
};

#endif
