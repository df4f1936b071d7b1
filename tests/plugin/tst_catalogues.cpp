// The catalogues carried in the plugin's resources: exactly the advertised
// locales load, and Qt's meta catalogues travel with what they depend on.

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QTranslator>
#include <QtTest>

namespace {

const QStringList pluginLocales = QStringLiteral(
    "ar bg bs ca cs da de en es et fi fr he hr hu id it ja ko lt lv nb_NO nl pl pt_BR pt_PT ro ru sk sl sr sv th tr uk vi zh_CN zh_HK zh_TW")
                                      .split(QLatin1Char(' '));
const QStringList qtLocales = QStringLiteral(
    "ar bs ca cs da de el es et fi fr he hr hu id it ja ko lt lv nb_NO nl pl pt_BR pt_PT ro ru sk sl sr sv th tr uk vi zh_CN zh_HK zh_TW")
                                  .split(QLatin1Char(' '));

// Loads exactly "directory/prefix_locale.qm", without Qt's fallbacks.
bool loadsExactly(const QString& file)
{
    QTranslator translator;
    return translator.load(file) && translator.filePath() == file;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pluginCatalogues();
    void qtCatalogues_data();
    void qtCatalogues();
    void noOtherLocales();
    void metaCatalogueCarriesItsParts();
};

void TestCatalogues::initTestCase()
{
    // The catalogues are registered when the plugin library is loaded.
    QPluginLoader loader(qEnvironmentVariable("QML2_IMPORT_PATH") + QStringLiteral("/Talvik/Kelvane/libkelvaneplugin.so"));
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    QCOMPARE(loader.metaData().value(QLatin1String("className")).toString(), QStringLiteral("KelvanePlugin"));
    QCOMPARE(loader.metaData().value(QLatin1String("IID")).toString(), QStringLiteral("org.qt-project.Qt.QQmlExtensionInterface"));
    QCOMPARE(loader.metaData().value(QLatin1String("MetaData")).toObject().value(QLatin1String("uri")).toArray(),
             QJsonArray{ QStringLiteral("Talvik.Kelvane") });
}

void TestCatalogues::pluginCatalogues()
{
    const QStringList files = QDir(QStringLiteral(":/languages")).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), pluginLocales.size());
    for (const QString& locale : pluginLocales) {
        const QString file = QStringLiteral(":/languages/KelvanePlugin_%1.qm").arg(locale);
        QVERIFY2(loadsExactly(file), qPrintable(file));
    }
    // English keeps its texts as written but for those with a count, which
    // take their singular and plural forms from the catalogue.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/languages/KelvanePlugin_en.qm")));
    QCOMPARE(english.translate("ActivityOverlay", "About %n second(s) left", nullptr, 1), QStringLiteral("About %n second left"));
    QCOMPARE(english.translate("ActivityOverlay", "About %n second(s) left", nullptr, 2), QStringLiteral("About %n seconds left"));
    QCOMPARE(english.translate("AppWindow", "Download App"), QString());
}

void TestCatalogues::qtCatalogues_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("Qt Quick Controls") << QStringLiteral("qtquickcontrols");
    QTest::newRow("Qt") << QStringLiteral("qt");
}

void TestCatalogues::qtCatalogues()
{
    QFETCH(QString, family);
    for (const QString& locale : qtLocales) {
        const QString file = QStringLiteral(":/qt_translations/%1_%2.qm").arg(family, locale);
        QVERIFY2(loadsExactly(file), qPrintable(file));
    }
    for (const char* absent : { "bg", "en" }) {
        QTranslator translator;
        QVERIFY2(!translator.load(family + QLatin1Char('_') + QLatin1String(absent), QStringLiteral(":/qt_translations")),
                 absent);
    }
}

void TestCatalogues::noOtherLocales()
{
    // Besides the two files per locale, only the parts of Qt's meta catalogues.
    const QStringList files = QDir(QStringLiteral(":/qt_translations")).entryList(QDir::Files);
    for (const QString& file : files) {
        const QString locale = file.section(QLatin1Char('_'), 1).chopped(3);
        QVERIFY2(qtLocales.contains(locale), qPrintable(file));
        if (!file.startsWith(QLatin1String("qt_")) && !file.startsWith(QLatin1String("qtquickcontrols_")))
            QVERIFY2(file.startsWith(QLatin1String("qtbase_")) || file.startsWith(QLatin1String("qtscript_"))
                         || file.startsWith(QLatin1String("qtmultimedia_")) || file.startsWith(QLatin1String("qtxmlpatterns_")),
                     qPrintable(file));
    }
}

void TestCatalogues::metaCatalogueCarriesItsParts()
{
    // qt_de.qm holds no texts itself; it is useful only with qtbase_de.qm beside it.
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/qt_translations/qt_de.qm")));
    QVERIFY(!german.isEmpty());
    QCOMPARE(german.translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
