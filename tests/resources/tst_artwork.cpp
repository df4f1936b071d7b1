// The fonts, pictures and scripts of the artwork resource, read back from
// the plugin's resources with Qt's own readers: every mapped glyph is in its
// font and draws inside its square, maps and fonts agree both ways, the icon
// map's pictures exist and decode, the text faces load, the QR encoder runs.

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainterPath>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRawFont>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

const QString controlsPrefix = QStringLiteral(":/imports/Talvik/Kelvane/Controls/");
const QString ostrelPrefix = QStringLiteral(":/imports/Ostrel/");
const QString quorlenFont = controlsPrefix + QStringLiteral("fonts/Quorlen.ttf");
const QString uiIconsFont = ostrelPrefix + QStringLiteral("fonts/ostrel-ui-icons-24.ttf");
const QString pointSymbolsFont = ostrelPrefix + QStringLiteral("fonts/ostrel-point-symbols-21.ttf");

// Glyph name to code point.
using GlyphMap = QMap<QString, uint>;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QJsonObject readObject(const QString& path)
{
    return QJsonDocument::fromJson(readAll(path)).object();
}

// A name map beside a glyph font: each value a number, or a backslash and hex digits.
GlyphMap readNameMap(const QString& path)
{
    GlyphMap map;
    const QJsonObject object = readObject(path);
    for (auto it = object.begin(); it != object.end(); ++it) {
        uint code = 0;
        if (it.value().isDouble()) {
            code = uint(it.value().toInt());
        } else {
            const QString text = it.value().toString();
            bool ok = false;
            if (text.startsWith(QLatin1Char('\\')))
                code = text.mid(1).toUInt(&ok, 16);
            if (!ok)
                code = 0;
        }
        map.insert(it.key(), code);
    }
    return map;
}

// The icon map's table in the source tree; a name given as "same" as another has its code point.
QJsonArray quorlenRows()
{
    return readObject(QStringLiteral(KELVANE_ARTWORK_TABLE_DIR "/quorlenicons.json")).value(QLatin1String("icons")).toArray();
}

GlyphMap quorlenMap()
{
    GlyphMap map;
    QMap<QString, QString> same;
    for (const QJsonValue& row : quorlenRows()) {
        const QString name = row[QLatin1String("name")].toString();
        if (row[QLatin1String("same")].isString())
            same.insert(name, row[QLatin1String("same")].toString());
        else
            map.insert(name, row[QLatin1String("code")].toString().toUInt(nullptr, 16));
    }
    for (auto it = same.begin(); it != same.end(); ++it)
        map.insert(it.key(), map.value(it.value()));
    return map;
}

GlyphMap mapOfFont(const QString& font)
{
    if (font == quorlenFont)
        return quorlenMap();
    return readNameMap(QString(font).replace(QLatin1String(".ttf"), QLatin1String(".json")));
}

QString character(uint code)
{
    return QString::fromUcs4(&code, 1);
}

// How much ink a glyph's alpha map has in the given rows. The map holds
// each pixel's coverage as its index (or, in other formats, its alpha).
qint64 inkInRows(const QImage& alphaMap, int first, int last)
{
    const bool indexed = alphaMap.format() == QImage::Format_Indexed8;
    qint64 ink = 0;
    for (int y = first; y < last; ++y)
        for (int x = 0; x < alphaMap.width(); ++x)
            ink += indexed ? alphaMap.pixelIndex(x, y) : qAlpha(alphaMap.pixel(x, y));
    return ink;
}

QImage glyphImage(const QRawFont& font, quint32 glyph)
{
    return font.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
}

// The colour of the most opaque pixel, unpremultiplied.
QColor strongestColour(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QRgb strongest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > qAlpha(strongest))
                strongest = image.pixel(x, y);
    return QColor::fromRgba(strongest);
}

// The generated icon map item, loaded by its resource path as the theme loads it.
std::unique_ptr<QObject> createIconMap(QQmlEngine& engine, QString* errors)
{
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/imports/Talvik/Kelvane/Controls/private/QuorlenIconMap.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        *errors = component.errorString();
    return object;
}

QString iconByName(QObject* map, const QVariant& name)
{
    QVariant found;
    if (!QMetaObject::invokeMethod(map, "getIconByName", Q_RETURN_ARG(QVariant, found), Q_ARG(QVariant, name)))
        return QStringLiteral("<no getIconByName>");
    return found.toString();
}

std::unique_ptr<QObject> createQml(QQmlEngine& engine, const QByteArray& qml, QString* errors)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("file:///artworktest.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        *errors = component.errorString();
    return object;
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void glyphsDraw_data() { glyphFonts(); }
    void glyphsDraw();
    void mapsMatchFonts_data() { glyphFonts(); }
    void mapsMatchFonts();
    void glyphsAreUpright_data();
    void glyphsAreUpright();
    void glyphSetRanges_data();
    void glyphSetRanges();
    void pointSymbolAnchors();
    void iconMapCodePoints_data();
    void iconMapCodePoints();
    void iconMapLookup();
    void iconPictures();
    void pictures_data();
    void pictures();
    void textFaces_data();
    void textFaces();
    void qrEncoderImports();

private:
    static void glyphFonts();
};

void TestArtwork::initTestCase()
{
    // The resources are registered when the plugin library is loaded.
    QPluginLoader loader(qEnvironmentVariable("QML2_IMPORT_PATH") + QStringLiteral("/Talvik/Kelvane/libkelvaneplugin.so"));
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
}

// The three glyph fonts, a table several slots share.
void TestArtwork::glyphFonts()
{
    QTest::addColumn<QString>("font");
    QTest::newRow("Quorlen") << quorlenFont;
    QTest::newRow("ui icons") << uiIconsFont;
    QTest::newRow("point symbols") << pointSymbolsFont;
}

// Every mapped name has a glyph of its own that draws something other than
// the missing-glyph box, all of it inside the square line box Qt lays the
// glyph out in (ascent + descent = pixel size = advance).
void TestArtwork::glyphsDraw()
{
    QFETCH(QString, font);
    const int pixelSize = 48;
    const QRawFont raw(readAll(font), pixelSize);
    QVERIFY2(raw.isValid(), qPrintable(font));
    QCOMPARE(raw.ascent() + raw.descent(), qreal(pixelSize));
    const QRectF square(0, -raw.ascent(), pixelSize, pixelSize);
    const QImage notdef = glyphImage(raw, 0);

    const GlyphMap map = mapOfFont(font);
    QVERIFY(!map.isEmpty());
    for (auto it = map.begin(); it != map.end(); ++it) {
        const QString name = it.key();
        QVERIFY2(raw.supportsCharacter(it.value()), qPrintable(name));
        const QVector<quint32> glyphs = raw.glyphIndexesForString(character(it.value()));
        QCOMPARE(glyphs.size(), 1);
        QVERIFY2(glyphs[0] != 0, qPrintable(name));
        const QImage image = glyphImage(raw, glyphs[0]);
        QVERIFY2(inkInRows(image, 0, image.height()) > 0, qPrintable(name));
        QVERIFY2(image != notdef, qPrintable(name));
        const QRectF bounds = raw.pathForGlyph(glyphs[0]).boundingRect();
        QVERIFY2(square.adjusted(-1, -1, 1, 1).contains(bounds),
                 qPrintable(QStringLiteral("%1 draws at (%2, %3) %4 x %5").arg(name).arg(bounds.x()).arg(bounds.y())
                                .arg(bounds.width()).arg(bounds.height())));
        QCOMPARE(raw.advancesForGlyphIndexes(glyphs).value(0).x(), qreal(pixelSize));
    }
}

// A font maps exactly the code points of its map: nothing more in the whole BMP.
void TestArtwork::mapsMatchFonts()
{
    QFETCH(QString, font);
    const QRawFont raw(readAll(font), 16);
    QVERIFY2(raw.isValid(), qPrintable(font));
    const QList<uint> mapped = mapOfFont(font).values();
    const QSet<uint> expected(mapped.begin(), mapped.end());
    QSet<uint> supported;
    for (uint code = 0; code <= 0xFFFF; ++code)
        if (raw.supportsCharacter(code))
            supported.insert(code);
    QCOMPARE(supported, expected);
}

// Outlines come from y-down SVG: a glyph with an obviously heavier end shows
// it at the right end.
void TestArtwork::glyphsAreUpright_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("heavierAtTop");
    QTest::newRow("marker, head up") << pointSymbolsFont << QStringLiteral("marker") << true;
    QTest::newRow("alert triangle, base down") << uiIconsFont << QStringLiteral("alert") << false;
    QTest::newRow("warning triangle, base down") << quorlenFont << QStringLiteral("warning") << false;
}

void TestArtwork::glyphsAreUpright()
{
    QFETCH(QString, font);
    QFETCH(QString, name);
    QFETCH(bool, heavierAtTop);
    const QRawFont raw(readAll(font), 96);
    const GlyphMap map = mapOfFont(font);
    QVERIFY2(map.contains(name), qPrintable(name));
    const QImage image = glyphImage(raw, raw.glyphIndexesForString(character(map.value(name))).value(0));
    const int third = image.height() / 3;
    const qint64 top = inkInRows(image, 0, third);
    const qint64 bottom = inkInRows(image, image.height() - third, image.height());
    QCOMPARE(top > bottom, heavierAtTop);
}

void TestArtwork::glyphSetRanges_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("count");
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("last");
    QTest::newRow("ui icons") << uiIconsFont << 809 << 0xE001u << 0xE329u;
    QTest::newRow("point symbols") << pointSymbolsFont << 603 << 0xE001u << 0xE25Bu;
}

// The style module's maps: one name per code point of a consecutive range,
// every value a backslash and four lower-case hex digits.
void TestArtwork::glyphSetRanges()
{
    QFETCH(QString, font);
    QFETCH(int, count);
    QFETCH(uint, first);
    QFETCH(uint, last);
    const QString mapPath = QString(font).replace(QLatin1String(".ttf"), QLatin1String(".json"));
    const QJsonObject object = readObject(mapPath);
    QCOMPARE(object.size(), count);
    const QRegularExpression form(QStringLiteral("^\\\\[0-9a-f]{4}$"));
    for (auto it = object.begin(); it != object.end(); ++it)
        QVERIFY2(form.match(it.value().toString()).hasMatch(), qPrintable(it.key()));

    QList<uint> codes = readNameMap(mapPath).values();
    std::sort(codes.begin(), codes.end());
    QList<uint> range;
    for (uint code = first; code <= last; ++code)
        range << code;
    QCOMPARE(codes, range);
}

// 27 point symbols carry the point they stand on, as fractions of their square.
void TestArtwork::pointSymbolAnchors()
{
    const GlyphMap names = readNameMap(ostrelPrefix + QStringLiteral("fonts/ostrel-point-symbols-21.json"));
    const QJsonObject info = readObject(ostrelPrefix + QStringLiteral("fonts/ostrel-point-symbols-21.info"));
    QCOMPARE(info.size(), 27);
    bool flagAtPoleFoot = false;
    for (auto it = info.begin(); it != info.end(); ++it) {
        QVERIFY2(names.contains(it.key()), qPrintable(it.key()));
        const QJsonObject anchor = it.value().toObject();
        QCOMPARE(anchor.size(), 2);
        const double x = anchor.value(QLatin1String("xorigin")).toDouble(-1);
        const double y = anchor.value(QLatin1String("yorigin")).toDouble(-1);
        QVERIFY2(x >= 0 && x <= 1 && y >= 0 && y <= 1, qPrintable(it.key()));
        flagAtPoleFoot = flagAtPoleFoot || (qFuzzyCompare(x, 0.36) && qFuzzyCompare(y, 0.9));
    }
    QVERIFY(flagAtPoleFoot);
    const QJsonObject marker = info.value(QLatin1String("marker")).toObject();
    QCOMPARE(marker.value(QLatin1String("xorigin")).toDouble(), 0.5);
    QVERIFY(marker.value(QLatin1String("yorigin")).toDouble() > 0.9);
}

void TestArtwork::iconMapCodePoints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("image");
    QTest::newRow("quorlen") << QStringLiteral("quorlen") << 0xE904u << QStringLiteral("images/quorlen.svg");
    QTest::newRow("make_tool") << QStringLiteral("make_tool") << 0xE914u << QStringLiteral("images/make.svg");
    QTest::newRow("run_tool") << QStringLiteral("run_tool") << 0xE906u << QStringLiteral("images/player.svg");
    QTest::newRow("deploy_tool") << QStringLiteral("deploy_tool") << 0xE924u << QStringLiteral("images/upload.svg");
    QTest::newRow("chevron") << QStringLiteral("chevron") << 0xE90Au << QStringLiteral("images/chevron.svg");
    QTest::newRow("caret, as chevron") << QStringLiteral("caret") << 0xE90Au << QStringLiteral("images/chevron.svg");
    QTest::newRow("usb") << QStringLiteral("usb") << 0xE916u << QStringLiteral("images/linked.svg");
    QTest::newRow("chainlink, as usb") << QStringLiteral("chainlink") << 0xE916u << QStringLiteral("images/linked.svg");
    QTest::newRow("microphone") << QStringLiteral("microphone") << 0xF130u << QString();
    QTest::newRow("bluetooth") << QStringLiteral("bluetooth") << 0xF293u << QString();
    QTest::newRow("audio") << QStringLiteral("audio") << 0xEA26u << QString();
}

// The generated map item, as the theme uses it: a character with the icon
// font, a picture path without.
void TestArtwork::iconMapCodePoints()
{
    QFETCH(QString, name);
    QFETCH(uint, code);
    QFETCH(QString, image);
    QQmlEngine engine;
    QString errors;
    auto map = createIconMap(engine, &errors);
    QVERIFY2(map, qPrintable(errors));
    QCOMPARE(map->property(qPrintable(name)).toString(), character(code));
    map->setProperty("useIconFont", false);
    const QString picture = map->property(qPrintable(name)).toString();
    QVERIFY2(picture.startsWith(QLatin1String("images/")) && picture.endsWith(QLatin1String(".svg")), qPrintable(picture));
    if (!image.isEmpty())
        QCOMPARE(picture, image);
}

// Every name of the table is a property of the map and found by getIconByName;
// anything else gives "". The map's font loads from the module's fonts folder.
void TestArtwork::iconMapLookup()
{
    QQmlEngine engine;
    QString errors;
    auto map = createIconMap(engine, &errors);
    QVERIFY2(map, qPrintable(errors));
    QTRY_COMPARE(map->property("status").toInt(), 1); // FontLoader.Ready
    QCOMPARE(map->property("name").toString(), QStringLiteral("Quorlen-16px"));

    const GlyphMap table = quorlenMap();
    QCOMPARE(table.size(), 79);
    for (bool useIconFont : { true, false }) {
        map->setProperty("useIconFont", useIconFont);
        for (auto it = table.begin(); it != table.end(); ++it) {
            const QString value = map->property(qPrintable(it.key())).toString();
            if (useIconFont)
                QCOMPARE(value, character(it.value()));
            else
                QVERIFY2(value.startsWith(QLatin1String("images/")), qPrintable(it.key()));
            QCOMPARE(iconByName(map.get(), it.key()), value);
        }
    }
    // Names that are no icon, among them a property of the loader, and no name at all.
    for (const QVariant& other : { QVariant(QStringLiteral("nosuchicon")), QVariant(QStringLiteral("source")),
                                   QVariant(QString()), QVariant() })
        QCOMPARE(iconByName(map.get(), other), QString());
}

// Each picture path of the icon map is an SVG on a 24 x 24 canvas with a
// path, and has a 48 x 48 PNG pair: a light glyph for dark backgrounds
// ("_d") and a dark one for light backgrounds ("_l").
void TestArtwork::iconPictures()
{
    QQmlEngine engine;
    QString errors;
    auto map = createIconMap(engine, &errors);
    QVERIFY2(map, qPrintable(errors));
    map->setProperty("useIconFont", false);
    const GlyphMap table = quorlenMap();
    for (const QString& name : table.keys()) {
        const QString svgPath = controlsPrefix + map->property(qPrintable(name)).toString();
        QFile svg(svgPath);
        QVERIFY2(svg.open(QIODevice::ReadOnly), qPrintable(svgPath));
        QXmlStreamReader xml(&svg);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
        QCOMPARE(xml.attributes().value(QLatin1String("viewBox")).toString(), QStringLiteral("0 0 24 24"));
        bool hasPath = false;
        while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd())
            hasPath = hasPath || (xml.isStartElement() && xml.name() == QLatin1String("path")
                                  && !xml.attributes().value(QLatin1String("d")).isEmpty());
        QVERIFY2(!xml.hasError(), qPrintable(svgPath + QLatin1Char(' ') + xml.errorString()));
        QVERIFY2(hasPath, qPrintable(svgPath));

        const QString base = svgPath.chopped(4);
        for (const auto& [suffix, colour] : { std::pair{ "_d", "#d1d1d1" }, std::pair{ "_l", "#4c4c4c" } }) {
            const QString pngPath = base + QLatin1String(suffix) + QLatin1String(".png");
            QImageReader reader(pngPath);
            const QImage png = reader.read();
            QVERIFY2(!png.isNull(), qPrintable(pngPath + QLatin1Char(' ') + reader.errorString()));
            QCOMPARE(png.size(), QSize(48, 48));
            QCOMPARE(strongestColour(png).name(), QString::fromLatin1(colour));
        }
    }
}

void TestArtwork::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    const QString controlsImages = controlsPrefix + QStringLiteral("images/");
    const QString privateImages = QStringLiteral(":/imports/Talvik/Kelvane/Private/images/");
    for (const char* name : { "no_apps_dark", "no_apps_light", "no_search_results_dark", "no_search_results_light" })
        QTest::newRow(name) << controlsImages + QLatin1String(name) + QLatin1String(".png") << QSize(256, 256);
    QTest::newRow("no_user") << controlsImages + QStringLiteral("no_user.png") << QSize(128, 128);
    QTest::newRow("uploadIndicator") << privateImages + QStringLiteral("uploadIndicator.png") << QSize(40, 40);
    QTest::newRow("downloadIndicator") << privateImages + QStringLiteral("downloadIndicator.png") << QSize(40, 40);
    QTest::newRow("private user") << privateImages + QStringLiteral("user.png") << QSize(128, 128);
    QTest::newRow("private no_user") << privateImages + QStringLiteral("no_user.png") << QSize(128, 128);
    QTest::newRow("info") << privateImages + QStringLiteral("info.png") << QSize(64, 64);
    QTest::newRow("contextMenu") << privateImages + QStringLiteral("contextMenu.png") << QSize(48, 48);
    QTest::newRow("banner") << privateImages + QStringLiteral("banner.png") << QSize(600, 120);
    QTest::newRow("background") << privateImages + QStringLiteral("background.png") << QSize(512, 512);
}

// The pictures the components name, at their sizes, with something drawn.
void TestArtwork::pictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    QVERIFY(strongestColour(image).alpha() == 255);
}

void TestArtwork::textFaces_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::newRow("Light") << QStringLiteral("OpenSans-Light.ttf") << 300 << false;
    QTest::newRow("Light italic") << QStringLiteral("OpenSans-LightItalic.ttf") << 300 << true;
    QTest::newRow("Regular") << QStringLiteral("OpenSans-Regular.ttf") << 400 << false;
    QTest::newRow("Italic") << QStringLiteral("OpenSans-Italic.ttf") << 400 << true;
    QTest::newRow("Demi") << QStringLiteral("OpenSans-Semibold.ttf") << 600 << false;
    QTest::newRow("Demi italic") << QStringLiteral("OpenSans-SemiboldItalic.ttf") << 600 << true;
    QTest::newRow("Bold") << QStringLiteral("OpenSans-Bold.ttf") << 700 << false;
    QTest::newRow("Bold italic") << QStringLiteral("OpenSans-BoldItalic.ttf") << 700 << true;
}

// The eight faces of the text family: each its own weight (as the font
// declares it) and slant.
void TestArtwork::textFaces()
{
    QFETCH(QString, file);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    const QByteArray data = readAll(controlsPrefix + QStringLiteral("fonts/") + file);
    QVERIFY2(!data.isEmpty(), qPrintable(file));
    const int id = QFontDatabase::addApplicationFontFromData(data);
    QVERIFY(id >= 0);
    QCOMPARE(QFontDatabase::applicationFontFamilies(id).value(0), QStringLiteral("Open Sans"));
    const QRawFont raw(data, 12);
    QCOMPARE(raw.familyName(), QStringLiteral("Open Sans"));
    // usWeightClass, the second field of the OS/2 table, big-endian.
    const QByteArray os2 = raw.fontTable("OS/2");
    QVERIFY(os2.size() >= 6);
    QCOMPARE(qFromBigEndian<quint16>(os2.constData() + 4), quint16(weight));
    QCOMPARE(raw.style() == QFont::StyleItalic, italic);
    QVERIFY(QFontDatabase::removeApplicationFont(id));
}

// The QR encoder works as a QML library script from the Controls module.
void TestArtwork::qrEncoderImports()
{
    QQmlEngine engine;
    QString errors;
    auto object = createQml(engine,
                            "import QtQml 2.15\n"
                            "import \"qrc:/imports/Talvik/Kelvane/Controls/private/qrcode-generator.js\" as Encoder\n"
                            "QtObject {\n"
                            "    property var code: { var c = Encoder.qrcode(0, 'L'); c.addData('Kelvane'); c.make(); return c }\n"
                            "    property int modules: code.getModuleCount()\n"
                            "    property bool corner: code.isDark(0, 0)\n"
                            "    property bool quietCentreOfFinder: code.isDark(1, 1)\n"
                            "}\n",
                            &errors);
    QVERIFY2(object, qPrintable(errors));
    QCOMPARE(object->property("modules").toInt(), 21);
    QCOMPARE(object->property("corner").toBool(), true);
    QCOMPARE(object->property("quietCentreOfFinder").toBool(), false);
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
