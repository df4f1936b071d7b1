// JSON conversions: parsing with its debug lines, null treatment, cloning,
// both layouts, and JSON files.

#include "utility/jsonutility.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QFile>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Signatures that the parse functions put in front of their debug lines; rows append the rest of
// the message.
const char mapSignature[] = "static QVariantMap JsonUtility::toVariantMap(const QByteArray&, bool)";
const char variantSignature[] = "static QVariant JsonUtility::toVariant(const QByteArray&, bool)";

QVariant nullPointer()
{
    // A void* nullptr inside a QVariant, the form that convertNullValues produces and that toBytes
    // writes as a JSON null.
    return QVariant::fromValue<void*>(nullptr);
}

// The deepest nesting of objects and arrays in JSON text, read from the
// brackets outside strings.
int nestingOf(const QByteArray& json)
{
    // Only brackets outside string literals count, and a backslash inside a string skips the next
    // character, so an escaped quote does not end the string. For example {"a":[1]} gives 2, while
    // "[{\"" inside a string adds nothing.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (int i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = qMax(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

bool isNullPointer(const QVariant& value)
{
    // The type is checked first, so a Nullptr-typed QVariant is not counted as this null.
    return value.userType() == QMetaType::VoidStar && value.value<void*>() == nullptr;
}

} // namespace

class tst_JsonUtility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void toVariantMap_data();
    void toVariantMap();
    void toVariant_data();
    void toVariant();
    void textInput();
    void convertNullValues();
    void clone();
    void serialise_data();
    void serialise();
    void files();
    void measure_data();
    void measure();

private:
    // A member rather than a local, so the QJSValues created in measure_data stay valid while
    // measure runs.
    QJSEngine m_engine;
};

void tst_JsonUtility::initTestCase()
{
    // Parse failures are reported at debug level only.
    QLoggingCategory::setFilterRules(QStringLiteral("Talvik.Runtime.Utility.debug=true"));
}

void tst_JsonUtility::toVariantMap_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("convertNulls");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("object") << QByteArray(R"({"a":1})") << false << QVariantMap{{"a", 1}} << QString();
    QTest::newRow("nested object and array")
        << QByteArray(R"({"b":{"c":[1,"x"]}})") << false
        << QVariantMap{{"b", QVariantMap{{"c", QVariantList{1, "x"}}}}} << QString();
    // Even with convertNulls true, JSON nulls in parsed input keep Qt's Nullptr type, both for
    // members and inside arrays.
    QTest::newRow("JSON nulls stay null with null treatment")
        << QByteArray(R"({"a":null,"b":[null]})") << true
        << QVariantMap{{"a", QVariant::fromValue(nullptr)}, {"b", QVariantList{QVariant::fromValue(nullptr)}}}
        << QString();
    // A valid array is rejected as not being an object: the result is an empty map, and the log
    // reports error 0.
    QTest::newRow("array at top level") << QByteArray("[1,2]") << false << QVariantMap()
                                        << QString::fromLatin1(mapSignature) + R"( Error 0 Offset 0 "no error occurred")";
    QTest::newRow("unterminated object") << QByteArray(R"({"a":)") << false << QVariantMap()
                                         << QString::fromLatin1(mapSignature) + R"( Error 1 Offset 5 "unterminated object")";
    // Empty input gives an empty map and logs nothing.
    QTest::newRow("empty input") << QByteArray() << true << QVariantMap() << QString();
}

void tst_JsonUtility::toVariantMap()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, convertNulls);
    QFETCH(QVariantMap, expected);
    QFETCH(QString, logLine);

    if (!logLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(logLine));
    QCOMPARE(JsonUtility::toVariantMap(json, convertNulls), expected);
}

void tst_JsonUtility::toVariant_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("convertNulls");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("object") << QByteArray(R"({"a":1})") << false << QVariant(QVariantMap{{"a", 1}}) << QString();
    QTest::newRow("array") << QByteArray("[1,2]") << false << QVariant(QVariantList{1, 2}) << QString();
    QTest::newRow("array with null treatment")
        << QByteArray(R"([{"a":1},2])") << true << QVariant(QVariantList{QVariantMap{{"a", 1}}, 2}) << QString();
    QTest::newRow("object with null treatment")
        << QByteArray(R"({"a":{"b":2}})") << true << QVariant(QVariantMap{{"a", QVariantMap{{"b", 2}}}}) << QString();
    // On a parse failure toVariant also returns an empty map, and its log line includes the input
    // text.
    QTest::newRow("unterminated array")
        << QByteArray("[1,") << true << QVariant(QVariantMap())
        << QString::fromLatin1(variantSignature) + R"( Error: 3 "unterminated array" Offset: 3 json: "[1,")";
    QTest::newRow("empty input gives an empty map") << QByteArray() << false << QVariant(QVariantMap()) << QString();
}

void tst_JsonUtility::toVariant()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, convertNulls);
    QFETCH(QVariant, expected);
    QFETCH(QString, logLine);

    if (!logLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(logLine));
    const QVariant result = JsonUtility::toVariant(json, convertNulls);
    // The types are compared first, so a map and a list cannot pass merely by comparing equal
    // after a conversion.
    QCOMPARE(result.userType(), expected.userType());
    QCOMPARE(result, expected);
}

void tst_JsonUtility::textInput()
{
    QCOMPARE(JsonUtility::toVariantMap(QString()), QVariantMap());
    // Unlike the byte form, empty text is "no value" rather than an empty object.
    QVERIFY(!JsonUtility::toVariant(QString()).isValid());

    // Non-ASCII keys and values are preserved. The key "NULL" shows that a JSON null becomes
    // Nullptr-typed.
    const QString text = QStringLiteral("{\"größe\":\"20 €\",\"NULL\":null}");
    const QVariantMap expected{{QStringLiteral("größe"), QStringLiteral("20 €")},
                               {QStringLiteral("NULL"), QVariant::fromValue(nullptr)}};
    QCOMPARE(JsonUtility::toVariantMap(text), expected);
    QCOMPARE(JsonUtility::toVariant(text), QVariant(expected));
}

void tst_JsonUtility::convertNullValues()
{
    // Registers the engine's QJSValue converters, which answer "convertible to
    // a list" even for a plain string.
    QJSEngine engine;

    const QVariantMap inner{{"gone", QVariant()}, {"kept", 1}};
    QVariantMap map{
        {"undefined", QVariant()},
        {"nested", inner},
        {"list", QVariantList{QVariant(), inner, QVariantList{inner}}},
        {"jsonNull", QVariant::fromValue(nullptr)},
        {"text", "null"},
        {"jsonText", QVariant::fromValue(QJsonValue(QStringLiteral("abc")))},
        {"scriptText", QVariant::fromValue(engine.toScriptValue(QStringLiteral("abc")))},
        {"jsonObject", QVariant::fromValue(QJsonValue(QJsonObject{{"k", 1}}))},
    };

    // Invalid members of maps, including maps nested in maps or sitting directly in a list, become
    // void* nulls. Invalid list elements, and maps inside a list that is itself inside a list,
    // stay as they are. Strings, wrapped or not, are kept. A wrapped JSON object becomes a
    // QVariantMap.
    JsonUtility::convertNullValues(map);

    QVERIFY(isNullPointer(map["undefined"]));
    const QVariantMap nested = map["nested"].toMap();
    QVERIFY(isNullPointer(nested["gone"]));
    QCOMPARE(nested["kept"], QVariant(1));

    const QVariantList list = map["list"].toList();
    QCOMPARE(list.size(), 3);
    QVERIFY(!list[0].isValid());
    QVERIFY(isNullPointer(list[1].toMap()["gone"]));
    QVERIFY(!list[2].toList()[0].toMap()["gone"].isValid());

    QCOMPARE(map["jsonNull"].userType(), int(QMetaType::Nullptr));
    QCOMPARE(map["text"], QVariant("null"));
    QCOMPARE(map["jsonText"].toJsonValue(), QJsonValue(QStringLiteral("abc")));
    QCOMPARE(map["scriptText"].value<QJSValue>().toString(), QStringLiteral("abc"));
    QCOMPARE(map["jsonObject"].userType(), int(QMetaType::QVariantMap));
    QCOMPARE(map["jsonObject"].toMap()["k"].toInt(), 1);

    // The point of the replacement: a script sees null, not undefined.
    const QJSValue scripted = engine.toScriptValue(map);
    QVERIFY(scripted.property("undefined").isNull());
    QVERIFY(scripted.property("nested").property("gone").isNull());
}

void tst_JsonUtility::clone()
{
    // Invalid members are dropped from maps and hashes, and hashes become QVariantMaps. Lists are
    // copied unchanged, even the invalid entries and the maps inside them.
    const QVariantMap source{
        {"x", QVariant()},
        {"y", 2},
        {"nested", QVariantMap{{"x", QVariant()}, {"z", 3}}},
        {"hash", QVariantHash{{"x", QVariant()}, {"h", 4}}},
        {"list", QVariantList{QVariant(), QVariantMap{{"x", QVariant()}}}},
    };
    const QVariantMap expected{
        {"y", 2},
        {"nested", QVariantMap{{"z", 3}}},
        {"hash", QVariantMap{{"h", 4}}},
        {"list", QVariantList{QVariant(), QVariantMap{{"x", QVariant()}}}},
    };

    const QVariantMap cloned = JsonUtility::clone(source);
    QCOMPARE(cloned, expected);
    QCOMPARE(cloned["hash"].userType(), int(QMetaType::QVariantMap));
}

void tst_JsonUtility::serialise_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QByteArray>("compact");
    QTest::addColumn<QByteArray>("indented");

    // The indented form uses four spaces per level and ends with a newline. Keys come out sorted,
    // invalid members are left out, and non-ASCII text is written as raw UTF-8.
    QTest::newRow("empty map") << QVariantMap() << QByteArray("{}") << QByteArray("{\n}\n");
    QVariantMap unordered;
    unordered.insert("b", 1);
    unordered.insert("a", "x");
    QTest::newRow("keys sorted") << unordered << QByteArray(R"({"a":"x","b":1})")
                                 << QByteArray("{\n    \"a\": \"x\",\n    \"b\": 1\n}\n");
    QTest::newRow("undefined member left out") << QVariantMap{{"x", QVariant()}, {"y", 2}} << QByteArray(R"({"y":2})")
                                               << QByteArray("{\n    \"y\": 2\n}\n");
    QTest::newRow("null pointer written as null") << QVariantMap{{"n", nullPointer()}} << QByteArray(R"({"n":null})")
                                                  << QByteArray("{\n    \"n\": null\n}\n");
    QTest::newRow("nested")
        << QVariantMap{{"o", QVariantMap{{"u", QVariant()}, {"v", QVariantList{1, "w"}}}}}
        << QByteArray(R"({"o":{"v":[1,"w"]}})")
        << QByteArray("{\n    \"o\": {\n        \"v\": [\n            1,\n            \"w\"\n        ]\n    }\n}\n");
    QTest::newRow("non-ASCII text") << QVariantMap{{QStringLiteral("€"), QStringLiteral("ä")}}
                                    << QByteArray(u8"{\"€\":\"ä\"}") << QByteArray(u8"{\n    \"€\": \"ä\"\n}\n");
    // A wrapped string is not an object, even though Qt says it converts to one.
    QTest::newRow("wrapped JSON string")
        << QVariantMap{{"s", QVariant::fromValue(QJsonValue(QStringLiteral("abc")))}} << QByteArray(R"({"s":"abc"})")
        << QByteArray("{\n    \"s\": \"abc\"\n}\n");
}

void tst_JsonUtility::serialise()
{
    QFETCH(QVariantMap, map);
    QFETCH(QByteArray, compact);
    QFETCH(QByteArray, indented);

    QCOMPARE(JsonUtility::toBytes(map), compact);
    QCOMPARE(JsonUtility::toString(map), QString::fromUtf8(compact));
    QCOMPARE(JsonUtility::toFormattedBytes(map), indented);
    QCOMPARE(JsonUtility::toFormattedString(map), QString::fromUtf8(indented));
}

void tst_JsonUtility::files()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    const QString path = dir.filePath(QStringLiteral("Contents.json"));
    const QVariantMap map{
        {"images", QVariantList{QVariantMap{{"size", "20x20"}, {"scale", "2x"}}}},
        {"info", QVariantMap{{"version", 1}, {"author", "kelvane"}}},
        {"undefined", QVariant()},
    };
    QVERIFY(JsonUtility::writeFile(path, map));

    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QJsonObject expected{
        {"images", QJsonArray{QJsonObject{{"size", "20x20"}, {"scale", "2x"}}}},
        {"info", QJsonObject{{"version", 1}, {"author", "kelvane"}}},
    };
    if (QJsonDocument::fromJson(written.readAll()).object() != expected) {
        // On a mismatch the folder is kept on disk so the written file can be inspected after the
        // failure.
        dir.setAutoRemove(false);
        QFAIL(qPrintable(QStringLiteral("unexpected content in ") + path));
    }
    // Reading back yields the written object with the invalid member gone.
    QCOMPARE(JsonUtility::readFile(path), expected.toVariantMap());

    // Files are read as Qt converts them: a JSON null stays Qt's null.
    const QString nullsPath = dir.filePath(QStringLiteral("nulls.json"));
    QFile nulls(nullsPath);
    QVERIFY(nulls.open(QIODevice::WriteOnly));
    nulls.write(R"({"a":null})");
    nulls.close();
    QCOMPARE(JsonUtility::readFile(nullsPath)["a"].userType(), int(QMetaType::Nullptr));

    // A missing file gives an empty map. Writing to a path below an existing file fails.
    QCOMPARE(JsonUtility::readFile(dir.filePath(QStringLiteral("missing.json"))), QVariantMap());
    QVERIFY(!JsonUtility::writeFile(path + QStringLiteral("/below-a-file.json"), map));
}

void tst_JsonUtility::measure_data()
{
    QTest::addColumn<QVariantMap>("map");

    // The leaf's string holds brackets and an escaped quote, so nestingOf must skip them for its
    // count to match the measured depth.
    const QVariantMap leaf{ { "x", "[{\\\"" } };
    QTest::newRow("nothing nested") << QVariantMap{ { "a", 1 }, { "b", "}]" } };
    QTest::newRow("maps and lists") << QVariantMap{ { "a", QVariantList{ 1, QVariantList{ leaf } } }, { "b", leaf } };
    QTest::newRow("empty containers") << QVariantMap{ { "a", QVariantMap() }, { "b", QVariantList{ QVariantList() } } };
    QTest::newRow("hash and string list")
        << QVariantMap{ { "a", QVariantHash{ { "b", QStringList{ "c" } } } } };
    QTest::newRow("JSON values") << QVariantMap{
        { "a", QJsonObject{ { "b", QJsonArray{ QJsonObject{ { "c", 1 } } } } } },
        { "d", QJsonDocument(QJsonArray{ QJsonArray{ 1 } }) },
        { "e", QJsonValue(QJsonArray{ 2 }) },
    };
    QTest::newRow("CBOR values") << QVariantMap{
        { "a", QVariant::fromValue(QCborMap{ { QStringLiteral("b"), QCborArray{ QCborMap() } } }) },
        { "c", QVariant::fromValue(QCborValue(QCborArray{ 1 })) },
    };
    QTest::newRow("script values") << QVariantMap{
        { "a", QVariant::fromValue(m_engine.evaluate(QStringLiteral("({ b: [1, { c: [] }], d: new Date(0) })"))) },
        { "e", QVariant::fromValue(m_engine.evaluate(QStringLiteral("(function () {})"))) },
    };
    // o.p[0].q refers back to o, so both measure and toBytes must stop instead of walking this
    // cycle forever.
    const QJSValue cyclic = m_engine.evaluate(QStringLiteral("var o = { p: [] }; o.p.push({ q: o }); o"));
    QTest::newRow("a script object inside itself") << QVariantMap{ { "a", QVariant::fromValue(cyclic) } };
}

void tst_JsonUtility::measure()
{
    QFETCH(QVariantMap, map);

    const QByteArray json = JsonUtility::toBytes(map);
    const JsonUtility::Extent extent = JsonUtility::measure(map, 100, 100);
    QVERIFY(!extent.tooDeep && !extent.tooMany);
    const QString mismatch = QStringLiteral("measured %1 levels, written %2");
    // The measured depth must equal the bracket nesting of what toBytes writes, for every kind of
    // value in the rows.
    QVERIFY2(extent.depth == nestingOf(json), qPrintable(mismatch.arg(extent.depth).arg(QString::fromUtf8(json))));

    // The limits stop the walk exactly where they are passed.
    QCOMPARE(JsonUtility::measure(map, extent.depth, 100).tooDeep, false);
    // A depth limit equal to the measured depth passes, and one level less is flagged as too deep.
    // The same holds for the value count below.
    QCOMPARE(JsonUtility::measure(map, extent.depth - 1, 100).tooDeep, true);
    QCOMPARE(JsonUtility::measure(map, 100, extent.values).tooMany, false);
    // Skipped when nothing is counted, since a limit of -1 would not test anything meaningful.
    if (extent.values > 0)
        QCOMPARE(JsonUtility::measure(map, 100, extent.values - 1).tooMany, true);
}

QTEST_GUILESS_MAIN(tst_JsonUtility)
#include "tst_jsonutility.moc"
