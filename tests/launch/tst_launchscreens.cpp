// The launch screens that current Android and iOS draw themselves: Android's
// splash screen theme and the iOS launch storyboard, light and dark. What
// they write is read back by an independent reader (readlaunchscreens.py,
// Python's XML and JSON parsers) and by Qt's image readers.

#include "assetcalls.h"
#include "filelisting.h"
#include "launch/androidresources_p.h"
#include "launch/androidsplashtheme_p.h"
#include "launch/ioslaunchstoryboard_p.h"
#include "plugin/kelvane.h"
#include "runtool.h"
#include "utility/fileutility.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Exact prefixes of the messages the tests expect. Each logged line starts with the signature of
// the function that wrote it, and QTest::ignoreMessage matches whole lines, so these strings have
// to match those signatures character for character.
const char dispatchSignature[] = "bool Kelvane::createLaunchImage(const QString&, const QString&, const QVariantMap&)";
const char androidSignature[] = "bool Kelvane::createAndroidSplashScreenTheme(const QString&, const QVariantMap&)";
const char iosSignature[] = "bool Kelvane::createiOSLaunchStoryboard(const QString&, const QVariantMap&)";

// One Android screen density. The pixel size of a dp length is dp * halves / 2, so 288 dp is 288
// px at mdpi (2), 432 px at hdpi (3) and 1152 px at xxxhdpi (8).
struct Density
{
    const char* name;
    int halves; // pixels per two dp
};
// The five densities checked. Each one is expected to get its own drawable-<name> folder.
const Density densities[] = { { "mdpi", 2 }, { "hdpi", 3 }, { "xhdpi", 4 }, { "xxhdpi", 6 }, { "xxxhdpi", 8 } };

// Paths relative to the storyboard's target folder. The trailing slash lets a file name be
// appended directly.
const QString imageSet = QStringLiteral("LaunchScreen.xcassets/LaunchScreenImage.imageset/");
const QString colorSet = QStringLiteral("LaunchScreen.xcassets/LaunchScreenBackground.colorset/");

// Writes a picture of one solid colour and returns its path, so the call can sit inside an
// assignment. A failed save ends the whole run through qFatal, because every later comparison
// would be against a missing file.
QString writePicture(const QString& path, const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Everything the reader found, or an empty object with the test failed.
QJsonObject readBack(const QString& kind, const QString& folder)
{
    // The reader takes the kind ("android" or "ios") and the folder, and prints its findings as
    // JSON on standard output.
    QString error;
    const QByteArray output = runTool(QStringLiteral("python3"), { QStringLiteral(LAUNCHSCREEN_READER), kind, folder }, &error);
    // No output counts as a failed run. qFail only records the failure, so the caller goes on with
    // an empty object, and its own comparisons against that object fail as well.
    if (output.isEmpty()) {
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        return QJsonObject();
    }
    // Output that is not a JSON object also yields an empty object.
    return QJsonDocument::fromJson(output).object();
}

// Converts a JSON array into a list of strings. A missing value gives an empty list, and a
// non-string item gives an empty string.
QStringList strings(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        list << item.toString();
    return list;
}

// Builds a JSON object from alternating keys and values. An odd trailing key is dropped by the i +
// 1 bound, so { "a", "1", "b" } gives {"a":"1"}.
QJsonObject object(const QStringList& keysAndValues)
{
    QJsonObject result;
    for (int i = 0; i + 1 < keysAndValues.size(); i += 2)
        result.insert(keysAndValues.at(i), keysAndValues.at(i + 1));
    return result;
}

// Hidden files too: a temporary file left behind is a fault.
QStringList filesBelow(const QString& path)
{
    // Callers compare this listing with sorted paths relative to the folder.
    return FileListing::filesBelow(path, QDir::Files | QDir::Hidden);
}

} // namespace

// Each slot writes into a QTemporaryDir of its own. The source pictures are shared, made once by
// initTestCase.
class TestLaunchScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void androidTheme_data();
    void androidTheme();
    void androidIconInsideCircle_data();
    void androidIconInsideCircle();
    void resourceMerge_data();
    void resourceMerge();
    void androidKeepsAppResources();
    void androidRefusesForeignFile_data();
    void androidRefusesForeignFile();
    void iosStoryboard_data();
    void iosStoryboard();
    void iosDropsStaleDarkPictures();
    void badColor_data();
    void badColor();

private:
    // Holds the three source pictures for the whole run. It is removed with the test object.
    QTemporaryDir m_dir;
    QString m_icon;   // square, opaque red
    QString m_dark;   // square, opaque blue
    QString m_wide;   // 2:1, opaque green
    // One instance serves every slot. All output is made through createLaunchImage(os, folder,
    // options).
    Kelvane m_kelvane;
};

// QtTest calls this before any other slot and before any _data function, so the data rows below
// can already use m_icon, m_dark and m_wide.
void TestLaunchScreens::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The three pictures differ in size, shape and colour. The output can then show which source
    // it came from, and that the output size does not follow the source size.
    m_icon = writePicture(m_dir.filePath(QStringLiteral("icon.png")), QSize(64, 64), Qt::red);
    m_dark = writePicture(m_dir.filePath(QStringLiteral("dark.png")), QSize(48, 48), Qt::blue);
    m_wide = writePicture(m_dir.filePath(QStringLiteral("wide.png")), QSize(200, 100), Qt::green);
}

// Colours are expected in the form the resource file holds them. Named colours come out as #rrggbb
// ("white" gives #ffffff), and a translucent colour keeps its #aarrggbb form.
void TestLaunchScreens::androidTheme_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<int>("iconSide"); // dp; 0: no icon
    QTest::addColumn<bool>("darkIcon");
    QTest::addColumn<bool>("branding");
    QTest::addColumn<QString>("background");     // as values/colors.xml has it
    QTest::addColumn<QString>("darkBackground"); // as values-night/colors.xml has it
    QTest::addColumn<QString>("iconBackground"); // empty: none

    // Without a dark colour, the night colour file repeats the day colour.
    QTest::newRow("icon on a colour") << QVariantMap{ { "iconImage", m_icon }, { "backgroundColor", "#1a3f8c" } } << 288
                                      << false << false << "#1a3f8c" << "#1a3f8c" << QString();
    // With no iconImage, the overlay picture becomes the icon at the usual 288 dp.
    QTest::newRow("white by default, overlay as the icon") << QVariantMap{ { "overlayImage", m_wide } } << 288 << false
                                                           << false << "#ffffff" << "#ffffff" << QString();
    // An icon background shrinks the icon side from 288 dp to 240 dp. The icon background colour
    // is the same in the day and night files.
    QTest::newRow("icon background makes the icon smaller")
        << QVariantMap{ { "iconImage", m_icon }, { "iconBackgroundColor", "white" } } << 240 << false << false
        << "#ffffff" << "#ffffff" << "#ffffff";
    QTest::newRow("dark colour, dark icon, branding")
        << QVariantMap{ { "iconImage", m_icon }, { "backgroundColor", "#1a3f8c" }, { "darkBackgroundColor", "#101820" },
                        { "darkIconImage", m_dark }, { "brandingImage", m_wide } }
        << 288 << true << true << "#1a3f8c" << "#101820" << QString();
    // A dark icon without a dark colour still gives a night theme, whose background repeats the
    // day colour.
    QTest::newRow("dark icon alone keeps the colour, translucent colour")
        << QVariantMap{ { "iconImage", m_icon }, { "darkIconImage", m_dark }, { "backgroundColor", "#80ff0000" } }
        << 288 << true << false << "#80ff0000" << "#80ff0000" << QString();
    // Without a picture there is no drawable at all (iconSide 0), and the themes carry no
    // animated-icon item.
    QTest::newRow("colours only: the system shows the app icon")
        << QVariantMap{ { "backgroundColor", "black" }, { "darkBackgroundColor", "#222222" } } << 0 << false << false
        << "#000000" << "#222222" << QString();
}

void TestLaunchScreens::androidTheme()
{
    QFETCH(QVariantMap, options);
    QFETCH(int, iconSide);
    QFETCH(bool, darkIcon);
    QFETCH(bool, branding);
    QFETCH(QString, background);
    QFETCH(QString, darkBackground);
    QFETCH(QString, iconBackground);

    // A fresh folder for each row, so files from other rows cannot enter the listing.
    QTemporaryDir res;
    QVERIFY(m_kelvane.createLaunchImage(QStringLiteral("android-12"), res.path(), options));

    // The four XML files are expected in every row, including rows without dark values.
    QStringList expected = { "values-night-v31/themes.xml", "values-night/colors.xml", "values-v31/themes.xml",
                             "values/colors.xml" };
    for (const Density& density : densities) {
        const QString folder = QStringLiteral("drawable-%1/").arg(QLatin1String(density.name));
        if (iconSide)
            expected << folder + "splash_icon.png";
        if (darkIcon)
            expected << folder + "splash_icon_dark.png";
        if (branding)
            expected << folder + "splash_branding.png";
    }
    // Sorted to match the order of the listing.
    expected.sort();
    QCOMPARE(filesBelow(res.path()), expected);

    const QJsonObject found = readBack(QStringLiteral("android"), res.path());
    // Any error the reader found is printed as the failure message.
    QVERIFY2(found.value("errors").toArray().isEmpty(), QJsonDocument(found.value("errors").toArray()).toJson());

    // The icon background colour appears in both colour files with the same value.
    QJsonObject colors = object({ "splash_background", background });
    QJsonObject darkColors = object({ "splash_background", darkBackground });
    if (!iconBackground.isEmpty()) {
        colors.insert("splash_icon_background", iconBackground);
        darkColors.insert("splash_icon_background", iconBackground);
    }
    QCOMPARE(found.value("colors").toObject().value("values").toObject(), colors);
    QCOMPARE(found.value("colors").toObject().value("values-night").toObject(), darkColors);

    // Both the day theme and the night theme are checked. Only the night theme with a dark icon
    // points at splash_icon_dark.
    for (const bool night : { false, true }) {
        QJsonObject items = object({ "android:windowSplashScreenBackground", "@color/splash_background" });
        if (iconSide) {
            items.insert("android:windowSplashScreenAnimatedIcon",
                         night && darkIcon ? "@drawable/splash_icon_dark" : "@drawable/splash_icon");
        }
        if (!iconBackground.isEmpty())
            items.insert("android:windowSplashScreenIconBackgroundColor", "@color/splash_icon_background");
        if (branding)
            items.insert("android:windowSplashScreenBrandingImage", "@drawable/splash_branding");
        const QJsonObject theme = found.value("themes").toObject().value(night ? "values-night-v31" : "values-v31").toObject();
        // Each theme file holds exactly one style: the set's own.
        QCOMPARE(theme.keys(), QStringList{ AndroidSplashThemeSet::styleName() });
        QCOMPARE(theme.value(AndroidSplashThemeSet::styleName()).toObject().value("items").toObject(), items);
    }

    // Pixel sizes per density; the dark icon is the dark picture.
    for (const Density& density : densities) {
        const QDir folder(res.filePath(QStringLiteral("drawable-%1").arg(QLatin1String(density.name))));
        // Exact for every row. For example, 240 dp at hdpi is 240 * 3 / 2 = 360 px, and 288 dp at
        // xxhdpi is 864 px.
        const int side = iconSide * density.halves / 2;
        if (iconSide)
            QCOMPARE(QImage(folder.filePath("splash_icon.png")).size(), QSize(side, side));
        if (darkIcon) {
            const QImage dark(folder.filePath("splash_icon_dark.png"));
            QCOMPARE(dark.size(), QSize(side, side));
            // A blue centre shows that the dark icon was made from m_dark, not from the red icon.
            QCOMPARE(dark.pixelColor(side / 2, side / 2), QColor(Qt::blue));
        }
        if (branding) {
            // 200 x 80 dp, the 2:1 picture fitted and centred.
            const QImage picture(folder.filePath("splash_branding.png"));
            // At mdpi the box is 200 x 80 px. The 200 x 100 picture fits it as 160 x 80, leaving
            // 20 px of transparency on each side, so x = 1 falls in a margin at every density.
            const QSize size(200 * density.halves / 2, 80 * density.halves / 2);
            QCOMPARE(picture.size(), size);
            QCOMPARE(picture.pixelColor(size.width() / 2, size.height() / 2), QColor(Qt::green));
            QCOMPARE(picture.pixelColor(1, size.height() / 2).alpha(), 0);
        }
    }
}

void TestLaunchScreens::androidIconInsideCircle_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("iconBackground");
    QTest::addColumn<int>("side");   // dp
    QTest::addColumn<int>("circle"); // dp

    // The circle is two thirds of the icon side: 192 of 288 dp, or 160 of 240 dp with an icon
    // background.
    QTest::newRow("square icon, 192 dp circle") << m_icon << QString() << 288 << 192;
    QTest::newRow("square icon, 160 dp circle") << m_icon << "#ffffff" << 240 << 160;
    // A 2:1 picture, to check that fitting keeps its shape.
    QTest::newRow("wide picture, 192 dp circle") << m_wide << QString() << 288 << 192;
}

// Whatever the picture's shape, all of it is inside the circle, as large
// as fits, and everything outside the circle is transparent.
void TestLaunchScreens::androidIconInsideCircle()
{
    QFETCH(QString, picture);
    QFETCH(QString, iconBackground);
    QFETCH(int, side);
    QFETCH(int, circle);

    QTemporaryDir res;
    QVariantMap options{ { "iconImage", picture } };
    if (!iconBackground.isEmpty())
        options.insert("iconBackgroundColor", iconBackground);
    QVERIFY(m_kelvane.createLaunchImage(QStringLiteral("android-12"), res.path(), options));

    // The source size, used later to derive the expected shape of the opaque area.
    const QSize source = QImage(picture).size();
    for (const Density& density : densities) {
        const QString path = res.filePath(QStringLiteral("drawable-%1/splash_icon.png").arg(QLatin1String(density.name)));
        // Converted to a fixed 32-bit layout so that each scan line can be read as QRgb values.
        const QImage icon = QImage(path).convertToFormat(QImage::Format_ARGB32);
        // For example, 288 dp at mdpi gives 288 px.
        const int pixels = side * density.halves / 2;
        QCOMPARE(icon.size(), QSize(pixels, pixels));

        // Half the circle's diameter in pixels. 192 dp at hdpi gives 192 * 3 / 4 = 144 px.
        const double radius = circle * density.halves / 4.0;
        // Pixel centres lie at x + 0.5, so the middle of an even side falls between two pixels.
        const double centre = pixels / 2.0;
        QRect opaque;
        for (int y = 0; y < pixels; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(icon.constScanLine(y));
            for (int x = 0; x < pixels; ++x) {
                // sqrt(0.5) below is half a pixel's diagonal. Only pixels lying wholly outside the
                // circle must be fully transparent; edge pixels that are partly covered may keep
                // some alpha.
                const double distance = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
                // A pixel that reaches past the circle by a whole pixel or more.
                if (distance > radius + std::sqrt(0.5))
                    QVERIFY2(qAlpha(line[x]) == 0, qPrintable(QStringLiteral("%1: %2,%3").arg(path).arg(x).arg(y)));
                // Bounding box of the fully opaque pixels. Uniting with the initially null
                // rectangle yields the first pixel's rectangle, and partly transparent edge pixels
                // are left out.
                if (qAlpha(line[x]) == 255)
                    opaque |= QRect(x, y, 1, 1);
            }
        }
        // The whole picture is there: fitted, with its shape, into the
        // largest square inside the circle.
        const int inner = int(std::floor(2 * radius / std::sqrt(2.0)));
        // Worked at mdpi: radius 96 gives inner = floor(192 / 1.414) = 135. The square icon should
        // then cover 135 x 135, and the 200 x 100 picture 135 x 67.
        const QSize expected = source.scaled(inner, inner, Qt::KeepAspectRatio);
        // Two pixels of slack per side absorb rounding in the scaling and at the edges.
        QVERIFY2(qAbs(opaque.width() - expected.width()) <= 2 && qAbs(opaque.height() - expected.height()) <= 2,
                 qPrintable(QStringLiteral("%1: %2x%3, not %4x%5").arg(path).arg(opaque.width()).arg(opaque.height())
                                .arg(expected.width()).arg(expected.height())));
        // center() rounds down to a pixel index, and the + 0.5 takes that pixel's middle. The
        // opaque area must lie within a pixel of the icon's centre.
        QVERIFY(qAbs(opaque.center().x() + 0.5 - centre) <= 1 && qAbs(opaque.center().y() + 0.5 - centre) <= 1);
    }
}

void TestLaunchScreens::resourceMerge_data()
{
    QTest::addColumn<QString>("existing");
    // A refusal is expected as a null result, with the reason as a substring of the message.
    QTest::addColumn<QString>("merged"); // null: refused
    QTest::addColumn<QString>("reason");

    // The line the merge is expected to write for the one element that has text: four spaces of
    // indent, whatever indent the file uses.
    const QString ours = QStringLiteral("    <color name=\"splash_background\">#112233</color>\n");
    const QString declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");

    // No existing text: a full file is made, with an XML declaration.
    QTest::newRow("new file") << QString() << declaration + "<resources>\n" + ours + "</resources>\n" << QString();
    // The app's colour and its comment stay in place, and ours is appended before the closing tag.
    QTest::newRow("the app's colours and comments stay")
        << declaration + "<resources>\n    <!-- brand -->\n    <color name=\"brand\">#ff0000</color>\n</resources>\n"
        << declaration + "<resources>\n    <!-- brand -->\n    <color name=\"brand\">#ff0000</color>\n" + ours + "</resources>\n"
        << QString();
    // An old splash_background is removed from its place and the new one is appended at the end.
    // No declaration is added when the file had none.
    QTest::newRow("ours is replaced, wherever it was")
        << "<resources>\n\t<color name=\"splash_background\">#000000</color>\n\t<color name=\"brand\">#ff0000</color>\n</resources>"
        << "<resources>\n\t<color name=\"brand\">#ff0000</color>\n" + ours + "</resources>" << QString();
    // Only a color element named splash_background is ours; a string with the same name is kept.
    QTest::newRow("same name, other kind stays")
        << "<resources><string name=\"splash_background\">Hello</string></resources>\n"
        << "<resources><string name=\"splash_background\">Hello</string>\n" + ours + "</resources>\n" << QString();
    // Ours is cut out of a shared line, and the new element goes on its own line before
    // </resources>.
    QTest::newRow("ours on a line with the app's")
        << "<resources><color name=\"brand\">#ff0000</color><color name=\"splash_background\">#000000</color></resources>"
        << "<resources><color name=\"brand\">#ff0000</color>\n" + ours + "</resources>" << QString();
    // An element given with empty text is one to remove: the existing splash_icon_background
    // disappears.
    QTest::newRow("one of ours no longer wanted goes")
        << "<resources>\n    <color name=\"splash_icon_background\">#ffffff</color>\n</resources>\n"
        << "<resources>\n" + ours + "</resources>\n" << QString();
    // A self-closing root is opened up so that elements can go inside it.
    QTest::newRow("empty resources in one tag") << "<resources />\n"
                                                << "<resources>\n" + ours + "</resources>\n" << QString();
    QTest::newRow("not well-formed") << "<resources><color name=\"brand\">#ff0000</resources>" << QString()
                                     << "not well-formed XML (line 1";
    // Well-formed XML with another root is refused as well.
    QTest::newRow("another root") << "<manifest package=\"a.b\"/>" << QString() << "root element is <manifest>";
}

void TestLaunchScreens::resourceMerge()
{
    QFETCH(QString, existing);
    QFETCH(QString, merged);
    QFETCH(QString, reason);

    // Kind, name and full element text. The second element has no text, which asks for any such
    // element to be removed.
    const QVector<AndroidResources::Element> elements = {
        { "color", "splash_background", "<color name=\"splash_background\">#112233</color>" },
        { "color", "splash_icon_background", QString() },
    };
    QString why;
    // A refusal returns a null string and explains itself through why.
    const QString result = AndroidResources::merged(existing, elements, &why);
    QCOMPARE(result, merged);
    if (merged.isNull()) {
        QVERIFY2(why.contains(reason), qPrintable(why));
        return;
    }
    // Merging again changes nothing.
    QCOMPARE(AndroidResources::merged(result, elements, &why), result);
}

void TestLaunchScreens::androidKeepsAppResources()
{
    QTemporaryDir res;
    // The app's file holds a comment, its own colour and an old splash_background that the run
    // must replace.
    const QByteArray colors = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n"
                              "    <!-- the brand's colours -->\n"
                              "    <color name=\"brand\">#ff0000</color>\n"
                              "    <color name=\"splash_background\">#000000</color>\n"
                              "</resources>\n";
    // The app's own style in values-v31, where the splash theme also goes.
    const QByteArray themes = "<resources>\n    <style name=\"AppTheme\" parent=\"android:Theme.Material\"/>\n</resources>\n";
    QVERIFY(QDir(res.path()).mkpath("values"));
    QVERIFY(QDir(res.path()).mkpath("values-v31"));
    QVERIFY(FileUtility::writeFile(res.filePath("values/colors.xml"), colors));
    QVERIFY(FileUtility::writeFile(res.filePath("values-v31/themes.xml"), themes));

    const QVariantMap options{ { "iconImage", m_icon }, { "backgroundColor", "#1a3f8c" } };
    QVERIFY(m_kelvane.createLaunchImage(QStringLiteral("android-12"), res.path(), options));

    const QJsonObject found = readBack(QStringLiteral("android"), res.path());
    QVERIFY2(found.value("errors").toArray().isEmpty(), QJsonDocument(found.value("errors").toArray()).toJson());
    // The brand colour is kept and splash_background takes the new value. No icon background is
    // added, since none was asked for.
    QCOMPARE(found.value("colors").toObject().value("values").toObject(),
             object({ "brand", "#ff0000", "splash_background", "#1a3f8c" }));
    // QJsonObject lists its keys sorted, so this checks which styles the file holds, not their
    // order in it.
    QCOMPARE(found.value("themes").toObject().value("values-v31").toObject().keys(),
             (QStringList{ "AppTheme", AndroidSplashThemeSet::styleName() }));
    // The comment is checked in the raw bytes, because parsed JSON cannot show comments.
    QVERIFY(FileUtility::readFile(res.filePath("values/colors.xml")).contains("<!-- the brand's colours -->"));

    // A second run with the same options writes the same bytes.
    QMap<QString, QByteArray> first;
    // Relative path to bytes, for every file after the first run.
    for (const QString& file : filesBelow(res.path()))
        first.insert(file, FileUtility::readFile(res.filePath(file)));
    QVERIFY(m_kelvane.createLaunchImage(QStringLiteral("android-12"), res.path(), options));
    // A file absent after the first run maps to empty bytes, so any new file with content fails
    // here.
    for (const QString& file : filesBelow(res.path()))
        QVERIFY2(FileUtility::readFile(res.filePath(file)) == first.value(file), qPrintable(file));
    // QMap keys come sorted, so this also catches files added or removed by the second run.
    QCOMPARE(filesBelow(res.path()), first.keys());
}

void TestLaunchScreens::androidRefusesForeignFile_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QString>("reason");

    // The reasons are the full text that follows the path in the logged message.
    QTest::newRow("not well-formed") << QByteArray("<resources><color name=\"a\">#fff</resources>")
                                     << "it is not well-formed XML (line 1: Opening and ending tag mismatch.)";
    QTest::newRow("another root") << QByteArray("<manifest/>") << "its root element is <manifest>, not <resources>";
    // The lone 0xE9 byte is not valid UTF-8.
    QTest::newRow("not UTF-8") << QByteArray("<resources><string name=\"a\">caf\xe9</string></resources>")
                               << "it is not UTF-8 text";
}

// A colour file the set cannot read is the app's, and stays as it is; with
// its colours missing no theme is written either.
void TestLaunchScreens::androidRefusesForeignFile()
{
    QFETCH(QByteArray, existing);
    QFETCH(QString, reason);

    QTemporaryDir res;
    // Only the night colour file exists beforehand; it is the file to be refused.
    QVERIFY(QDir(res.path()).mkpath("values-night"));
    const QString path = res.filePath("values-night/colors.xml");
    QVERIFY(FileUtility::writeFile(path, existing));

    // QtTest also fails the test if an ignored message never arrives, so these two lines assert
    // that the refusal and the dispatcher's warning are both logged.
    QTest::ignoreMessage(QtCriticalMsg,
                         qPrintable(QStringLiteral("%1 Not a resource file, left as it is: \"%2\" %3").arg(androidSignature, path, reason)));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1 Error creating for \"android-12\"").arg(dispatchSignature)));
    // The run as a whole reports failure.
    QVERIFY(!m_kelvane.createLaunchImage(QStringLiteral("android-12"), res.path(), { { "iconImage", m_icon } }));

    // The refused file keeps its bytes exactly.
    QCOMPARE(FileUtility::readFile(path), existing);
    // Other files may exist; only the two theme files must be absent.
    const QStringList files = filesBelow(res.path());
    QVERIFY2(!files.contains("values-v31/themes.xml") && !files.contains("values-night-v31/themes.xml"),
             qPrintable(files.join(' ')));
}

void TestLaunchScreens::iosStoryboard_data()
{
    QTest::addColumn<QVariantMap>("options");
    // The dark picture is not listed, because m_dark is square and expected at 200 x 200 points.
    QTest::addColumn<QSize>("points");      // of the light picture; invalid: none
    QTest::addColumn<QColor>("pictureColor");
    QTest::addColumn<bool>("darkPicture");
    QTest::addColumn<QString>("background"); // #aarrggbb
    QTest::addColumn<QString>("darkBackground"); // empty: no dark colour

    // The square icon is expected at 200 x 200 points.
    QTest::newRow("icon on a colour") << QVariantMap{ { "iconImage", m_icon }, { "backgroundColor", "#1a3f8c" } }
                                      << QSize(200, 200) << QColor(Qt::red) << false << "#ff1a3f8c" << QString();
    // With the overlay alone, the 2:1 picture stays 2:1 at 200 x 100 points.
    QTest::newRow("wide overlay keeps its shape") << QVariantMap{ { "overlayImage", m_wide } } << QSize(200, 100)
                                                  << QColor(Qt::green) << false << "#ffffffff" << QString();
    // When both are given the icon wins: the picture is red and square.
    QTest::newRow("icon before overlay, dark colour and icon")
        << QVariantMap{ { "iconImage", m_icon }, { "overlayImage", m_wide }, { "backgroundColor", "white" },
                        { "darkBackgroundColor", "#101820" }, { "darkIconImage", m_dark } }
        << QSize(200, 200) << QColor(Qt::red) << true << "#ffffffff" << "#ff101820";
    // A translucent alpha of 0x80 is carried into the colour set. "black" becomes #ff000000, and
    // no dark picture is written.
    QTest::newRow("dark colour alone, translucent")
        << QVariantMap{ { "iconImage", m_icon }, { "backgroundColor", "#80ff0000" }, { "darkBackgroundColor", "black" } }
        << QSize(200, 200) << QColor(Qt::red) << false << "#80ff0000" << "#ff000000";
    // An invalid size means no image set and no picture on the storyboard.
    QTest::newRow("no picture: the colour alone") << QVariantMap{ { "backgroundColor", "#336699" } } << QSize()
                                                  << QColor() << false << "#ff336699" << QString();
}

void TestLaunchScreens::iosStoryboard()
{
    QFETCH(QVariantMap, options);
    QFETCH(QSize, points);
    QFETCH(QColor, pictureColor);
    QFETCH(bool, darkPicture);
    QFETCH(QString, background);
    QFETCH(QString, darkBackground);

    QTemporaryDir target;
    QVERIFY(m_kelvane.createLaunchImage(QStringLiteral("ios-storyboard"), target.path(), options));

    // Present in every row: the storyboard, the catalogue description and the colour set.
    QStringList expected = { "LaunchScreen.storyboard", "LaunchScreen.xcassets/Contents.json", colorSet + "Contents.json" };
    if (points.isValid()) {
        // One file for each of the 1x, 2x and 3x scales.
        expected << imageSet + "Contents.json" << imageSet + "LaunchScreenImage.png" << imageSet + "LaunchScreenImage@2x.png"
                 << imageSet + "LaunchScreenImage@3x.png";
    }
    if (darkPicture) {
        expected << imageSet + "LaunchScreenImage-dark.png" << imageSet + "LaunchScreenImage-dark@2x.png"
                 << imageSet + "LaunchScreenImage-dark@3x.png";
    }
    expected.sort();
    QCOMPARE(filesBelow(target.path()), expected);

    const QJsonObject found = readBack(QStringLiteral("ios"), target.path());
    QVERIFY2(found.value("errors").toArray().isEmpty(), QJsonDocument(found.value("errors").toArray()).toJson());
    // Exactly one named colour, the background.
    QCOMPARE(strings(found.value("colors")), QStringList{ "LaunchScreenBackground" });
    // The day colour comes first, followed by the dark one if any.
    QJsonArray colors = { QJsonObject{ { "dark", false }, { "argb", background } } };
    if (!darkBackground.isEmpty())
        colors.append(QJsonObject{ { "dark", true }, { "argb", darkBackground } });
    QCOMPARE(found.value("colorsets").toObject().value("LaunchScreenBackground").toArray(), colors);

    // Without a picture, the storyboard has neither an image nor constraints.
    if (!points.isValid()) {
        QCOMPARE(strings(found.value("images")), QStringList());
        QCOMPARE(strings(found.value("constraints")), QStringList());
        return;
    }
    QCOMPARE(strings(found.value("images")), QStringList{ "LaunchScreenImage" });
    // Sorted because their order is not fixed. The picture is centred and kept no larger than its
    // container in either direction.
    QStringList constraints = strings(found.value("constraints"));
    constraints.sort();
    QCOMPARE(constraints, (QStringList{ "centerX equal centerX", "centerY equal centerY",
                                        "height lessThanOrEqual height", "width lessThanOrEqual width" }));

    // Every scale once per appearance, at its size, of its picture.
    QStringList entries;
    for (const QJsonValue& value : found.value("imagesets").toObject().value("LaunchScreenImage").toArray()) {
        const QJsonObject entry = value.toObject();
        const bool dark = entry.value("dark").toBool();
        // Scale strings such as "2x" are read from their first character, which is enough for 1x
        // to 3x.
        const int scale = entry.value("scale").toString().left(1).toInt();
        const QImage picture(entry.value("file").toString());
        // For example, the wide overlay at 3x is 600 x 300 pixels.
        QCOMPARE(picture.size(), (dark ? QSize(200, 200) : points) * scale);
        // The centre colour tells which source picture a file was made from.
        QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() / 2), dark ? QColor(Qt::blue) : pictureColor);
        entries << QStringLiteral("%1 %2").arg(dark ? "dark" : "light", entry.value("scale").toString());
    }
    // Sorting puts the "dark" entries before the "light" ones, hence the prepend below.
    entries.sort();
    QStringList expectedEntries = { "light 1x", "light 2x", "light 3x" };
    if (darkPicture)
        expectedEntries = QStringList{ "dark 1x", "dark 2x", "dark 3x" } + expectedEntries;
    QCOMPARE(entries, expectedEntries);
}

// A run without a dark picture after one with it: the image set keeps no
// file its description does not name.
void TestLaunchScreens::iosDropsStaleDarkPictures()
{
    QTemporaryDir target;
    // The first run writes dark pictures.
    QVERIFY(m_kelvane.createLaunchImage(QStringLiteral("ios-storyboard"), target.path(),
                                        { { "iconImage", m_icon }, { "darkIconImage", m_dark } }));
    // Confirms the dark files exist, so that their absence later means something.
    QVERIFY(QFileInfo::exists(target.filePath(imageSet + "LaunchScreenImage-dark@3x.png")));
    // The second run, into the same folder, has no dark picture.
    QVERIFY(m_kelvane.createLaunchImage(QStringLiteral("ios-storyboard"), target.path(), { { "iconImage", m_icon } }));

    const QJsonObject found = readBack(QStringLiteral("ios"), target.path());
    QVERIFY2(found.value("errors").toArray().isEmpty(), QJsonDocument(found.value("errors").toArray()).toJson());
    // Three entries, one per scale of the light picture.
    QCOMPARE(found.value("imagesets").toObject().value("LaunchScreenImage").toArray().size(), 3);
    // Only the description and the three light pictures remain; the dark files from the first run
    // are gone.
    QCOMPARE(FileListing::fileNames(target.filePath(imageSet)),
             (QStringList{ "Contents.json", "LaunchScreenImage.png", "LaunchScreenImage@2x.png", "LaunchScreenImage@3x.png" }));
}

void TestLaunchScreens::badColor_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("key");

    // Three colour keys for Android; the storyboard set is checked only with its two background
    // keys.
    QTest::newRow("android-12 background") << "android-12" << androidSignature << "backgroundColor";
    QTest::newRow("android-12 dark background") << "android-12" << androidSignature << "darkBackgroundColor";
    QTest::newRow("android-12 icon background") << "android-12" << androidSignature << "iconBackgroundColor";
    QTest::newRow("ios-storyboard background") << "ios-storyboard" << iosSignature << "backgroundColor";
    QTest::newRow("ios-storyboard dark background") << "ios-storyboard" << iosSignature << "darkBackgroundColor";
}

// A colour that does not parse would end up in the app's files as it is;
// nothing is written instead.
void TestLaunchScreens::badColor()
{
    QFETCH(QString, os);
    QFETCH(QString, signature);
    QFETCH(QString, key);

    QTemporaryDir target;
    // "#12345" has five hex digits, which is not a colour form. The message names the offending
    // key.
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("%1 Unknown colour \"#12345\" for \"%2\"").arg(signature, key)));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1 Error creating for \"%2\"").arg(dispatchSignature, os)));
    // An icon is given, so there would be something to write if the colour were accepted.
    QVERIFY(!m_kelvane.createLaunchImage(os, target.path(), { { "iconImage", m_icon }, { key, "#12345" } }));
    // Nothing at all is written, not even the pictures.
    QCOMPARE(filesBelow(target.path()), QStringList());
}

QTEST_MAIN(TestLaunchScreens)
#include "tst_launchscreens.moc"
