#ifndef ASSETFILE_H
#define ASSETFILE_H

#include "pictures/assetreport.h"

#include <QImage>
#include <QSize>
#include <QString>

/// What one written file holds: its format, its pixel size and its length.
/// Icon containers (ICO, ICNS) hold several pictures; they are described by
/// the largest.
class AssetFile
{
public:
    /// Looks at the file at \a path as it is on disk now.
    static AssetFile inspect(const QString& path);
    /// The file an asset request reports it wrote.
    static AssetFile fromWritten(const WrittenFile& file);

    /// The largest picture in the file at \a path, or a null image when the
    /// file holds no picture (a JSON file, say).
    static QImage largestPicture(const QString& path);

    QString path;   // absolute
    QString format; // the reader's name ("png", "ico", ...), else the suffix
    QSize size;     // invalid when the file is no picture
    int pictures = 0;
    qint64 bytes = 0;

    bool isPicture() const { return size.isValid(); }
    /// "48x48", "ICO 96x96, 4 sizes", "JSON".
    QString summary() const;
};

#endif
