// The single-size iOS app icon with its dark and tinted appearances.

#include "icons/iosuniversalicons_p.h"

#include "icons/iconfiles_p.h"
#include "icons/iconpictures_p.h"
#include "pictures/assetcatalog_p.h"
#include "pictures/assetlog_p.h"

#include <QDir>
#include <QPixmap>

namespace {

// Every log line of this set reports under this one operation.
const AssetOperation operation = AssetOperation::CreateiOSUniversalIcon;
// Every picture of the set, default, dark and tinted, is this many pixels square.
const int side = 1024;

// One entry of the set's Contents.json; an appearance is a luminosity.
QVariantMap entry(const QString& fileName, const QString& luminosity)
{
    // The default appearance passes an empty luminosity and gets no "appearances" key. "dark" or
    // "tinted" adds one luminosity appearance.
    QVariantMap image{ { QStringLiteral("filename"), fileName },
                       { QStringLiteral("idiom"), QStringLiteral("universal") },
                       { QStringLiteral("platform"), QStringLiteral("ios") },
                       { QStringLiteral("size"), QStringLiteral("%1x%1").arg(side) } };
    if (!luminosity.isEmpty()) {
        image.insert(QStringLiteral("appearances"),
                     QVariantList{ QVariantMap{ { QStringLiteral("appearance"), QStringLiteral("luminosity") },
                                                { QStringLiteral("value"), luminosity } } });
    }
    return image;
}

} // namespace

bool IosUniversalIconSet::write(const QPixmap& picture, const QString& target, const QVariantMap& options,
                                AssetReport& report) const
{
    AssetLog::trace(operation, picture, target, options);

    // An invalid QColor is the default for the dark background; it means no dark plate, so the
    // dark picture keeps its transparency.
    const QColor background = colorOption(options, "backgroundColor", Qt::white, report, operation);
    const QColor darkBackground = colorOption(options, "darkBackgroundColor", QColor(), report, operation);
    // A null result falls back to the main picture below.
    QPixmap dark = PictureRules::loadOption(options, "darkImage", report, operation, side);
    QPixmap tinted = PictureRules::loadOption(options, "tintedImage", report, operation, side);

    const QString setPath = QDir(target).filePath(QStringLiteral("AppIcon.appiconset"));
    // Failing to create the set folder stops before any picture or Contents.json is attempted.
    if (!IconFiles::makeFolder(setPath, report, operation))
        return false;
    const QDir dir(setPath);

    dark = IconPictures::inBox(dark.isNull() ? picture : dark, side, side);
    // Only with a valid dark background is the dark picture placed on it and made opaque in that
    // colour.
    if (darkBackground.isValid())
        dark = IconPictures::opaque(IconPictures::onBackground(dark, side, darkBackground), darkBackground);
    // The tinted picture is fitted into the box first and then turned to grey.
    tinted = IconPictures::greyscale(IconPictures::inBox(tinted.isNull() ? picture : tinted, side, side));

    // Pairs each file name with its luminosity and its finished picture. The default picture is
    // made opaque on the background, which is white unless given.
    const struct
    {
        const char* fileName;
        const char* luminosity;
        QPixmap picture;
    } files[] = {
        { "AppIcon-1024.png", "", IconPictures::opaque(IconPictures::onBackground(picture, side, background), background) },
        { "AppIcon-1024-dark.png", "dark", dark },
        { "AppIcon-1024-tinted.png", "tinted", tinted },
    };

    // Only the files written are listed, so the catalogue never names a
    // missing file.
    QVariantList images;
    // Cleared by any failed picture or by a failed Contents.json, but neither stops the other
    // writes.
    bool complete = true;
    for (const auto& file : files) {
        const QString fileName = QLatin1String(file.fileName);
        if (IconFiles::writePng(file.picture, dir.filePath(fileName), report, operation))
            images.append(entry(fileName, QLatin1String(file.luminosity)));
        else
            complete = false;
    }
    // Contents.json is written even after picture failures, listing only the pictures written.
    if (!AssetCatalog::writeContents(dir, images, report)) {
        AssetLog::critical(report, operation, dir.filePath(QStringLiteral("Contents.json")), "Error saving",
                           dir.filePath(QStringLiteral("Contents.json")));
        complete = false;
    }
    return complete;
}
