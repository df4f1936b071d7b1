// Loading the module into real engines: registration, engine set-up,
// translators and the process-wide builder.

#include "base/kelvanedebug.h"
#include "base/kelvanelogging.h"
#include "base/pellionobject.h"
#include "messagerecorder.h"
#include "plugin/kelvane.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The module's lines, kept from Qt Test's output from initTestCase to cleanupTestCase.
std::unique_ptr<MessageRecorder> moduleLines;

// The module's lines so far, as "category|type|text".
QStringList capturedLines()
{
    QStringList lines;
    // Reads moduleLines without a check, so this helper may only be used between initTestCase and
    // cleanupTestCase. Each call builds a new list of every line recorded since the last clear().
    for (const MessageRecorder::Message& message : moduleLines->messages())
        lines << QStringLiteral("%1|%2|%3").arg(message.category).arg(message.type).arg(message.text);
    return lines;
}

// Returned as a unique_ptr so that each test controls when the engine is destroyed. The singleton
// tests depend on that order. Each engine takes its import path from QML2_IMPORT_PATH, so that
// "import Talvik.Kelvane 1.0" resolves from the directory the test run names.
std::unique_ptr<QQmlEngine> newEngine()
{
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(qEnvironmentVariable("QML2_IMPORT_PATH"));
    return engine;
}

// Creates a small object in \a engine that imports the module; returns its
// "builder" property (the singleton), or null and fails the test.
QObject* builderOf(QQmlEngine* engine)
{
    // The temporary QtObject is destroyed when this function returns. The returned builder
    // outlives it, which is what lets callers compare pointers across several calls.
    QQmlComponent component(engine);
    component.setData("import QtQml 2.15\nimport Talvik.Kelvane 1.0\nQtObject { property QtObject builder: Kelvane }\n",
                      QUrl(QStringLiteral("file:///builder.qml")));
    std::unique_ptr<QObject> object(component.create());
    // If creation fails, the component's errors go to the warning log and null is returned. The
    // caller's QVERIFY(builder) or pointer comparison then fails.
    if (!object) {
        qWarning() << component.errors();
        return nullptr;
    }
    // value<QObject*>() gives null if the property holds no object.
    return object->property("builder").value<QObject*>();
}

// QVERIFY2 in a void helper returns only from this helper. The calling test continues and fails on
// its own later comparisons.
void importModule(QQmlEngine* engine)
{
    QQmlComponent component(engine);
    component.setData("import QtQml 2.15\nimport Talvik.Kelvane 1.0\nQtObject {}\n",
                      QUrl(QStringLiteral("file:///import.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
}

// Only direct children of the engine are listed, in the order findChildren returns them. Because
// of this, the expected lists in localeChoice_data are ordered. Empty strings in them match
// translators whose filePath() is empty.
QStringList translatorFiles(QQmlEngine* engine)
{
    QStringList files;
    for (QTranslator* translator : engine->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly))
        files << translator->filePath();
    return files;
}

} // namespace

// All slots run in one process in declaration order. That matters because registerTypes runs once
// per process. firstImportWritesDebugLines must be the first slot that imports the module.
class TestKelvanePlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstImportWritesDebugLines();
    void importPathAlreadyPresent();
    void registeredTypes_data();
    void registeredTypes();
    void localeChoice_data();
    void localeChoice();
    void singletonSharedBetweenEngines();
    void singletonSurvivesItsFirstEngine();
    void singletonSurvivesSecondEngine();
    void singletonRecreatedAfterLastEngine();
    void debugSwitch();
    void javaScriptOwnership();
};

void TestKelvanePlugin::initTestCase()
{
    // Must come before the first import: registerTypes runs once per process.
    QLoggingCategory::setFilterRules(QStringLiteral("Talvik.Kelvane.Plugin.debug=true"));
    // One recorder serves the whole run. Each slot that inspects module lines clears it first, so
    // it compares only the lines its own engine produced.
    moduleLines = std::make_unique<MessageRecorder>("Talvik.", MessageRecorder::KeptHere);
}

void TestKelvanePlugin::cleanupTestCase()
{
    // Released here, while the QGuiApplication created in main still exists, rather than at static
    // destruction after it.
    moduleLines.reset();
}

void TestKelvanePlugin::firstImportWritesDebugLines()
{
    // Clearing drops anything recorded since initTestCase. The registerTypes line is expected only
    // because no earlier slot has imported the module.
    moduleLines->clear();
    auto engine = newEngine();
    QObject* builder = builderOf(engine.get());
    QVERIFY(builder);

    // QtDebugMsg formats as 0, so every expected line begins "Talvik.Kelvane.Plugin|0|". The
    // function signature and the message text follow.
    const QString plugin = QStringLiteral("Talvik.Kelvane.Plugin|%1|").arg(QtDebugMsg);
    QCOMPARE(capturedLines().value(0), plugin + QStringLiteral("virtual void KelvanePlugin::registerTypes(const char*) Talvik.Kelvane"));
    QCOMPARE(capturedLines().value(1), plugin + QStringLiteral("virtual void KelvanePlugin::initializeEngine(QQmlEngine*, const char*) Talvik.Kelvane"));
    // Only the start of the third line is fixed. Whatever follows the quoted "qrc:/imports" and
    // the comma is not compared.
    const QString pathLine = capturedLines().value(2);
    QVERIFY2(pathLine.startsWith(plugin + QStringLiteral("virtual void KelvanePlugin::initializeEngine(QQmlEngine*, const char*) "
                                                         "Added embedded resource import path (\"qrc:/imports\", ")),
             qPrintable(pathLine));
    QCOMPARE(capturedLines().value(3), plugin + QStringLiteral("static QObject* KelvanePlugin::kelvaneProvider(QQmlEngine*, QJSEngine*) Providing Kelvane singleton"));
    // Exactly four module lines: registration, engine set-up, the added import path and the
    // singleton provider. Any extra line fails here.
    QCOMPARE(capturedLines().size(), 4);
    // The path the plugin reports adding is really in the engine's list afterwards.
    QVERIFY(engine->importPathList().contains(QStringLiteral("qrc:/imports")));
}

void TestKelvanePlugin::importPathAlreadyPresent()
{
    auto engine = newEngine();
    // The ":" spelling of the resource path must count as already present. The plugin must then
    // leave the list alone and write no "Added" line, even though it adds the "qrc:" spelling
    // otherwise.
    engine->addImportPath(QStringLiteral(":/imports"));
    // Snapshot taken after the manual addition, so any further path the plugin adds would make the
    // lists differ.
    const QStringList before = engine->importPathList();
    moduleLines->clear();
    importModule(engine.get());

    QCOMPARE(engine->importPathList(), before);
    for (const QString& line : capturedLines())
        QVERIFY2(!line.contains(QLatin1String("Added embedded resource import path")), qPrintable(line));
}

void TestKelvanePlugin::registeredTypes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");

    // An empty error means creation must succeed. Otherwise creation must fail and errorString()
    // must contain the given text.
    QTest::newRow("Process is creatable") << QByteArray("Process {}") << QString();
    QTest::newRow("SynchronousProcess is creatable") << QByteArray("SynchronousProcess {}") << QString();
    // PellionObject fails with the plugin's own reason text. The Kelvane singleton in the next row
    // gets QML's generic "Element is not creatable".
    QTest::newRow("PellionObject is not creatable")
        << QByteArray("PellionObject {}") << QStringLiteral("The Talvik type PellionObject is not creatable");
    QTest::newRow("Kelvane is not creatable") << QByteArray("Kelvane {}") << QStringLiteral("Element is not creatable");
    // The expected numbers match Qt's own enumerations: Qt::KeepAspectRatioByExpanding is 2 and
    // Qt::SmoothTransformation is 1. They are read both unqualified and through the scoped enum
    // name.
    QTest::newRow("builder enumerations, plain and scoped")
        << QByteArray("QtObject { Component.onCompleted: if (Kelvane.KeepAspectRatioByExpanding !== 2"
                      " || Kelvane.TransformationMode.SmoothTransformation !== 1) throw new Error('bad enum') }")
        << QString();
    // The values again match Qt's: QProcess::Running is 2, QProcess::CrashExit is 1 and
    // QProcess::UnknownError is 5.
    QTest::newRow("process enumerations")
        << QByteArray("QtObject { Component.onCompleted: if (Process.Running !== 2 || Process.CrashExit !== 1"
                      " || SynchronousProcess.UnknownError !== 5) throw new Error('bad enum') }")
        << QString();
}

void TestKelvanePlugin::registeredTypes()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, error);

    auto engine = newEngine();
    QQmlComponent component(engine.get());
    // A fresh engine per row, with the row's body appended after both imports as the component's
    // root object.
    component.setData("import QtQml 2.15\nimport Talvik.Kelvane 1.0\n" + body + "\n", QUrl(QStringLiteral("file:///types.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (error.isEmpty()) {
        QVERIFY2(object, qPrintable(component.errorString()));
    } else {
        QVERIFY(!object);
        QVERIFY2(component.errorString().contains(error), qPrintable(component.errorString()));
    }
}

void TestKelvanePlugin::localeChoice_data()
{
    QTest::addColumn<QVariant>("property");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("controlsHue");
    QTest::addColumn<QString>("qtCancel"); // "Cancel" of QPlatformTheme (QWizard for pt_PT)
    QTest::addColumn<QString>("oneMinuteLeft"); // the activity overlay's estimate for one minute

    // none fills a translator slot that has no file loaded. The slot stays in the expected list
    // rather than being dropped.
    const QString none;
    // Asked last: the English forms of the texts with a count.
    const QString english = QStringLiteral(":/languages/KelvanePlugin_en.qm");
    // de_DE has no catalogue of its own, so the plugin, controls and Qt lookups all fall back to
    // the de files.
    QTest::newRow("de_DE falls back to de")
        << QVariant(QStringLiteral("de_DE"))
        << QStringList{ english, QStringLiteral(":/languages/KelvanePlugin_de.qm"), QStringLiteral(":/qt_translations/qtquickcontrols_de.qm"),
                        QStringLiteral(":/qt_translations/qt_de.qm") }
        << QStringLiteral("Farbton") << QStringLiteral("Abbrechen") << QStringLiteral("Noch etwa 1 Minute");
    // The hyphenated form must choose the same files as the underscore form.
    QTest::newRow("de-DE as a BCP 47 name")
        << QVariant(QStringLiteral("de-DE"))
        << QStringList{ english, QStringLiteral(":/languages/KelvanePlugin_de.qm"), QStringLiteral(":/qt_translations/qtquickcontrols_de.qm"),
                        QStringLiteral(":/qt_translations/qt_de.qm") }
        << QStringLiteral("Farbton") << QStringLiteral("Abbrechen") << QStringLiteral("Noch etwa 1 Minute");
    // bg has a plugin catalogue but no Qt catalogues, so controls and Qt texts stay English while
    // the plugin text is Bulgarian.
    QTest::newRow("bg has no Qt catalogues")
        << QVariant(QStringLiteral("bg")) << QStringList{ english, QStringLiteral(":/languages/KelvanePlugin_bg.qm"), none, none }
        << QStringLiteral("Hue") << QStringLiteral("Cancel") << QString::fromUtf8("Остава около 1 минута");
    // The reverse of bg: Qt catalogues but no plugin catalogue. The count text therefore takes the
    // English catalogue's singular form.
    QTest::newRow("el has only Qt catalogues")
        << QVariant(QStringLiteral("el"))
        << QStringList{ english, none, QStringLiteral(":/qt_translations/qtquickcontrols_el.qm"), QStringLiteral(":/qt_translations/qt_el.qm") }
        << QStringLiteral("Hue") << QStringLiteral("Cancel") << QStringLiteral("About 1 minute left");
    // For en the plugin catalogue is the English one itself. The list then has three entries
    // instead of four, with no separate English translator in front.
    QTest::newRow("en keeps texts as written")
        << QVariant(QStringLiteral("en")) << QStringList{ QStringLiteral(":/languages/KelvanePlugin_en.qm"), none, none }
        << QStringLiteral("Hue") << QStringLiteral("Cancel") << QStringLiteral("About 1 minute left");
    // pt_PT has catalogues separate from pt_BR. This row's Qt check uses the QWizard context,
    // giving "Cancelar".
    QTest::newRow("pt_PT has its own catalogues")
        << QVariant(QStringLiteral("pt_PT"))
        << QStringList{ english, QStringLiteral(":/languages/KelvanePlugin_pt_PT.qm"), QStringLiteral(":/qt_translations/qtquickcontrols_pt_PT.qm"),
                        QStringLiteral(":/qt_translations/qt_pt_PT.qm") }
        << QStringLiteral("Hue") << QStringLiteral("Cancelar") << QStringLiteral("Falta cerca de 1 minuto");
    // main() makes zh_TW the first system UI language before the application exists.
    QTest::newRow("no property: first system UI language")
        << QVariant()
        << QStringList{ english, QStringLiteral(":/languages/KelvanePlugin_zh_TW.qm"), QStringLiteral(":/qt_translations/qtquickcontrols_zh_TW.qm"),
                        QStringLiteral(":/qt_translations/qt_zh_TW.qm") }
        << QString::fromUtf8("色調") << QString::fromUtf8("取消") << QString::fromUtf8("大約還剩 1 分鐘");
    // An empty string is handled exactly like a missing property.
    QTest::newRow("empty property: first system UI language")
        << QVariant(QString())
        << QStringList{ english, QStringLiteral(":/languages/KelvanePlugin_zh_TW.qm"), QStringLiteral(":/qt_translations/qtquickcontrols_zh_TW.qm"),
                        QStringLiteral(":/qt_translations/qt_zh_TW.qm") }
        << QString::fromUtf8("色調") << QString::fromUtf8("取消") << QString::fromUtf8("大約還剩 1 分鐘");
}

void TestKelvanePlugin::localeChoice()
{
    QFETCH(QVariant, property);
    QFETCH(QStringList, files);
    QFETCH(QString, controlsHue);
    QFETCH(QString, qtCancel);
    QFETCH(QString, oneMinuteLeft);
    // Chosen from the data tag: rows whose tag starts with "pt_PT" look "Cancel" up under QWizard,
    // and every other row uses QPlatformTheme.
    const char* cancelContext = QByteArray(QTest::currentDataTag()).startsWith("pt_PT") ? "QWizard" : "QPlatformTheme";

    // Set before the engine is created and cleared after the block, so later rows and slots see no
    // override.
    qApp->setProperty("Talvik.Quorlen.locale", property);
    moduleLines->clear();
    {
        // This engine lives only inside the block. Its destruction is what the check after the
        // block depends on.
        auto engine = newEngine();
        importModule(engine.get());
        QCOMPARE(translatorFiles(engine.get()), files);
        // QCoreApplication::translate finds these texts, so the engine's translators are installed
        // application-wide for as long as the engine lives.
        QCOMPARE(QCoreApplication::translate("DefaultColorDialog", "Hue"), controlsHue);
        QCOMPARE(QCoreApplication::translate(cancelContext, "Cancel"), qtCancel);
        // n = 1 selects the singular form from the first translator that has the text.
        QCOMPARE(QCoreApplication::translate("ActivityOverlay", "About %n minute(s) left", nullptr, 1), oneMinuteLeft);
    }
    qApp->setProperty("Talvik.Quorlen.locale", QVariant());

    // The translators leave with their engine.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // Installing and removing the translators must leave no module line that mentions
    // installTranslator.
    for (const QString& line : capturedLines())
        QVERIFY2(!line.contains(QLatin1String("installTranslator")), qPrintable(line));
}

void TestKelvanePlugin::singletonSharedBetweenEngines()
{
    auto first = newEngine();
    auto second = newEngine();
    QObject* a = builderOf(first.get());
    QObject* b = builderOf(second.get());
    QVERIFY(a);
    QCOMPARE(b, a);
    QVERIFY(qobject_cast<Kelvane*>(a));
    // The one shared object is parented to the engine that first asked for it.
    QCOMPARE(a->parent(), first.get());
}

void TestKelvanePlugin::singletonSurvivesItsFirstEngine()
{
    auto first = newEngine();
    auto second = newEngine();
    QPointer<QObject> shared = builderOf(first.get());
    QCOMPARE(builderOf(second.get()), shared.data());

    // Destroying the parent engine must not take the builder with it while the second engine still
    // uses it.
    first.reset();
    QVERIFY2(shared, "the builder went with its first engine while another engine holds it");
    // The builder is now parented to the remaining engine.
    QCOMPARE(shared->parent(), second.get());
    QCOMPARE(builderOf(second.get()), shared.data());

    // An engine created later still receives the same object, not a new one.
    auto third = newEngine();
    QCOMPARE(builderOf(third.get()), shared.data());
}

void TestKelvanePlugin::singletonSurvivesSecondEngine()
{
    auto first = newEngine();
    auto second = newEngine();
    QPointer<QObject> shared = builderOf(first.get());
    QCOMPARE(builderOf(second.get()), shared.data());

    second.reset(); // must not delete the object the first engine still holds
    QVERIFY(shared);
    QCOMPARE(builderOf(first.get()), shared.data());
    // Once the last engine holding it is gone, the builder is deleted, and the QPointer reads
    // null.
    first.reset();
    QVERIFY(!shared);
}

void TestKelvanePlugin::singletonRecreatedAfterLastEngine()
{
    QPointer<QObject> old;
    {
        auto engine = newEngine();
        old = builderOf(engine.get());
        QVERIFY(old);
    }
    // With its only engine gone, the builder no longer exists.
    QVERIFY(!old);

    auto engine = newEngine();
    QObject* fresh = builderOf(engine.get());
    QVERIFY(fresh);
    // The next engine gets a new object, parented to it. runDetached("true") returning above zero
    // shows the new object works.
    QCOMPARE(fresh->parent(), engine.get());
    QVERIFY(qobject_cast<Kelvane*>(fresh)->runDetached(QStringLiteral("true")) > 0);
}

void TestKelvanePlugin::debugSwitch()
{
    // A category outside the module, defaulting to warnings. KelvaneDebug must not switch its
    // debug level on.
    const QLoggingCategory utility("Talvik.Runtime.Utility", QtWarningMsg);

    KelvaneDebug::setAllEnabled(true);
    QVERIFY(BUILDER_CORE().isDebugEnabled());
    QVERIFY(BUILDER_PLUGIN().isDebugEnabled());
    QVERIFY(!utility.isDebugEnabled());

    // Switching off disables every level of the module's categories, critical included, not only
    // debug.
    KelvaneDebug::setAllEnabled(false);
    QVERIFY(!BUILDER_CORE().isDebugEnabled());
    QVERIFY(!BUILDER_CORE().isCriticalEnabled());
    QVERIFY(!BUILDER_PLUGIN().isWarningEnabled());

    KelvaneDebug::loadFilterRules();
    QVERIFY(!BUILDER_CORE().isWarningEnabled());

    // Without rules the categories fall back to warnings and criticals only.
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(BUILDER_CORE().isWarningEnabled());
    QVERIFY(!BUILDER_CORE().isDebugEnabled());
}

void TestKelvanePlugin::javaScriptOwnership()
{
    // Null passes through unchanged. Any other pointer comes back as given, with JavaScript
    // ownership recorded by QQmlEngine.
    QCOMPARE(PellionObject::setJavaScriptOwnership(nullptr), nullptr);
    auto* object = new PellionObject();
    QCOMPARE(PellionObject::setJavaScriptOwnership(object), object);
    QCOMPARE(QQmlEngine::objectOwnership(object), QQmlEngine::JavaScriptOwnership);
    // No engine ever held this object, so the test deletes it itself.
    delete object;
}

int main(int argc, char* argv[])
{
    // The system UI language is read from the environment when first asked for.
    qputenv("LANGUAGE", "zh_TW");
    // LANGUAGE is set before the application exists. That is why the localeChoice rows without a
    // property expect the zh_TW catalogues.
    QGuiApplication app(argc, argv);
    // qExec is called directly instead of through a QTEST_MAIN macro, so that main can set the
    // environment first.
    TestKelvanePlugin test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kelvaneplugin.moc"
