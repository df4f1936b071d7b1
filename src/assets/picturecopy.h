#ifndef PICTURECOPY_H
#define PICTURECOPY_H

#include "kelvane_export.h"
#include "pictures/pngencoder.h"

#include <QColor>
#include <QString>

class AssetReport;

/// The general picture copy: scaling, filling and format conversion.
class KELVANE_EXPORT PictureCopy
{
public:
    PictureCopy() = delete;

    /// Copies the picture at \a sourcePath to \a targetPath (used as given:
    /// its folder must exist). With a positive \a width and \a height that
    /// differ from the picture's size, the picture is scaled by
    /// \a aspectRatioMode and centred on a \a width x \a height canvas of
    /// \a fillColor. The format is \a format, else taken from the suffix
    /// (JPG/JPEG give JPEG), else PNG; \a quality serves formats that
    /// compress with loss, \a compression PNG. True when the file was written.
    static bool copy(const QString& sourcePath, const QString& targetPath, int width, int height,
                     const QColor& fillColor, const QString& format, int quality,
                     Qt::AspectRatioMode aspectRatioMode, Qt::TransformationMode transformationMode,
                     AssetReport& report, PngCompression compression = PngCompression::Default);
};

#endif
