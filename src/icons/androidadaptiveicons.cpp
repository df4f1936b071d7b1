// Android adaptive icons: three layers on the 108 dp canvas and the XML
// that stacks them, with the fixed-shape icons older systems show.

#include "icons/androidadaptiveicons_p.h"

#include "icons/iconfiles_p.h"
#include "icons/iconpictures_p.h"
#include "pictures/assetlog_p.h"
#include "pictures/picturerules_p.h"

#include <QDir>
#include <QPixmap>

namespace {

const AssetOperation operation = AssetOperation::CreateAndroidAdaptiveIcon;

// Pixel sizes per density. A layer is 108 dp; masks show at most its middle
// 72 dp, where the picture goes; the monochrome layer keeps its content to
// 66 dp, since themed icons are drawn smaller; older systems show 48 dp icons.
struct Density
{
    const char* name; // folder "mipmap-<name>"
    int layer;
    int foreground;
    int monochrome;
    int legacy;
};

const Density densities[] = {
    { "mdpi", 108, 72, 66, 48 },
    { "hdpi", 162, 108, 99, 72 },
    { "xhdpi", 216, 144, 132, 96 },
    { "xxhdpi", 324, 216, 198, 144 },
    { "xxxhdpi", 432, 288, 264, 192 },
};

// The store takes a 512 x 512 square without transparency and shapes it itself.
const int storeSide = 512;

const char adaptiveIcon[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<adaptive-icon xmlns:android=\"http://schemas.android.com/apk/res/android\">\n"
    "    <background android:drawable=\"%1\" />\n"
    "    <foreground android:drawable=\"@mipmap/ic_launcher_foreground\" />\n"
    "    <monochrome android:drawable=\"@mipmap/ic_launcher_monochrome\" />\n"
    "</adaptive-icon>\n";

const char colorResource[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<resources>\n"
    "    <color name=\"ic_launcher_background\">%1</color>\n"
    "</resources>\n";

// "#RRGGBB", or "#AARRGGBB" for a translucent colour, as resources spell them.
QString resourceColor(const QColor& color)
{
    const QString digits = color.alpha() == 255 ? color.name(QColor::HexRgb) : color.name(QColor::HexArgb);
    return digits.toUpper();
}

} // namespace

bool AndroidAdaptiveIconSet::write(const QPixmap& picture, const QString& target, const QVariantMap& options,
                                   AssetReport& report) const
{
    AssetLog::trace(operation, picture, target, options);

    const QColor color = colorOption(options, "backgroundColor", Qt::white, report, operation);
    const QPixmap backgroundImage = PictureRules::loadOption(options, "backgroundImage", report, operation, 1024);
    QPixmap monochromeSource = PictureRules::loadOption(options, "monochromeImage", report, operation, 1024);
    if (monochromeSource.isNull())
        monochromeSource = picture;

    const QDir base(target);
    const QDir res(base.filePath(QStringLiteral("res")));
    bool complete = true;

    for (const Density& density : densities) {
        const QString folder = PictureRules::densityFolder(res, QLatin1String(density.name));
        if (!IconFiles::makeFolder(folder, report, operation)) {
            complete = false;
            continue;
        }
        const QDir dir(folder);
        // The layers. The legacy icons show the middle 72 dp of the layers:
        // the picture at their full size over the middle of the background.
        complete &= IconFiles::writePng(IconPictures::inBox(picture, density.layer, density.foreground),
                                        dir.filePath(QStringLiteral("ic_launcher_foreground.png")), report, operation);
        complete &= IconFiles::writePng(
            IconPictures::silhouette(IconPictures::inBox(monochromeSource, density.layer, density.monochrome)),
            dir.filePath(QStringLiteral("ic_launcher_monochrome.png")), report, operation);
        if (!backgroundImage.isNull()) {
            complete &= IconFiles::writePng(IconPictures::covering(backgroundImage, density.layer),
                                            dir.filePath(QStringLiteral("ic_launcher_background.png")), report,
                                            operation);
        }
        const QPixmap legacy = IconPictures::onBackground(picture, density.legacy, color, backgroundImage,
                                                          density.layer * density.legacy / density.foreground);
        complete &= IconFiles::writePng(legacy, dir.filePath(QStringLiteral("ic_launcher.png")), report, operation);
        complete &= IconFiles::writePng(legacy.isNull() ? legacy : IconPictures::round(legacy),
                                        dir.filePath(QStringLiteral("ic_launcher_round.png")), report, operation);
    }

    // A colour background is a colour resource; a picture one is a layer above.
    const QString background = backgroundImage.isNull() ? QStringLiteral("@color/ic_launcher_background")
                                                        : QStringLiteral("@mipmap/ic_launcher_background");
    const QString anydpi = PictureRules::densityFolder(res, QStringLiteral("anydpi-v26"));
    if (IconFiles::makeFolder(anydpi, report, operation)) {
        const QByteArray xml = QString::fromLatin1(adaptiveIcon).arg(background).toUtf8();
        for (const char* name : { "ic_launcher.xml", "ic_launcher_round.xml" })
            complete &= IconFiles::writeText(xml, QStringLiteral("xml"), QDir(anydpi).filePath(QLatin1String(name)),
                                             report, operation);
    } else {
        complete = false;
    }
    if (backgroundImage.isNull()) {
        const QString values = res.filePath(QStringLiteral("values"));
        complete = IconFiles::makeFolder(values, report, operation)
                   && IconFiles::writeText(QString::fromLatin1(colorResource).arg(resourceColor(color)).toUtf8(),
                                           QStringLiteral("xml"),
                                           QDir(values).filePath(QStringLiteral("ic_launcher_background.xml")), report,
                                           operation)
                   && complete;
    }

    const int storeCover = storeSide * densities[0].layer / densities[0].foreground;
    complete &= IconFiles::writePng(
        IconPictures::opaque(IconPictures::onBackground(picture, storeSide, color, backgroundImage, storeCover), color),
        base.filePath(QStringLiteral("ic_launcher-playstore.png")), report, operation);
    return complete;
}
