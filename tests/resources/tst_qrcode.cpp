// The Controls module's QRCode drawn offscreen and read back by two
// independent decoders (zbarimg and ZXingReader): the text must come back
// byte for byte at every error-correction level, in whole-pixel modules.

#include "runtool.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A QR code on a white frame: the decoders need a quiet zone around the symbol.
const char* const sceneQml = R"(
import QtQuick 2.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0

Rectangle {
    property alias code: code
    readonly property int margin: 40
    width: code.width + 2 * margin
    height: code.height + 2 * margin
    color: "white"

    QRCode {
        id: code
        x: parent.margin
        y: parent.margin
        width: 330
        height: 330
    }
}
)";

// Where the symbol lies in a picture: its module size and modules per row,
// measured from the top-left finder pattern (7 modules wide).
struct SymbolGeometry
{
    // Pixels per module: the finder pattern's top edge divided by 7. A value of 0 means the
    // measurement failed.
    int moduleSize = 0;
    // Modules per row. A QR symbol of version v has 17 + 4v, from 21 up to 177.
    int moduleCount = 0;
};

// A pixel is dark when its gray value is below 128. Pure blue has gray 39, so the blue foreground
// in repaintsOnChange still reads as dark.
bool isDark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

} // namespace

// All tests share one scene, window and QRCode, so properties carry over between them. Each test
// sets what it relies on, and tests that change the background, size or colour set them back
// afterwards.
class TestQRCode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decodes_data();
    void decodes();
    void emptyValuePaintsTheBackground();
    void repaintsOnChange();
    void tooLongText();
    void unknownLevel();

private:
    // Sets the code's properties, waits for it to paint, and returns the scene as drawn.
    QImage render(const QVariantMap& properties);
    // Saves the picture for the decoders; on failure the caller reports the path.
    QString save(const QImage& image, const QString& name);
    // Reads the symbol's top row, which starts at (m_margin, m_margin).
    SymbolGeometry measure(const QImage& image) const;

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_scene = nullptr;
    QObject* m_code = nullptr;
    // Holds the PNG files handed to the decoders.
    QTemporaryDir m_dir;
    // Copied from the scene's margin property: the pixel offset of the symbol's top-left corner in
    // every grab.
    int m_margin = 0;
};

void TestQRCode::initTestCase()
{
    // Fails the whole run at the start if either decoder is not on PATH, naming the package to
    // install.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty(), "zbarimg is missing (zbar-tools)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ZXingReader")).isEmpty(), "ZXingReader is missing (zxing-cpp-tools)");
    QVERIFY(m_dir.isValid());

    m_engine.addImportPath(qEnvironmentVariable("QML2_IMPORT_PATH"));
    QQmlComponent component(&m_engine);
    component.setData(sceneQml, QUrl(QStringLiteral("file:///qrscene.qml")));
    QObject* object = component.create();
    QVERIFY2(object, qPrintable(component.errorString()));
    m_scene = qobject_cast<QQuickItem*>(object);
    QVERIFY(m_scene);
    m_code = m_scene->property("code").value<QObject*>();
    QVERIFY(m_code);
    m_margin = m_scene->property("margin").toInt();

    m_window = std::make_unique<QQuickWindow>();
    // Placing the scene in the window's content item is what makes it render. The window takes the
    // scene's size so a grab covers the whole white frame.
    m_scene->setParentItem(m_window->contentItem());
    m_window->resize(int(m_scene->width()), int(m_scene->height()));
    m_window->show();
    // Tests grab from the window only after it has been exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QImage TestQRCode::render(const QVariantMap& properties)
{
    // The spy is attached before any property changes, so a paint triggered by the setters is not
    // missed.
    QSignalSpy painted(m_code, SIGNAL(painted()));
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        m_code->setProperty(it.key().toUtf8().constData(), it.value());
    // The scene's size follows the code's through bindings (for example 330 + 2 × 40 = 410), so
    // the window is resized again each time the code grows or shrinks.
    m_window->resize(int(m_scene->width()), int(m_scene->height()));
    // A timeout returns a null image, which callers test with isNull.
    if (!painted.wait(10000))
        return QImage();

    // grabToImage works asynchronously, so the result is only used after its ready signal.
    QSharedPointer<QQuickItemGrabResult> grab = m_scene->grabToImage();
    if (!grab)
        return QImage();
    QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
    if (!ready.wait(10000))
        return QImage();
    // Converted to RGB32 so pixel() returns opaque 0xffRRGGBB values that compare equal to qRgb().
    return grab->image().convertToFormat(QImage::Format_RGB32);
}

QString TestQRCode::save(const QImage& image, const QString& name)
{
    const QString path = m_dir.filePath(name + QStringLiteral(".png"));
    // Returns an empty string when saving fails.
    return image.save(path) ? path : QString();
}

// Walks right from the corner while pixels are dark to get the finder's width. It then walks left
// from the image's right edge to the last dark pixel of the same row, where the top-right finder
// ends. Example: 25 modules of 13 px give a finder of 91 px (91 / 7 = 13), right = 40 + 324 = 364,
// and (364 − 40 + 1) / 13 = 25.
SymbolGeometry TestQRCode::measure(const QImage& image) const
{
    SymbolGeometry geometry;
    const int y = m_margin;
    int x = m_margin;
    while (x < image.width() && isDark(image, x, y))
        ++x;
    const int finderWidth = x - m_margin;
    // A width that is not a multiple of 7 means the modules are not whole pixels, or no finder
    // sits at the corner. moduleSize then stays 0.
    if (finderWidth % 7 != 0)
        return geometry;
    geometry.moduleSize = finderWidth / 7;
    // The top-right finder pattern ends the first row of the symbol.
    int right = image.width() - 1;
    while (right > m_margin && !isDark(image, right, y))
        --right;
    geometry.moduleCount = (right - m_margin + 1) / geometry.moduleSize;
    return geometry;
}

// Five texts times four levels gives 20 rows. Levels are given in mixed case to check that lower
// case is accepted, and decodes compares them in upper case.
void TestQRCode::decodes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("level");

    // Builds exactly 500 characters by appending numbered sentences and cutting off the rest.
    QString longText;
    while (longText.size() < 500)
        longText += QStringLiteral("The quick brown fox jumps over the lazy dog %1. ").arg(longText.size());
    longText.truncate(500);

    const QList<QPair<const char*, QString>> texts = {
        { "ascii", QStringLiteral("Hello, Kelvane 1.0!") },
        { "url", QStringLiteral("https://portal.example.com/sharing/rest/content/items/3f2b1c9e?f=json&token=a+b") },
        { "accented", QStringLiteral("Crème brûlée à São Paulo, Straße, Ærø, ñandú") },
        { "cjk", QStringLiteral("二维码测试、日本語のテキスト、한국어 텍스트") },
        { "long 500", longText },
    };
    for (const auto& text : texts) {
        for (const QString& level : { QStringLiteral("L"), QStringLiteral("m"), QStringLiteral("Q"), QStringLiteral("h") })
            QTest::addRow("%s %s", text.first, qPrintable(level)) << text.second << level;
    }
}

void TestQRCode::decodes()
{
    QFETCH(QString, value);
    QFETCH(QString, level);

    const QImage image = render({ { QStringLiteral("value"), value }, { QStringLiteral("level"), level } });
    QVERIFY2(!image.isNull(), "the code was not painted or not grabbed");
    QVERIFY(m_code->property("symbolDrawn").toBool());
    // Data tags become file names, with spaces turned into dashes: "long 500 Q" gives
    // long-500-Q.png.
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString path = save(image, name);
    QVERIFY2(!path.isEmpty(), "could not save the picture");

    // Whole-pixel modules from the top-left corner: module size = floor(side / modules).
    const SymbolGeometry geometry = measure(image);
    QVERIFY2(geometry.moduleSize > 0, qPrintable(QStringLiteral("no finder pattern at the corner of ") + path));
    // The module size must be the largest whole number of pixels that fits, for example 330 / 25 =
    // 13.
    QCOMPARE(geometry.moduleSize, 330 / geometry.moduleCount);
    // The module count must be a valid QR size, 17 + 4 × version.
    QCOMPARE((geometry.moduleCount - 17) % 4, 0);

    QString error;
    const QByteArray zbar = runTool(QStringLiteral("zbarimg"), { QStringLiteral("--raw"), QStringLiteral("-q"), path }, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error + QStringLiteral(" (picture kept: ") + path + QLatin1Char(')')));
    // zbarimg --raw ends its output with a newline, which is dropped before comparing the bytes.
    QCOMPARE(zbar.endsWith('\n') ? zbar.chopped(1) : zbar, value.toUtf8());

    const QByteArray zxingBytes = runTool(QStringLiteral("ZXingReader"), { QStringLiteral("-bytes"), path }, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error + QStringLiteral(" (picture kept: ") + path + QLatin1Char(')')));
    QCOMPARE(zxingBytes, value.toUtf8());

    // A plain ZXingReader run prints details such as the "EC Level" line read below.
    const QByteArray zxing = runTool(QStringLiteral("ZXingReader"), { path }, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QRegularExpression ecLevel(QStringLiteral("EC Level:\\s*(\\w)"));
    const QRegularExpressionMatch match = ecLevel.match(QString::fromUtf8(zxing));
    QVERIFY2(match.hasMatch(), zxing.constData());
    // Upper-casing lets the rows "m" and "h" match the reported M and H.
    QCOMPARE(match.captured(1), level.toUpper());
}

void TestQRCode::emptyValuePaintsTheBackground()
{
    const QImage image = render({ { QStringLiteral("value"), QString() }, { QStringLiteral("background"), QColor(0x33, 0x66, 0x99) } });
    QVERIFY2(!image.isNull(), "the code was not painted or not grabbed");
    QVERIFY(!m_code->property("symbolDrawn").toBool());
    // Every pixel of the 330 × 330 square must be the background colour, with no module drawn.
    for (int y = m_margin; y < m_margin + 330; ++y) {
        for (int x = m_margin; x < m_margin + 330; ++x) {
            if (image.pixel(x, y) != qRgb(0x33, 0x66, 0x99))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is not the background (kept: %3)").arg(x).arg(y).arg(save(image, "empty"))));
        }
    }
    // Restores the white background that the following tests rely on.
    m_code->setProperty("background", QColor(Qt::white));
}

void TestQRCode::repaintsOnChange()
{
    QImage image = render({ { QStringLiteral("value"), QStringLiteral("repaint the code on every change") }, { QStringLiteral("level"), QStringLiteral("L") } });
    const SymbolGeometry before = measure(image);
    QVERIFY(before.moduleSize > 0);

    // Only the colour changes, so the finder's corner pixel now shows the new foreground.
    image = render({ { QStringLiteral("foreground"), QColor(Qt::blue) } });
    QCOMPARE(image.pixel(m_margin, m_margin), qRgb(0, 0, 255));

    // With the same text and level the module count stays the same. Only the module size shrinks,
    // to floor(120 / count); for example, 21 modules give 5 px.
    image = render({ { QStringLiteral("foreground"), QColor(Qt::black) }, { QStringLiteral("width"), 120 }, { QStringLiteral("height"), 200 } });
    const SymbolGeometry smaller = measure(image);
    QCOMPARE(smaller.moduleCount, before.moduleCount);
    QCOMPARE(smaller.moduleSize, 120 / smaller.moduleCount);
    // The square is min(width, height): nothing of the code below it.
    for (int y = m_margin + 120; y < m_margin + 200; ++y)
        QCOMPARE(image.pixel(m_margin + 10, y), qRgb(255, 255, 255));

    // Back at 330 square with level H. The extra correction data needs a larger version, so there
    // are more modules than at level L.
    image = render({ { QStringLiteral("width"), 330 }, { QStringLiteral("height"), 330 }, { QStringLiteral("level"), QStringLiteral("H") } });
    QVERIFY(measure(image).moduleCount > before.moduleCount);
}

void TestQRCode::tooLongText()
{
    // The expected warning is registered before render, which is where the warning is triggered.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QRCode: the text does not fit into a QR code \\(4000 characters\\)")));
    // 4000 characters at level H do not fit in any QR version. The code then draws no symbol, and
    // the corner keeps the white background.
    const QImage image = render({ { QStringLiteral("value"), QString(4000, QLatin1Char('x')) }, { QStringLiteral("level"), QStringLiteral("H") } });
    QVERIFY(!image.isNull());
    QVERIFY(!m_code->property("symbolDrawn").toBool());
    QCOMPARE(image.pixel(m_margin, m_margin), qRgb(255, 255, 255));
}

void TestQRCode::unknownLevel()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QRCode: unknown error-correction level \"X\"; using L")));
    const QImage image = render({ { QStringLiteral("value"), QStringLiteral("level X") }, { QStringLiteral("level"), QStringLiteral("X") } });
    QVERIFY(m_code->property("symbolDrawn").toBool());
    QString error;
    // The picture is saved and handed straight to ZXingReader, which must report level L.
    const QByteArray zxing = runTool(QStringLiteral("ZXingReader"), { save(image, "level-x") }, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(QRegularExpression(QStringLiteral("EC Level:\\s*L")).match(QString::fromUtf8(zxing)).hasMatch(), zxing.constData());
}

QTEST_MAIN(TestQRCode)
#include "tst_qrcode.moc"
