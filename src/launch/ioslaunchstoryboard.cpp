// iOS launch storyboard and the asset catalogue it draws from.

#include "launch/ioslaunchstoryboard_p.h"

#include "launch/launchcomposer_p.h"
#include "launch/launchtheme_p.h"
#include "pictures/assetcatalog_p.h"
#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>

namespace {

// Every trace and problem logged from this file is filed under this one operation.
const AssetOperation operation = AssetOperation::CreateiOSLaunchStoryboard;

// These names must agree across the files. imageSetName is the image set folder, the prefix of its
// files and the storyboard's image attribute. colorSetName is both the colorset folder and the
// name the storyboard's background colour refers to.
const char storyboardName[] = "LaunchScreen.storyboard";
const char catalogName[] = "LaunchScreen.xcassets";
const char imageSetName[] = "LaunchScreenImage";
const char colorSetName[] = "LaunchScreenBackground";
// Each picture is written once per scale. Its file name carries no suffix at 1 and "@2x" or "@3x"
// above that.
const int scales[] = { 1, 2, 3 };

// The screen the storyboard is laid out on in the editor; Auto Layout
// places everything on the device.
const QSize editorScreen(393, 852);

// This appearance list marks an entry as the dark variant. Colour entries and image entries both
// use it.
QVariantList darkAppearance()
{
    return { QVariantMap{ { QStringLiteral("appearance"), QStringLiteral("luminosity") },
                          { QStringLiteral("value"), QStringLiteral("dark") } } };
}

QString imageFileName(bool dark, int scale)
{
    return QLatin1String(imageSetName) + (dark ? QStringLiteral("-dark") : QString())
           + (scale > 1 ? QStringLiteral("@%1x").arg(scale) : QString()) + QStringLiteral(".png");
}

// The picture's size on the screen, in points.
QSize pointSize(const QPixmap& picture)
{
    // The picture is fitted into a square of pictureSide points, keeping its shape and growing
    // small pictures as well as shrinking large ones. With a side of 200, a 400 x 100 picture
    // becomes 200 x 50. expandedTo keeps a very thin picture from rounding to zero: a 1000 x 1
    // picture gives 200 x 0, which becomes 200 x 1.
    const int side = IosLaunchStoryboardSet::pictureSide;
    return picture.size().scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QString component(int value)
{
    // Gives two upper-case hex digits after "0x". For example, 10 gives "a", then "A", then "0A",
    // so the result is "0x0A"; 255 gives "0xFF".
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QVariantMap colorEntry(const QColor& color, bool dark)
{
    // The three colour channels are hex bytes, but alpha is a decimal with three places, so 50%
    // alpha is written "0.500".
    const QVariantMap components = { { QStringLiteral("red"), component(color.red()) },
                                     { QStringLiteral("green"), component(color.green()) },
                                     { QStringLiteral("blue"), component(color.blue()) },
                                     { QStringLiteral("alpha"), QString::number(color.alphaF(), 'f', 3) } };
    QVariantMap entry = { { QStringLiteral("idiom"), QStringLiteral("universal") },
                          { QStringLiteral("color"), QVariantMap{ { QStringLiteral("color-space"), QStringLiteral("srgb") },
                                                                  { QStringLiteral("components"), components } } } };
    // Only the dark entry carries an appearance; the light entry, with none, serves as the
    // default.
    if (dark)
        entry.insert(QStringLiteral("appearances"), darkAppearance());
    return entry;
}

bool makeFolder(const QString& folder, AssetReport& report)
{
    // The folder helper used here also logs a failure under this file's operation, so callers only
    // need to return.
    if (AssetWriter::makeFolder(folder, report))
        return true;
    AssetLog::critical(report, operation, folder, "Error creating", folder);
    return false;
}

// The pictures of one appearance at every scale, with their entries.
bool writePictures(const QDir& dir, const QPixmap& picture, bool dark, QVariantList& images, AssetReport& report)
{
    // Every scale is derived from the same point size, so each file is an exact multiple of it.
    // Points of 200 x 50 give 200 x 50, 400 x 100 and 600 x 150. The aspect ratio can then be
    // ignored, because the points already carry it.
    const QSize points = pointSize(picture);
    bool complete = true;
    for (const int scale : scales) {
        const QString path = dir.filePath(imageFileName(dark, scale));
        const QPixmap scaled = picture.scaled(points * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A failure at one scale does not stop the others. That scale simply gets no entry, and
        // the false result reaches the caller.
        if (scaled.isNull()) {
            AssetLog::critical(report, operation, path, "Error transforming picture for", path);
            complete = false;
            continue;
        }
        if (AssetWriter::writePicture(scaled, path, report) != AssetWriter::Result::Written) {
            AssetLog::critical(report, operation, path, "Error saving image", path);
            complete = false;
            continue;
        }
        // The entry is added only after its file is written, so the image set never names a file
        // that is absent.
        QVariantMap entry = { { QStringLiteral("filename"), imageFileName(dark, scale) },
                              { QStringLiteral("idiom"), QStringLiteral("universal") },
                              { QStringLiteral("scale"), QStringLiteral("%1x").arg(scale) } };
        if (dark)
            entry.insert(QStringLiteral("appearances"), darkAppearance());
        images << entry;
    }
    return complete;
}

// Dark pictures of an earlier run that this one has none for: the image set
// would keep files its description no longer names.
void removeStaleDarkPictures(const QDir& dir, AssetReport& report)
{
    // Only regular files are removed. A failed removal is only a warning and does not fail the
    // write.
    for (const int scale : scales) {
        const QString path = dir.filePath(imageFileName(true, scale));
        if (QFileInfo(path).isFile() && !QFile::remove(path))
            AssetLog::warning(report, operation, path, "Error deleting the earlier dark picture", path);
    }
}

QString number(qreal value)
{
    // Writes up to 12 significant digits and drops trailing zeros, so 0.5 gives "0.5" and 1.0
    // gives "1".
    return QString::number(value, 'g', 12);
}

// Builds the whole storyboard in memory. An invalid picturePoints, such as a default QSize, leaves
// out the image view, its constraints and its image resource, which leaves a screen of the
// background colour alone. fallback appears only in the resources section.
QByteArray storyboard(const QSize& picturePoints, const QColor& fallback)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();

    // These ids are referenced elsewhere in the document: initialViewController names the view
    // controller, and each constraint names the image view and the root view. Being fixed, they
    // give the same text on every run.
    const QString viewController = QStringLiteral("Lsc-Vc-Ctl");
    const QString rootView = QStringLiteral("Lsc-Vw-Top");
    const QString imageView = QStringLiteral("Lsc-Iv-Img");
    const bool hasPicture = picturePoints.isValid();

    xml.writeStartElement(QStringLiteral("document"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("com.apple.InterfaceBuilder3.CocoaTouch.Storyboard.XIB"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("3.0"));
    xml.writeAttribute(QStringLiteral("toolsVersion"), QStringLiteral("21701"));
    xml.writeAttribute(QStringLiteral("targetRuntime"), QStringLiteral("iOS.CocoaTouch"));
    xml.writeAttribute(QStringLiteral("propertyAccessControl"), QStringLiteral("none"));
    xml.writeAttribute(QStringLiteral("useAutolayout"), QStringLiteral("YES"));
    xml.writeAttribute(QStringLiteral("launchScreen"), QStringLiteral("YES"));
    xml.writeAttribute(QStringLiteral("useTraitCollections"), QStringLiteral("YES"));
    xml.writeAttribute(QStringLiteral("useSafeAreas"), QStringLiteral("YES"));
    xml.writeAttribute(QStringLiteral("colorMatched"), QStringLiteral("YES"));
    xml.writeAttribute(QStringLiteral("initialViewController"), viewController);

    // This element describes only the editor's preview device. It matches the portrait
    // editorScreen used for the frames below.
    xml.writeEmptyElement(QStringLiteral("device"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("retina6_12"));
    xml.writeAttribute(QStringLiteral("orientation"), QStringLiteral("portrait"));
    xml.writeAttribute(QStringLiteral("appearance"), QStringLiteral("light"));

    xml.writeStartElement(QStringLiteral("dependencies"));
    xml.writeEmptyElement(QStringLiteral("plugIn"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("com.apple.InterfaceBuilder.IBCocoaTouchPlugin"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("21679"));
    const char* const capabilities[][2] = { { "Named colors", "9.0" },
                                            { "Safe area layout guides", "9.0" },
                                            { "documents saved in the Xcode 8 format", "8.0" } };
    for (const auto& capability : capabilities) {
        xml.writeEmptyElement(QStringLiteral("capability"));
        xml.writeAttribute(QStringLiteral("name"), QLatin1String(capability[0]));
        xml.writeAttribute(QStringLiteral("minToolsVersion"), QLatin1String(capability[1]));
    }
    xml.writeEndElement(); // dependencies

    xml.writeStartElement(QStringLiteral("scenes"));
    xml.writeStartElement(QStringLiteral("scene"));
    xml.writeAttribute(QStringLiteral("sceneID"), QStringLiteral("Lsc-Sc-Scn"));
    xml.writeStartElement(QStringLiteral("objects"));
    xml.writeStartElement(QStringLiteral("viewController"));
    xml.writeAttribute(QStringLiteral("id"), viewController);
    xml.writeAttribute(QStringLiteral("sceneMemberID"), QStringLiteral("viewController"));

    xml.writeStartElement(QStringLiteral("view"));
    xml.writeAttribute(QStringLiteral("key"), QStringLiteral("view"));
    xml.writeAttribute(QStringLiteral("contentMode"), QStringLiteral("scaleToFill"));
    xml.writeAttribute(QStringLiteral("id"), rootView);
    xml.writeEmptyElement(QStringLiteral("rect"));
    xml.writeAttribute(QStringLiteral("key"), QStringLiteral("frame"));
    xml.writeAttribute(QStringLiteral("x"), QStringLiteral("0.0"));
    xml.writeAttribute(QStringLiteral("y"), QStringLiteral("0.0"));
    xml.writeAttribute(QStringLiteral("width"), QString::number(editorScreen.width()));
    xml.writeAttribute(QStringLiteral("height"), QString::number(editorScreen.height()));
    xml.writeEmptyElement(QStringLiteral("autoresizingMask"));
    xml.writeAttribute(QStringLiteral("key"), QStringLiteral("autoresizingMask"));
    xml.writeAttribute(QStringLiteral("widthSizable"), QStringLiteral("YES"));
    xml.writeAttribute(QStringLiteral("heightSizable"), QStringLiteral("YES"));

    // The image view's frame places the picture at its point size, centred on editorScreen.
    if (hasPicture) {
        xml.writeStartElement(QStringLiteral("subviews"));
        xml.writeStartElement(QStringLiteral("imageView"));
        xml.writeAttribute(QStringLiteral("clipsSubviews"), QStringLiteral("YES"));
        xml.writeAttribute(QStringLiteral("userInteractionEnabled"), QStringLiteral("NO"));
        xml.writeAttribute(QStringLiteral("contentMode"), QStringLiteral("scaleAspectFit"));
        xml.writeAttribute(QStringLiteral("horizontalHuggingPriority"), QStringLiteral("251"));
        xml.writeAttribute(QStringLiteral("verticalHuggingPriority"), QStringLiteral("251"));
        xml.writeAttribute(QStringLiteral("image"), QLatin1String(imageSetName));
        xml.writeAttribute(QStringLiteral("translatesAutoresizingMaskIntoConstraints"), QStringLiteral("NO"));
        xml.writeAttribute(QStringLiteral("id"), imageView);
        xml.writeEmptyElement(QStringLiteral("rect"));
        xml.writeAttribute(QStringLiteral("key"), QStringLiteral("frame"));
        // For points of 200 x 50, x is (393 - 200) / 2 = 96.5 and y is (852 - 50) / 2 = 401, which
        // number() writes as "96.5" and "401".
        xml.writeAttribute(QStringLiteral("x"), number((editorScreen.width() - picturePoints.width()) / 2.0));
        xml.writeAttribute(QStringLiteral("y"), number((editorScreen.height() - picturePoints.height()) / 2.0));
        xml.writeAttribute(QStringLiteral("width"), QString::number(picturePoints.width()));
        xml.writeAttribute(QStringLiteral("height"), QString::number(picturePoints.height()));
        xml.writeEndElement(); // imageView
        xml.writeEndElement(); // subviews
    }

    xml.writeEmptyElement(QStringLiteral("viewLayoutGuide"));
    xml.writeAttribute(QStringLiteral("key"), QStringLiteral("safeArea"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("Lsc-Sa-Gde"));
    // The background refers to the colour set by name, so its light and dark values come from the
    // catalogue's colorset, not from this file.
    xml.writeEmptyElement(QStringLiteral("color"));
    xml.writeAttribute(QStringLiteral("key"), QStringLiteral("backgroundColor"));
    xml.writeAttribute(QStringLiteral("name"), QLatin1String(colorSetName));

    if (hasPicture) {
        // Centred, and never larger than the screen: the picture keeps its
        // own size where it fits and shrinks, keeping its shape, where not.
        struct Constraint
        {
            const char* attribute;
            const char* relation;
            const char* id;
        };
        // A centre constraint has no relation attribute. A size constraint ties the image view's
        // width or height to the same attribute of the root view with lessThanOrEqual.
        const Constraint constraints[] = {
            { "centerX", nullptr, "Lsc-Cn-CtX" },
            { "centerY", nullptr, "Lsc-Cn-CtY" },
            { "width", "lessThanOrEqual", "Lsc-Cn-Wid" },
            { "height", "lessThanOrEqual", "Lsc-Cn-Hgt" },
        };
        xml.writeStartElement(QStringLiteral("constraints"));
        for (const Constraint& constraint : constraints) {
            xml.writeEmptyElement(QStringLiteral("constraint"));
            xml.writeAttribute(QStringLiteral("firstItem"), imageView);
            xml.writeAttribute(QStringLiteral("firstAttribute"), QLatin1String(constraint.attribute));
            if (constraint.relation)
                xml.writeAttribute(QStringLiteral("relation"), QLatin1String(constraint.relation));
            xml.writeAttribute(QStringLiteral("secondItem"), rootView);
            xml.writeAttribute(QStringLiteral("secondAttribute"), QLatin1String(constraint.attribute));
            xml.writeAttribute(QStringLiteral("id"), QLatin1String(constraint.id));
        }
        xml.writeEndElement(); // constraints
    }
    xml.writeEndElement(); // view
    xml.writeEndElement(); // viewController

    xml.writeEmptyElement(QStringLiteral("placeholder"));
    xml.writeAttribute(QStringLiteral("placeholderIdentifier"), QStringLiteral("IBFirstResponder"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("Lsc-Fr-Rsp"));
    xml.writeAttribute(QStringLiteral("userLabel"), QStringLiteral("First Responder"));
    xml.writeAttribute(QStringLiteral("sceneMemberID"), QStringLiteral("firstResponder"));
    xml.writeEndElement(); // objects
    xml.writeEmptyElement(QStringLiteral("point"));
    xml.writeAttribute(QStringLiteral("key"), QStringLiteral("canvasLocation"));
    xml.writeAttribute(QStringLiteral("x"), QStringLiteral("0.0"));
    xml.writeAttribute(QStringLiteral("y"), QStringLiteral("0.0"));
    xml.writeEndElement(); // scene
    xml.writeEndElement(); // scenes

    // What the editor shows before it has read the catalogue.
    xml.writeStartElement(QStringLiteral("resources"));
    // The image resource repeats the point size used for the frame.
    if (hasPicture) {
        xml.writeEmptyElement(QStringLiteral("image"));
        xml.writeAttribute(QStringLiteral("name"), QLatin1String(imageSetName));
        xml.writeAttribute(QStringLiteral("width"), QString::number(picturePoints.width()));
        xml.writeAttribute(QStringLiteral("height"), QString::number(picturePoints.height()));
    }
    xml.writeStartElement(QStringLiteral("namedColor"));
    xml.writeAttribute(QStringLiteral("name"), QLatin1String(colorSetName));
    xml.writeEmptyElement(QStringLiteral("color"));
    // The fallback colour is written as fractions of 1. A channel of 255 gives "1", and one of 128
    // gives "0.501960784314".
    xml.writeAttribute(QStringLiteral("red"), number(fallback.redF()));
    xml.writeAttribute(QStringLiteral("green"), number(fallback.greenF()));
    xml.writeAttribute(QStringLiteral("blue"), number(fallback.blueF()));
    xml.writeAttribute(QStringLiteral("alpha"), number(fallback.alphaF()));
    xml.writeAttribute(QStringLiteral("colorSpace"), QStringLiteral("custom"));
    xml.writeAttribute(QStringLiteral("customColorSpace"), QStringLiteral("sRGB"));
    xml.writeEndElement(); // namedColor
    xml.writeEndElement(); // resources

    xml.writeEndElement(); // document
    xml.writeEndDocument();
    return bytes;
}

} // namespace

bool IosLaunchStoryboardSet::write(const QString& target, const QVariantMap& options, LaunchComposer& composer,
                                   AssetReport& report) const
{
    AssetLog::trace(operation, target, options);

    // If the theme cannot be read, nothing at all is written.
    LaunchTheme theme;
    if (!theme.read(options, composer, report, operation))
        return false;

    const QDir dir(target);
    const QString catalogPath = dir.filePath(QLatin1String(catalogName));
    const QString colorSetPath = QDir(catalogPath).filePath(QLatin1String(colorSetName) + QStringLiteral(".colorset"));
    // The || stops at the first failed folder, so the colorset folder is not attempted when the
    // catalogue folder failed.
    if (!makeFolder(catalogPath, report) || !makeFolder(colorSetPath, report))
        return false;

    // The storyboard is written last, and only once everything it names is.
    bool catalogComplete = AssetCatalog::writeContents(QDir(catalogPath), QVariantMap(), report);

    // The light background is always listed; a dark entry is added only when the theme has its own
    // dark background.
    QVariantList colors = { colorEntry(theme.light.background, false) };
    if (theme.ownDarkBackground)
        colors << colorEntry(theme.dark.background, true);
    // The &= lets the remaining parts of the catalogue be written after a failure, while
    // remembering that failure.
    catalogComplete &= AssetCatalog::writeContents(QDir(colorSetPath), QVariantMap{ { QStringLiteral("colors"), colors } },
                                                   report);

    // Whether there is a picture depends on the light picture alone; a dark picture is written
    // only alongside it.
    const bool hasPicture = !theme.light.picture.isNull();
    if (hasPicture) {
        const QString imageSetPath = QDir(catalogPath).filePath(QLatin1String(imageSetName) + QStringLiteral(".imageset"));
        if (!makeFolder(imageSetPath, report))
            return false;
        const QDir imageSet(imageSetPath);
        QVariantList images;
        bool picturesComplete = writePictures(imageSet, theme.light.picture, false, images, report);
        // Without a dark picture of its own, the dark files of an earlier run are removed, since
        // this run's entries would not name them.
        if (theme.ownDarkPicture)
            picturesComplete &= writePictures(imageSet, theme.dark.picture, true, images, report);
        else
            removeStaleDarkPictures(imageSet, report);
        // Entries name only the files written; a failed one is not listed.
        catalogComplete &= AssetCatalog::writeContents(imageSet, QVariantMap{ { QStringLiteral("images"), images } }, report)
                           && picturesComplete;
    }
    // An incomplete catalogue stops here, before a storyboard could refer to a colour set or image
    // set that is missing or partial.
    if (!catalogComplete)
        return false;

    const QString storyboardPath = dir.filePath(QLatin1String(storyboardName));
    WrittenFile file;
    file.format = QStringLiteral("xml");
    // An invalid size tells storyboard() to leave the picture out entirely.
    const QSize points = hasPicture ? pointSize(theme.light.picture) : QSize();
    // The light background becomes the colour the editor shows before it reads the catalogue.
    if (AssetWriter::writeFile(storyboardPath, storyboard(points, theme.light.background), file, report)
        != AssetWriter::Result::Written) {
        AssetLog::critical(report, operation, storyboardPath, "Error saving", storyboardPath);
        return false;
    }
    return true;
}
