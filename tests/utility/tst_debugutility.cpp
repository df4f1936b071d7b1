// Family switches, rules from the user's logging configuration file, and
// object dumps.

#include "messagerecorder.h"
#include "utility/debugutility.h"
#include "utility/utilitylogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

// A category in the Talvik.Extras family with warning as its default level. setAllEnabled must
// switch its debug and warning output with that family.
Q_LOGGING_CATEGORY(EXTRAS_PROBE, "Talvik.Extras.Probe", QtWarningMsg)
Q_LOGGING_CATEGORY(OUTSIDE_PROBE, "Kelvane.Test.Probe", QtWarningMsg)

namespace {

// Names of dynamic properties on the application object that hold each family's switch. Tests
// preset them and read them back.
const char runtimeSwitch[] = "Talvik.Runtime.loggingEnabled";
const char extrasSwitch[] = "Talvik.Extras.loggingEnabled";

// What main() saw before the application object existed.
struct
{
    // These start as the opposite of what switchesBeforeApplication expects, so that test can pass
    // only from the values main records.
    bool runtimeAtLoad = true;
    bool extrasAtLoad = true;
    bool debugAfterEarlySwitch = false;
} startState;

} // namespace

// Its constant level property gives dumpObject a static property line, "level = QVariant(int, 3)",
// next to objectName.
class DumpProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int level READ level CONSTANT)

public:
    using QObject::QObject;
    int level() const { return 3; }
};

class tst_DebugUtility : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. It clears both application properties, the
    // cached flags and the filter rules, so no row inherits another's switches.
    void init();
    void switchesBeforeApplication();
    void setAllEnabled_data();
    void setAllEnabled();
    void loadLoggingFilterRules_data();
    void loadLoggingFilterRules();
    void dumpObject_data();
    void dumpObject();
    void dumpNullObjectProperties();
};

void tst_DebugUtility::init()
{
    // An invalid QVariant removes the dynamic property.
    qApp->setProperty(runtimeSwitch, QVariant());
    qApp->setProperty(extrasSwitch, QVariant());
    DebugUtility::m_RuntimeLogging = false;
    DebugUtility::m_ExtrasLogging = false;
    QLoggingCategory::setFilterRules(QString());
}

void tst_DebugUtility::switchesBeforeApplication()
{
    QVERIFY(!startState.runtimeAtLoad);
    QVERIFY(!startState.extrasAtLoad);
    QVERIFY(startState.debugAfterEarlySwitch);
}

// presetRuntime and presetExtras are the application properties before the call, and cachedRuntime
// is the static flag before it. runtimeOn and extrasOn are the flags and category levels expected
// afterwards.
void tst_DebugUtility::setAllEnabled_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QVariant>("presetRuntime");
    QTest::addColumn<QVariant>("presetExtras");
    QTest::addColumn<bool>("cachedRuntime");
    QTest::addColumn<bool>("runtimeOn");
    QTest::addColumn<bool>("extrasOn");

    QTest::newRow("runtime on") << "Talvik.Runtime" << true << QVariant() << QVariant() << false << true << false;
    QTest::newRow("extras on") << "Talvik.Extras" << true << QVariant() << QVariant() << false << false << true;
    QTest::newRow("runtime off after someone switched it on")
        << "Talvik.Runtime" << false << QVariant(true) << QVariant() << false << false << false;
    QTest::newRow("unknown family applies switches set by others")
        << "Talvik.Other" << true << QVariant(true) << QVariant(true) << false << true << true;
    QTest::newRow("unknown family without switches turns both off")
        << "Talvik.Other" << true << QVariant() << QVariant() << false << false << false;
    // Family names are matched with case: a lower-case name changes no property, and both families
    // end up off.
    QTest::newRow("family name in other case stores nothing")
        << "talvik.runtime" << true << QVariant() << QVariant() << false << false << false;
    // A list cannot be converted to bool, so the Runtime switch keeps its cached value of true.
    QTest::newRow("switch not convertible to bool keeps the cached value")
        << "Talvik.Extras" << false << QVariant(QVariantList{1}) << QVariant() << true << true << false;
}

void tst_DebugUtility::setAllEnabled()
{
    QFETCH(QString, family);
    QFETCH(bool, enabled);
    QFETCH(QVariant, presetRuntime);
    QFETCH(QVariant, presetExtras);
    QFETCH(bool, cachedRuntime);
    QFETCH(bool, runtimeOn);
    QFETCH(bool, extrasOn);

    qApp->setProperty(runtimeSwitch, presetRuntime);
    qApp->setProperty(extrasSwitch, presetExtras);
    DebugUtility::m_RuntimeLogging = cachedRuntime;

    DebugUtility::setAllEnabled(family, enabled);

    // Only the named family's property is written. For any other family the preset must stay as it
    // was.
    QCOMPARE(qApp->property(runtimeSwitch), family == QLatin1String("Talvik.Runtime") ? QVariant(enabled) : presetRuntime);
    QCOMPARE(qApp->property(extrasSwitch), family == QLatin1String("Talvik.Extras") ? QVariant(enabled) : presetExtras);
    QCOMPARE(DebugUtility::m_RuntimeLogging, runtimeOn);
    QCOMPARE(DebugUtility::m_ExtrasLogging, extrasOn);

    // Debug and warning follow the family's flag in every row, while critical stays on in every
    // row.
    QCOMPARE(CATEGORY_UTILITY().isDebugEnabled(), runtimeOn);
    QCOMPARE(CATEGORY_UTILITY().isWarningEnabled(), runtimeOn);
    QCOMPARE(EXTRAS_PROBE().isDebugEnabled(), extrasOn);
    QCOMPARE(EXTRAS_PROBE().isWarningEnabled(), extrasOn);
    QVERIFY(CATEGORY_UTILITY().isCriticalEnabled());
    QVERIFY(EXTRAS_PROBE().isCriticalEnabled());
    // Categories outside both families keep their own defaults.
    QVERIFY(!OUTSIDE_PROBE().isDebugEnabled());
    QVERIFY(OUTSIDE_PROBE().isWarningEnabled());
}

void tst_DebugUtility::loadLoggingFilterRules_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("utilityDebug");
    QTest::addColumn<bool>("extrasDebug");

    // Before each row the earlier rule "Talvik.Extras.Probe.debug=true" is in force.
    const QByteArray both = "[Rules]\nTalvik.Extras.Probe.debug=true\nTalvik.Runtime.Utility.debug = true\n";
    QTest::newRow("no file leaves earlier rules") << QByteArray() << QString() << false << true;
    // Judging by the rows, a non-empty filter selects keys case-insensitively. With "RUNTIME" only
    // the Runtime key is applied and the earlier Extras rule is gone. With "Nothing" no key
    // matches and the earlier rule stays in force.
    QTest::newRow("no matching key leaves earlier rules") << both << "Nothing" << false << true;
    QTest::newRow("matching key replaces earlier rules") << both << "RUNTIME" << true << false;
    QTest::newRow("every matching key applies") << both << "talvik" << true << true;
    QTest::newRow("empty filter takes every key") << both << QString() << true << true;
    // The section name is matched regardless of case; keys from any other section are ignored.
    QTest::newRow("lower-case section name")
        << QByteArray("[rules]\nTalvik.Runtime.Utility.debug=true\n") << QString() << true << false;
    QTest::newRow("other sections ignored")
        << QByteArray("[Other]\nTalvik.Runtime.Utility.debug=true\n") << QString() << false << true;
}

void tst_DebugUtility::loadLoggingFilterRules()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, filter);
    QFETCH(bool, utilityDebug);
    QFETCH(bool, extrasDebug);

    // A fresh configuration folder per row: QSettings caches a file by path
    // and may not notice a rewrite of the same size within the same second.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray previousHome = qgetenv("XDG_CONFIG_HOME");
    // Restores the variable on every exit, including a failed QVERIFY that returns early.
    const auto restoreHome = qScopeGuard([&previousHome] { qputenv("XDG_CONFIG_HOME", previousHome); });
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));

    if (!ini.isEmpty()) {
        // QtProject/qtlogging.ini under XDG_CONFIG_HOME is where Qt looks for the user's logging
        // configuration.
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("QtProject")));
        QFile file(home.filePath(QStringLiteral("QtProject/qtlogging.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }
    // Set after the file is written. Each row checks whether this earlier rule survives loading.
    QLoggingCategory::setFilterRules(QStringLiteral("Talvik.Extras.Probe.debug=true"));

    DebugUtility::loadLoggingFilterRules(filter);

    QCOMPARE(CATEGORY_UTILITY().isDebugEnabled(), utilityDebug);
    QCOMPARE(EXTRAS_PROBE().isDebugEnabled(), extrasDebug);
}

void tst_DebugUtility::dumpObject_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<bool>("hasObject");
    QTest::addColumn<bool>("hasParent");
    QTest::addColumn<bool>("debugEnabled");
    QTest::addColumn<QStringList>("expected");

    // Static properties in meta-object order first, then dynamic properties headed by the object's
    // name.
    const QStringList properties{
        QStringLiteral("Properties: DumpProbe"),
        QStringLiteral("   objectName = QVariant(QString, \"leaf\")"),
        QStringLiteral("   level = QVariant(int, 3)"),
        QStringLiteral("Dynamic properties: \"leaf\" DumpProbe"),
        QStringLiteral("   \"note\" = QVariant(QString, \"hi\")"),
    };
    const QStringList identity{QStringLiteral("probe objectName: \"leaf\""), QStringLiteral("probe className: DumpProbe")};

    QTest::newRow("null object") << QByteArray("probe") << false << false << true
                                 << QStringList{QStringLiteral("probe NULL object")};
    // A null label leaves the line starting with a space.
    QTest::newRow("null object without label")
        << QByteArray() << false << false << true << QStringList{QStringLiteral(" NULL object")};
    QTest::newRow("without parent") << QByteArray("probe") << true << false << true
                                    << identity + QStringList{QStringLiteral("probe NULL parent object")} + properties;
    QTest::newRow("with parent") << QByteArray("probe") << true << true << true
                                 << identity
            + QStringList{QStringLiteral("probe parent->objectName: \"root\""),
                          QStringLiteral("probe parent->className: QObject")}
            + properties;
    // No switch is set for this row (init cleared them all), so nothing is logged.
    QTest::newRow("debug disabled") << QByteArray("probe") << true << true << false << QStringList();
}

void tst_DebugUtility::dumpObject()
{
    QFETCH(QByteArray, label);
    QFETCH(bool, hasObject);
    QFETCH(bool, hasParent);
    QFETCH(bool, debugEnabled);
    QFETCH(QStringList, expected);

    QObject root;
    root.setObjectName(QStringLiteral("root"));
    // leaf is declared after root, so it is destroyed first and leaves root's children before root
    // deletes them.
    DumpProbe leaf(hasParent ? &root : nullptr);
    leaf.setObjectName(QStringLiteral("leaf"));
    leaf.setProperty("note", QStringLiteral("hi"));
    if (debugEnabled)
        DebugUtility::setAllEnabled(QStringLiteral("Talvik.Runtime"), true);

    MessageRecorder capture("Talvik.Runtime.Utility", MessageRecorder::KeptHere);
    // A null QByteArray becomes a null label, covering the "without label" row.
    DebugUtility::dumpObject(label.isNull() ? nullptr : label.constData(), hasObject ? &leaf : nullptr);
    QCOMPARE(capture.texts(), expected);
}

void tst_DebugUtility::dumpNullObjectProperties()
{
    DebugUtility::setAllEnabled(QStringLiteral("Talvik.Runtime"), true);

    MessageRecorder capture("Talvik.Runtime.Utility", MessageRecorder::KeptHere);
    // With debug on, both null dumps must still log nothing.
    DebugUtility::dumpProperties(nullptr);
    DebugUtility::dumpDynamicProperties(nullptr);
    QCOMPARE(capture.texts(), QStringList());
}

// A custom main, because some state has to be checked before the QCoreApplication exists.
int main(int argc, char** argv)
{
    // Qt and the rules loader read the user's and the system's configuration;
    // point both at empty folders, and keep logging settings of the environment
    // out (they would outrank the rules under test).
    QTemporaryDir config;
    if (!config.isValid())
        return 1;
    // The home and system subfolders are never created; they only need to hold no configuration.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(config.filePath(QStringLiteral("system"))));
    qunsetenv("QT_LOGGING_RULES");
    qunsetenv("QT_LOGGING_CONF");

    // Records the static flags before any call to setAllEnabled.
    startState.runtimeAtLoad = DebugUtility::m_RuntimeLogging;
    startState.extrasAtLoad = DebugUtility::m_ExtrasLogging;
    // A host may set up logging before it creates its application object.
    DebugUtility::setAllEnabled(QStringLiteral("Talvik.Runtime"), true);
    // Records whether the category's debug level came on without any application object.
    startState.debugAfterEarlySwitch = CATEGORY_UTILITY().isDebugEnabled();
    // Resets the flag and the rules so the tests start from the defaults.
    DebugUtility::m_RuntimeLogging = false;
    QLoggingCategory::setFilterRules(QString());

    QCoreApplication app(argc, argv);
    tst_DebugUtility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_debugutility.moc"
