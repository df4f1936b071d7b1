// Kelvane::isTargetSupported: which device classes and orientations the
// "deviceTypes" and "display" options leave in.

#include "launch/targetsupport_p.h"

#include <QtTest>

// Each row gives options, a screen size, a device-type string and the answer
// TargetSupport::isSupported must return.
class TestTargetSupport : public QObject
{
    Q_OBJECT

private slots:
    void supported_data();
    void supported();
};

void TestTargetSupport::supported_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<bool>("result");

    // Taller than wide is portrait and wider than tall is landscape. The square size matches
    // neither, which the rows with nothing displayed rely on.
    const QSize phonePortrait(640, 1136);
    const QSize phoneLandscape(1136, 640);
    const QSize tabletPortrait(768, 1024);
    const QSize tabletLandscape(1024, 768);
    const QSize square(1024, 1024);
    // deviceTypes lists the allowed classes, while display switches single orientations off per
    // class.
    const QVariantMap tabletsOnly{ { "deviceTypes", QStringList{ "tablet" } } };
    const QVariantMap noLandscapePhones{ { "display", QVariantMap{ { "phone", QVariantMap{ { "landscape", false } } } } } };
    const QVariantMap noPortraitTablets{ { "display", QVariantMap{ { "tablet", QVariantMap{ { "portrait", false } } } } } };
    const QVariantMap nothingDisplayed{ { "display", QVariantMap{ { "phone", QVariantMap{ { "landscape", false }, { "portrait", false } } },
                                                                  { "tablet", QVariantMap{ { "landscape", false }, { "portrait", false } } } } } };

    QTest::newRow("no options, phone") << QVariantMap() << phoneLandscape << "phone" << true;
    QTest::newRow("no options, tablet") << QVariantMap() << tabletPortrait << "tablet" << true;

    QTest::newRow("tablets only: phone") << tabletsOnly << phonePortrait << "phone" << false;
    QTest::newRow("tablets only: tablet") << tabletsOnly << tabletPortrait << "tablet" << true;
    // The deviceType argument is matched without regard to case: PHONE is still a phone, so a
    // tablets-only list rejects it.
    QTest::newRow("tablets only: PHONE is a phone") << tabletsOnly << phonePortrait << "PHONE" << false;
    // The names inside the option list are not folded: "Phone" allows no phone.
    QTest::newRow("list names are exact: Phone") << QVariantMap{ { "deviceTypes", QStringList{ "Phone" } } } << phonePortrait << "phone" << false;
    // The class comes from the deviceType argument, not from the size. A square size is rejected
    // as a tablet when only phones are allowed.
    QTest::newRow("phones only: square tablet") << QVariantMap{ { "deviceTypes", QStringList{ "phone" } } } << square << "tablet" << false;

    QTest::newRow("no landscape phones: landscape") << noLandscapePhones << phoneLandscape << "phone" << false;
    QTest::newRow("no landscape phones: PHONE landscape") << noLandscapePhones << phoneLandscape << "PHONE" << false;
    QTest::newRow("no landscape phones: portrait") << noLandscapePhones << phonePortrait << "phone" << true;
    QTest::newRow("no landscape phones: tablet landscape") << noLandscapePhones << tabletLandscape << "tablet" << true;

    // 768 wide by 1024 high is portrait, so it is excluded, while 1024 by 768 stays allowed.
    QTest::newRow("no portrait tablets: 768 x 1024") << noPortraitTablets << tabletPortrait << "tablet" << false;
    QTest::newRow("no portrait tablets: 1024 x 768") << noPortraitTablets << tabletLandscape << "tablet" << true;
    QTest::newRow("no portrait tablets: phone portrait") << noPortraitTablets << phonePortrait << "phone" << true;

    // Square sizes pass even with every orientation switched off, because they are neither
    // portrait nor landscape.
    QTest::newRow("nothing displayed: square phone") << nothingDisplayed << square << "phone" << true;
    QTest::newRow("nothing displayed: square tablet") << nothingDisplayed << square << "tablet" << true;

    QVariantMap everythingExcluded = nothingDisplayed;
    everythingExcluded.insert(QStringLiteral("deviceTypes"), QStringList{ "watch" });
    // desktop passes whatever the options say, even when deviceTypes names only "watch".
    QTest::newRow("desktop whatever the options") << everythingExcluded << phoneLandscape << "desktop" << true;
}

void TestTargetSupport::supported()
{
    QFETCH(QVariantMap, options);
    QFETCH(QSize, size);
    QFETCH(QString, deviceType);
    QFETCH(bool, result);

    QCOMPARE(TargetSupport::isSupported(options, size.width(), size.height(), deviceType), result);
}

QTEST_MAIN(TestTargetSupport)
#include "tst_targetsupport.moc"
