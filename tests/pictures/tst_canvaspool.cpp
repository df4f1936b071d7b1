// Canvases on reused memory must be the canvases the picture rules make,
// and memory must come back only where it fits.
#include "pictures/canvaspool_p.h"
#include "pictures/picturerules_p.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QtTest>

class TestCanvasPool : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheRules_data();
    void sameAsTheRules();
    void memoryUsedAgain();
    void emptySize();
};

void TestCanvasPool::sameAsTheRules_data()
{
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QSize>("size");
    QTest::newRow("opaque") << QColor("#1a3f8c") << QSize(37, 21);
    QTest::newRow("translucent") << QColor(200, 30, 90, 128) << QSize(64, 64);
    QTest::newRow("transparent") << QColor(Qt::transparent) << QSize(5, 9);
    QTest::newRow("invalid colour") << QColor() << QSize(16, 3);
    QTest::newRow("one pixel") << QColor(Qt::white) << QSize(1, 1);
}

void TestCanvasPool::sameAsTheRules()
{
    QFETCH(QColor, fill);
    QFETCH(QSize, size);
    // Twice: the second canvas is on the memory of the first, which was
    // filled with another colour.
    for (const QColor& before : { QColor(Qt::red), QColor(10, 20, 30, 40) }) {
        { const QImage earlier = CanvasPool::filled(size, before); }
        const QImage canvas = CanvasPool::filled(size, fill);
        const QImage expected = PictureRules::filledCanvas(size, fill).toImage();
        QCOMPARE(canvas.format(), expected.format());
        QCOMPARE(canvas, expected);
    }
}

void TestCanvasPool::memoryUsedAgain()
{
    const uchar* first = nullptr;
    {
        const QImage large = CanvasPool::filled(QSize(100, 100), Qt::white);
        first = large.constBits();
    }
    QCOMPARE(CanvasPool::idleCount(), 1);
    {
        // A smaller canvas fits in the memory given back.
        const QImage smaller = CanvasPool::filled(QSize(50, 80), Qt::black);
        QCOMPARE(smaller.constBits(), first);
        QCOMPARE(CanvasPool::idleCount(), 0);
        // One held elsewhere is not given out again while it lives.
        const QImage another = CanvasPool::filled(QSize(50, 80), Qt::black);
        QVERIFY(another.constBits() != first);
    }
    {
        // A larger one does not: the memory kept is let go, not kept beside it.
        const QImage larger = CanvasPool::filled(QSize(300, 300), Qt::white);
        QCOMPARE(CanvasPool::idleCount(), 0);
        QCOMPARE(larger.pixelColor(299, 299), QColor(Qt::white));
    }
    QCOMPARE(CanvasPool::idleCount(), 1);
}

void TestCanvasPool::emptySize()
{
    QVERIFY(CanvasPool::filled(QSize(0, 10), Qt::white).isNull());
    QVERIFY(CanvasPool::filled(QSize(-1, -1), Qt::white).isNull());
}

QTEST_MAIN(TestCanvasPool)
#include "tst_canvaspool.moc"
