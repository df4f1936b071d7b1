// The plugin's catalogues against the texts of the sources: the build's own
// update rule (lupdate) is run into a copy of every catalogue, which must come
// out unchanged, and every language must translate every text, with
// each placeholder and tag of the English and the plural forms of their
// language.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// KELVANE_SOURCE_DIR comes from the build as a string literal. The committed catalogues live under
// its src/resources/languages folder, and initTestCase copies them from there.
const QString sourceDir = QStringLiteral(KELVANE_SOURCE_DIR);
const QString catalogueDir = sourceDir + QStringLiteral("/src/resources/languages");

// One translatable text from a .ts catalogue, holding what finished() checks: the type, the number
// of forms and the markers against the source.
struct Message
{
    // Taken from the last name element read before this message, so it applies to every message
    // that follows until the next name element.
    QString context;
    QString source;
    // Taken from the message's numerus="yes" attribute. It decides whether forms is filled from
    // numerusform elements or from the translation's own text.
    bool numerus = false;
    QString type; // the translation's type: "" when finished, "unfinished", "vanished", "obsolete"
    QStringList forms; // the translation, or its plural forms
};

// Streams the catalogue and returns its messages in file order. On an open or XML error it writes
// to *error and returns what was read so far, so callers must test error, not the list. On success
// error is left untouched, so it has to start empty and must not be null.
QVector<Message> readCatalogue(const QString& path, QString* error)
{
    QVector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    // Only start elements are acted on. A message element appends a new entry, and the source,
    // translation and numerusform elements after it fill in that last entry.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Any name element, at any depth, replaces the context. readElementText consumes
        // everything up to its end element.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.append(message);
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            Message& message = messages.last();
            // A missing type attribute gives an empty string, which finished() treats as a
            // finished translation.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // For a plural message the translation element only wraps numerusform children. Its
            // text is not read here, and the numerusform branch below appends one form for each
            // child.
            if (!message.numerus)
                message.forms << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform") && !messages.isEmpty()) {
            messages.last().forms << xml.readElementText();
        }
    }
    // Checked after the loop, so a parse error still returns the messages read before it. It also
    // replaces any earlier open error text.
    if (xml.hasError())
        *error = QStringLiteral("%1: %2 at line %3").arg(path, xml.errorString()).arg(xml.lineNumber());
    return messages;
}

// The placeholders (%1, %n, ...) and tags (<b>, </b>) of a text, sorted.
QStringList markers(const QString& text)
{
    // Matches %n, %1 to %99 and %L1-style placeholders, plus opening or closing tags that start
    // with a letter, attributes included. For example, "<b>%1</b> files" gives ["%1", "</b>",
    // "<b>"]. Sorting lets a translation reorder the markers, while a duplicated marker must
    // appear just as often.
    static const QRegularExpression marker(QStringLiteral("%(?:n|L?\\d+)|</?[a-zA-Z][^>]*>"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void upToDate();
    void finished_data();
    void finished();

private:
    // Holds the updated copies shared by all tests. It is deleted with the test object unless
    // upToDate turns off its auto-removal.
    QTemporaryDir m_updated;
};

void TestLanguages::initTestCase()
{
    QVERIFY(m_updated.isValid());
    // The count of 39 equals the rows of finished_data (38 languages plus English), so adding or
    // removing a catalogue means changing both.
    const QStringList catalogues = QDir(catalogueDir).entryList({ QStringLiteral("KelvanePlugin_*.ts") }, QDir::Files, QDir::Name);
    QCOMPARE(catalogues.size(), 39);
    for (const QString& name : catalogues)
        QVERIFY(QFile::copy(catalogueDir + QLatin1Char('/') + name, m_updated.filePath(name)));

    // Runs cmake in script mode with the lupdate path, the source folder and the temporary folder
    // as definitions. The update script therefore rewrites the copies, never the committed files.
    // Its output goes straight to the test log.
    QProcess update;
    update.setProcessChannelMode(QProcess::ForwardedChannels);
    update.start(QStringLiteral(KELVANE_CMAKE),
                 { QStringLiteral("-DLUPDATE=" KELVANE_LUPDATE), QStringLiteral("-DSOURCE_DIR=") + sourceDir,
                   QStringLiteral("-DCATALOGUE_DIR=") + m_updated.path(), QStringLiteral("-P"),
                   QStringLiteral(KELVANE_UPDATE_CATALOGUES) });
    // Allows two minutes. On a timeout or a failed start, errorString says which happened.
    QVERIFY2(update.waitForFinished(120000), qPrintable(update.errorString()));
    // The run must both exit normally and return 0, so a crash fails here as well as an error
    // result.
    QCOMPARE(update.exitStatus(), QProcess::NormalExit);
    QCOMPARE(update.exitCode(), 0);
}

// Compares the files byte for byte, so any difference counts as behind, even one of layout only.
void TestLanguages::upToDate()
{
    // A text added to or gone from the sources changes the updated copy.
    const QStringList catalogues = QDir(catalogueDir).entryList({ QStringLiteral("KelvanePlugin_*.ts") }, QDir::Files, QDir::Name);
    QStringList behind;
    for (const QString& name : catalogues) {
        QFile committed(catalogueDir + QLatin1Char('/') + name);
        QFile updated(m_updated.filePath(name));
        QVERIFY(committed.open(QIODevice::ReadOnly) && updated.open(QIODevice::ReadOnly));
        if (committed.readAll() != updated.readAll())
            behind << name;
    }
    if (!behind.isEmpty()) {
        // Keeps the temporary folder after the run so the updated files named in the failure
        // message can still be copied in.
        m_updated.setAutoRemove(false);
        QFAIL(qPrintable(QStringLiteral("behind the sources' texts (run `make translations`; the updated files are in %1): %2")
                             .arg(m_updated.path(), behind.join(QLatin1Char(' ')))));
    }
}

// locale selects the file KelvanePlugin_<locale>.ts. pluralForms is how many numerusform entries
// each plural message must hold in that language.
void TestLanguages::finished_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("pluralForms");
    // Plural forms as Qt's translation tools count them for each language.
    QTest::newRow("Arabic") << QStringLiteral("ar") << 6;
    QTest::newRow("Bulgarian") << QStringLiteral("bg") << 2;
    QTest::newRow("Bosnian") << QStringLiteral("bs") << 3;
    QTest::newRow("Catalan") << QStringLiteral("ca") << 2;
    QTest::newRow("Czech") << QStringLiteral("cs") << 3;
    QTest::newRow("Danish") << QStringLiteral("da") << 2;
    QTest::newRow("German") << QStringLiteral("de") << 2;
    QTest::newRow("Spanish") << QStringLiteral("es") << 2;
    QTest::newRow("Estonian") << QStringLiteral("et") << 2;
    QTest::newRow("Finnish") << QStringLiteral("fi") << 2;
    QTest::newRow("French") << QStringLiteral("fr") << 2;
    QTest::newRow("Hebrew") << QStringLiteral("he") << 2;
    QTest::newRow("Croatian") << QStringLiteral("hr") << 3;
    QTest::newRow("Hungarian") << QStringLiteral("hu") << 1;
    QTest::newRow("Indonesian") << QStringLiteral("id") << 1;
    QTest::newRow("Italian") << QStringLiteral("it") << 2;
    QTest::newRow("Japanese") << QStringLiteral("ja") << 1;
    QTest::newRow("Korean") << QStringLiteral("ko") << 1;
    QTest::newRow("Lithuanian") << QStringLiteral("lt") << 3;
    QTest::newRow("Latvian") << QStringLiteral("lv") << 3;
    QTest::newRow("Norwegian Bokmal") << QStringLiteral("nb_NO") << 2;
    QTest::newRow("Dutch") << QStringLiteral("nl") << 2;
    QTest::newRow("Polish") << QStringLiteral("pl") << 3;
    QTest::newRow("Brazilian Portuguese") << QStringLiteral("pt_BR") << 2;
    QTest::newRow("European Portuguese") << QStringLiteral("pt_PT") << 2;
    QTest::newRow("Romanian") << QStringLiteral("ro") << 3;
    QTest::newRow("Russian") << QStringLiteral("ru") << 3;
    QTest::newRow("Slovak") << QStringLiteral("sk") << 3;
    QTest::newRow("Slovenian") << QStringLiteral("sl") << 4;
    QTest::newRow("Serbian") << QStringLiteral("sr") << 3;
    QTest::newRow("Swedish") << QStringLiteral("sv") << 2;
    QTest::newRow("Thai") << QStringLiteral("th") << 1;
    QTest::newRow("Turkish") << QStringLiteral("tr") << 1;
    QTest::newRow("Ukrainian") << QStringLiteral("uk") << 3;
    QTest::newRow("Vietnamese") << QStringLiteral("vi") << 1;
    QTest::newRow("Simplified Chinese") << QStringLiteral("zh_CN") << 1;
    QTest::newRow("Traditional Chinese, Hong Kong") << QStringLiteral("zh_HK") << 1;
    QTest::newRow("Traditional Chinese, Taiwan") << QStringLiteral("zh_TW") << 1;
    // English: the singular and plural forms of the texts with a count.
    QTest::newRow("English") << QStringLiteral("en") << 2;
}

// Gathers every fault of the catalogue before failing, so one run reports them all.
void TestLanguages::finished()
{
    QFETCH(QString, locale);
    QFETCH(int, pluralForms);

    // The updated copy: it holds every text the sources have now.
    QString error;
    const QVector<Message> messages = readCatalogue(m_updated.filePath(QStringLiteral("KelvanePlugin_%1.ts").arg(locale)), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());

    QStringList faults;
    for (const Message& message : messages) {
        const QString where = message.context + QStringLiteral(" \"") + message.source + QLatin1Char('"');
        // Any non-empty type (unfinished, vanished, obsolete) is reported as a fault, and the
        // other checks are skipped for that message.
        if (!message.type.isEmpty()) {
            faults << where + QStringLiteral(": ") + message.type;
            continue;
        }
        // For example, in Polish a plural message needs 3 forms and any other message needs 1. A
        // plural message with 2 forms is reported as ": 2 forms".
        if (message.forms.size() != (message.numerus ? pluralForms : 1)) {
            faults << where + QStringLiteral(": %1 forms").arg(message.forms.size());
            continue;
        }
        for (const QString& form : message.forms) {
            // A form of only whitespace counts as empty. Otherwise its sorted markers must equal
            // those of the English source exactly.
            if (form.trimmed().isEmpty())
                faults << where + QStringLiteral(": empty");
            else if (markers(form) != markers(message.source))
                faults << where + QStringLiteral(": \"") + form + QStringLiteral("\" has other placeholders or tags");
        }
    }
    // Lists every fault, one per line, in the failure message.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
