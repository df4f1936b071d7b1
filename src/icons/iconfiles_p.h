#ifndef ICONFILES_P_H
#define ICONFILES_P_H

#include "kelvane_export.h"

#include "icons/formats/qticohandler.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <QVector>

class AssetReport;
class QPixmap;
enum class AssetOperation;

/// How the icon sets write their files, each failure as one critical line
/// of the set's operation naming the file: pictures as PNG (each distinct
/// picture encoded once, see PictureCache), ICO files, and the XML and JSON
/// files that describe a set.
namespace IconFiles {

/// Makes \a folder and its parents; "Error creating" on failure.
KELVANE_INTERNAL_EXPORT bool makeFolder(const QString& folder, AssetReport& report, AssetOperation operation);

/// Writes \a picture as PNG to \a path; "Error saving image" on failure.
KELVANE_INTERNAL_EXPORT bool writePng(const QPixmap& picture, const QString& path, AssetReport& report,
                                      AssetOperation operation);

/// Writes an ICO file of \a pictures, each scaled to its size; the sizes
/// from \a pngFrom up are stored as PNG, the smaller ones as bitmaps.
KELVANE_INTERNAL_EXPORT bool writeIco(const QPixmap& picture, const QVector<int>& sizes, int pngFrom,
                                      const QString& path, AssetReport& report, AssetOperation operation);

/// Writes \a text, already in its final form, as a file of \a format ("xml").
KELVANE_INTERNAL_EXPORT bool writeText(const QByteArray& text, const QString& format, const QString& path,
                                       AssetReport& report, AssetOperation operation);

/// Writes \a object as indented JSON.
KELVANE_INTERNAL_EXPORT bool writeJson(const QVariantMap& object, const QString& path, AssetReport& report,
                                       AssetOperation operation);

} // namespace IconFiles

#endif
