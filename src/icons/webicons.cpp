// The icons of a web site and web app manifest.

#include "icons/webicons_p.h"

#include "icons/iconfiles_p.h"
#include "icons/iconpictures_p.h"
#include "pictures/assetlog_p.h"
#include "pictures/picturecache.h"

#include <QDir>
#include <QPixmap>

#include <climits>

namespace {

const AssetOperation operation = AssetOperation::CreateWebIcon;

// The three bitmaps stored in favicon.ico.
const QVector<int> faviconSizes = { 16, 32, 48 };
const int touchIconSide = 180;
const int manifestSides[] = { 192, 512 };

// One object of the manifest's "icons" array; purpose is "any" or "maskable".
QVariantMap manifestEntry(const QString& fileName, int side, const QString& purpose)
{
    return QVariantMap{ { QStringLiteral("src"), fileName },
                        { QStringLiteral("sizes"), QStringLiteral("%1x%1").arg(side) },
                        { QStringLiteral("type"), QStringLiteral("image/png") },
                        { QStringLiteral("purpose"), purpose } };
}

} // namespace

bool WebIconSet::write(const QPixmap& picture, const QString& target, const QVariantMap& options,
                       AssetReport& report) const
{
    AssetLog::trace(operation, picture, target, options);

    // White is the default background, used by the touch icon and the maskable icons.
    const QColor background = colorOption(options, "backgroundColor", Qt::white, report, operation);
    if (!IconFiles::makeFolder(target, report, operation))
        return false;
    const QDir dir(target);

    // Small enough for bitmaps, which every browser reads.
    bool complete = IconFiles::writeIco(picture, faviconSizes, INT_MAX, dir.filePath(QStringLiteral("favicon.ico")),
                                        report, operation);
    // The touch icon is placed on the background and made opaque in that colour.
    complete &= IconFiles::writePng(
        IconPictures::opaque(IconPictures::onBackground(picture, touchIconSide, background), background),
        dir.filePath(QStringLiteral("apple-touch-icon.png")), report, operation);

    // The manifest lists only the files written, so it never names a missing one.
    QVariantList icons;
    // The plain "any" icons are only scaled, so they keep their transparency.
    for (const int side : manifestSides) {
        const QString fileName = QStringLiteral("icon-%1.png").arg(side);
        if (IconFiles::writePng(PictureCache::scaled(picture, QSize(side, side)), dir.filePath(fileName), report,
                                operation))
            icons.append(manifestEntry(fileName, side, QStringLiteral("any")));
        else
            complete = false;
    }
    for (const int side : manifestSides) {
        const QString fileName = QStringLiteral("icon-maskable-%1.png").arg(side);
        // Passes safeCircle / 2, which is 0.4: half the 0.8 share of the side that the safe circle
        // spans. The result is made opaque on the background.
        const QPixmap maskable =
            IconPictures::opaque(IconPictures::inCircle(picture, side, safeCircle / 2, background), background);
        if (IconFiles::writePng(maskable, dir.filePath(fileName), report, operation))
            icons.append(manifestEntry(fileName, side, QStringLiteral("maskable")));
        else
            complete = false;
    }
    // The manifest file is written even after icon failures, and a failure here also clears
    // complete.
    complete &= IconFiles::writeJson(QVariantMap{ { QStringLiteral("icons"), icons } },
                                     dir.filePath(QStringLiteral("manifest-icons.json")), report, operation);
    return complete;
}
