#ifndef ASSETWRITER_H
#define ASSETWRITER_H

#include "kelvane_export.h"
#include "pictures/assetreport.h"
#include "pictures/pngencoder.h"

#include <QByteArray>
#include <QString>

class QImage;
class QPixmap;

/// The one way assets reach the disk: folders are made by one rule, every
/// file is encoded in memory first and then replaces the old one
/// atomically, and every file written is added to the caller's report.
class KELVANE_EXPORT AssetWriter
{
public:
    AssetWriter() = delete;

    enum class Result {
        Written,
        EncodeFailed, // the picture could not be encoded in that format
        OpenFailed,   // the file could not be opened for writing
        WriteFailed,  // not every byte arrived; an earlier file stays whole
    };

    /// Creates \a path and its missing parents; a relative path is taken
    /// relative to the working directory, like the files written into it.
    /// On failure \a reason, when given, says why in the system's words.
    static bool makeFolder(const QString& path, QString* reason = nullptr);
    /// The same, noting the reason of a failure in \a report for the problem
    /// the caller records about \a path.
    static bool makeFolder(const QString& path, AssetReport& report);

    /// How hard the PNG files this thread encodes are compressed while the
    /// scope lives (see PngEncoder); scopes nest, the innermost counts.
    /// Without one, PngCompression::Default.
    class KELVANE_EXPORT CompressionScope
    {
    public:
        explicit CompressionScope(PngCompression compression);
        ~CompressionScope();
        CompressionScope(const CompressionScope&) = delete;
        CompressionScope& operator=(const CompressionScope&) = delete;

        /// The compression of this thread's innermost scope.
        static PngCompression current();

    private:
        PngCompression m_outer;
    };

    /// Encodes \a picture as \a format (a Qt writer format such as "png" or
    /// "jpeg") at \a quality (-1: the format's default; PNG files are
    /// compressed as the current CompressionScope says) and writes it to
    /// \a path, whatever the file name's suffix.
    static Result writePicture(const QImage& picture, const QString& path, AssetReport& report,
                               const QByteArray& format = "png", int quality = -1);
    static Result writePicture(const QPixmap& picture, const QString& path, AssetReport& report,
                               const QByteArray& format = "png", int quality = -1);

    /// Writes \a png, a picture of \a size pixels already encoded as PNG, to
    /// \a path; an empty \a png is a picture that could not be encoded.
    static Result writePng(const QByteArray& png, const QSize& size, const QString& path, AssetReport& report);

    /// Writes \a bytes, already encoded, to \a path; \a file describes them
    /// (its path and length are filled in here). Why a write failed is noted
    /// in \a report for the problem the caller records about \a path.
    static Result writeFile(const QString& path, const QByteArray& bytes, WrittenFile file, AssetReport& report);

    /// The picture encoded as \a format; empty when it cannot be.
    static QByteArray encode(const QImage& picture, const QByteArray& format = "png", int quality = -1);
};

#endif
