#ifndef ASSETCATALOG_P_H
#define ASSETCATALOG_P_H

#include <QVariantList>
#include <QVariantMap>

class AssetReport;
class QDir;

// The description file of an asset-catalog set folder, which the icon set
// and the launch image set both end with.
namespace AssetCatalog {

// Writes "Contents.json" into \a dir, listing \a images. It is rebuilt from
// this run only: entries of an earlier run may name files that were not
// written this time. True when it was written.
bool writeContents(const QDir& dir, const QVariantList& images, AssetReport& report);

// The same with \a members ("images", "colors", or none for the catalogue
// folder itself) beside the "info" every description carries.
bool writeContents(const QDir& dir, const QVariantMap& members, AssetReport& report);

} // namespace AssetCatalog

#endif
