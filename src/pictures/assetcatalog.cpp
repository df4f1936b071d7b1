/*
 * Writes an asset-catalog "Contents.json" through AssetWriter, merging the caller's members with a
 * fixed "info" block. The list overload wraps its images under "images" and hands over to the map
 * overload.
 */
#include "pictures/assetcatalog_p.h"

#include "pictures/assetwriter.h"
#include "utility/jsonutility.h"

#include <QDir>

bool AssetCatalog::writeContents(const QDir& dir, const QVariantList& images, AssetReport& report)
{
    return writeContents(dir, QVariantMap{ { QStringLiteral("images"), images } }, report);
}

bool AssetCatalog::writeContents(const QDir& dir, const QVariantMap& members, AssetReport& report)
{
    QVariantMap info;
    info.insert(QStringLiteral("version"), 1);
    info.insert(QStringLiteral("author"), QStringLiteral("xcode"));

    QVariantMap contents = members;
    // "info" is inserted last, so a caller's own "info" member is replaced.
    contents.insert(QStringLiteral("info"), info);

    WrittenFile file;
    file.format = QStringLiteral("json");
    // Only Written counts as success; an open or write failure gives false, with its reason noted
    // in report by AssetWriter::writeFile.
    return AssetWriter::writeFile(dir.filePath(QStringLiteral("Contents.json")), JsonUtility::toFormattedBytes(contents),
                                  file, report)
           == AssetWriter::Result::Written;
}
