// The two pieces that turn arriving output into signal texts: the line
// splitter of buffered mode and the chunk-wise UTF-8 decoder.

#include "process/linebuffer_p.h"
#include "process/utf8streamdecoder_p.h"

#include <QRegExp>
#include <QtTest>

namespace {

// The reference splitter: after each chunk, everything up to the last line
// end ("\r\n", "\n" or a lone "\r") is one text, the rest stays pending.
QStringList referenceSplit(const QStringList& chunks, QString* rest)
{
    // `.` in QRegExp also matches line breaks, so the greedy `(.*…)` takes everything up to the
    // last line end; for example, "x\ny\nz" gives the text "x\ny\n" and leaves "z".
    const QRegExp splitter(QStringLiteral("^(.*(?:\r?\n|\r))([\\s\\S]*)"), Qt::CaseSensitive, QRegExp::RegExp);
    QStringList texts;
    QString pending;
    for (const QString& chunk : chunks) {
        pending += chunk;
        QRegExp rx = splitter;
        // CaretAtZero anchors `^` at the string's start; since the first match consumes up to the
        // last line end, each chunk adds at most one text.
        while (rx.indexIn(pending, 0, QRegExp::CaretAtZero) == 0) {
            texts << rx.cap(1);
            pending = rx.cap(2);
        }
    }
    *rest = pending;
    return texts;
}

QStringList lineBufferSplit(const QStringList& chunks, QString* rest)
{
    LineBuffer buffer;
    QStringList texts;
    for (const QString& chunk : chunks) {
        // Returns the lines completed so far, or an empty string when there are none; empty
        // results are dropped, as the reference never yields them.
        const QString lines = buffer.append(chunk);
        if (!lines.isEmpty())
            texts << lines;
    }
    *rest = buffer.take();
    // After `take()` the buffer must be empty; the marker text makes the comparison fail if it is
    // not.
    if (!buffer.isEmpty())
        texts << QStringLiteral("<take() left text behind>");
    return texts;
}

// The texts with their line ends made visible, for failure messages.
QString shown(const QStringList& texts)
{
    QString joined = QLatin1Char('"') + texts.join(QStringLiteral("\", \"")) + QLatin1Char('"');
    return joined.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

QString decodeInChunks(const QList<QByteArray>& chunks)
{
    Utf8StreamDecoder decoder;
    QString text;
    for (const QByteArray& chunk : chunks)
        text += decoder.decode(chunk);
    // `finish()` returns whatever the decoder still holds after the last chunk, such as an
    // incomplete trailing sequence.
    return text + decoder.finish();
}

} // namespace

class TestOutputSplitting : public QObject
{
    Q_OBJECT

private slots:
    void lineBufferMatchesSplitter_data();
    void lineBufferMatchesSplitter();
    void lineBufferMatchesSplitterOnEveryShortInput();
    void decoderJoinsSplitCharacters_data();
    void decoderJoinsSplitCharacters();
    void decoderKeepsBrokenInput_data();
    void decoderKeepsBrokenInput();
};

void TestOutputSplitting::lineBufferMatchesSplitter_data()
{
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("rest");

    QTest::newRow("line completed by the next chunk")
        << QStringList{ "a\nb", "c\r\nd" } << QStringList{ "a\n", "bc\r\n" } << QStringLiteral("d");
    QTest::newRow("several lines, one text") << QStringList{ "x\ny\nz" } << QStringList{ "x\ny\n" } << QStringLiteral("z");
    QTest::newRow("no line end") << QStringList{ "abc", "def" } << QStringList() << QStringLiteral("abcdef");
    QTest::newRow("lone carriage return, then line feed")
        << QStringList{ "a\r", "\nb" } << QStringList{ "a\r", "\n" } << QStringLiteral("b");
    QTest::newRow("carriage returns as line ends") << QStringList{ "1\r2\r3" } << QStringList{ "1\r2\r" } << QStringLiteral("3");
    QTest::newRow("line feed, carriage return") << QStringList{ "a\n\rb" } << QStringList{ "a\n\r" } << QStringLiteral("b");
    // An empty chunk between others must neither produce a text nor disturb pending input.
    QTest::newRow("empty chunk") << QStringList{ "a", "", "\n" } << QStringList{ "a\n" } << QString();
    QTest::newRow("zero character is ordinary text")
        << QStringList{ QStringLiteral("a") + QChar(0) + QStringLiteral("b\nc") }
        << QStringList{ QStringLiteral("a") + QChar(0) + QStringLiteral("b\n") } << QStringLiteral("c");
}

void TestOutputSplitting::lineBufferMatchesSplitter()
{
    QFETCH(QStringList, chunks);
    QFETCH(QStringList, texts);
    QFETCH(QString, rest);

    QString referenceRest;
    QCOMPARE(referenceSplit(chunks, &referenceRest), texts);
    QCOMPARE(referenceRest, rest);

    QString actualRest;
    QCOMPARE(lineBufferSplit(chunks, &actualRest), texts);
    QCOMPARE(actualRest, rest);
}

// Every text of up to six characters from "a", "\r", "\n", cut into chunks in
// every possible way, splits as the reference does.
void TestOutputSplitting::lineBufferMatchesSplitterOnEveryShortInput()
{
    const QString alphabet = QStringLiteral("a\r\n");
    for (int length = 1; length <= 6; ++length) {
        // Counts the texts of this length, 3^length; for length 6 that is 729.
        int combinations = 1;
        for (int i = 0; i < length; ++i)
            combinations *= alphabet.size();
        for (int code = 0; code < combinations; ++code) {
            QString text;
            // Reads `code` as base-3 digits, least significant first; for example, with length 2,
            // code 5 gives digits 2 and 1, so the text is "\n\r".
            for (int i = 0, rest = code; i < length; ++i, rest /= alphabet.size())
                text += alphabet.at(rest % alphabet.size());
            // Bit at-1 of `cuts` says whether to cut before position `at`, so there are
            // 2^(length-1) chunkings; for length 3, cuts = 2 gives the chunks text.mid(0,2) and
            // text.mid(2,1).
            for (int cuts = 0; cuts < (1 << (length - 1)); ++cuts) {
                QStringList chunks;
                int from = 0;
                for (int at = 1; at <= length; ++at) {
                    // The end of the text always closes the last chunk, so the chunks cover the
                    // whole text and none is empty.
                    if (at == length || (cuts & (1 << (at - 1)))) {
                        chunks << text.mid(from, at - from);
                        from = at;
                    }
                }
                QString expectedRest;
                QString actualRest;
                const QStringList expected = referenceSplit(chunks, &expectedRest);
                const QStringList actual = lineBufferSplit(chunks, &actualRest);
                if (actual != expected || actualRest != expectedRest) {
                    QFAIL(qPrintable(QStringLiteral("chunks %1: got %2 + %3, expected %4 + %5")
                                         .arg(shown(chunks), shown(actual), shown({ actualRest }),
                                              shown(expected), shown({ expectedRest }))));
                }
            }
        }
    }
}

void TestOutputSplitting::decoderJoinsSplitCharacters_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("two-byte") << QByteArray("a\xC3\xA9z");
    QTest::newRow("three-byte") << QByteArray("\xE2\x82\xAC!");
    QTest::newRow("four-byte") << QByteArray("x\xF0\x9F\x98\x80y");
    // The explicit size keeps the bytes after the embedded zeros, which the `const char*`
    // constructor alone would stop at.
    QTest::newRow("mixed with zero byte") << QByteArray("\xC3\xA9\0\xE2\x82\xAC\xF0\x9F\x98\x80\0q", 13);
}

// Cut anywhere, the text comes out as the whole would decode: no replacement
// characters for split sequences, nothing lost after a zero byte.
void TestOutputSplitting::decoderJoinsSplitCharacters()
{
    QFETCH(QByteArray, bytes);
    const QString whole = QString::fromUtf8(bytes.constData(), bytes.size());
    // Ensures the sample itself is valid UTF-8, so any replacement character could only come from
    // chunked decoding.
    QVERIFY(!whole.contains(QChar::ReplacementCharacter));

    // Every split point is tried, including an empty first or second chunk.
    for (int at = 0; at <= bytes.size(); ++at)
        QCOMPARE(decodeInChunks({ bytes.left(at), bytes.mid(at) }), whole);

    QList<QByteArray> single;
    // One byte per chunk spreads each multi-byte character across several `decode` calls.
    for (char byte : bytes)
        single << QByteArray(1, byte);
    QCOMPARE(decodeInChunks(single), whole);
}

void TestOutputSplitting::decoderKeepsBrokenInput_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");

    // The trailing incomplete sequence is only released by `finish()`, so this row exercises that
    // path.
    QTest::newRow("truncated at the end") << QList<QByteArray>{ "ok", "\xE2\x82" };
    QTest::newRow("lead byte followed by plain text") << QList<QByteArray>{ "\xC3", "A" };
    QTest::newRow("stray continuation bytes") << QList<QByteArray>{ "\x80", "\xBF" "b" };
}

// Invalid input still shows up (as replacement characters), as when decoded whole.
void TestOutputSplitting::decoderKeepsBrokenInput()
{
    QFETCH(QList<QByteArray>, chunks);
    // Concatenates the chunks without a separator, giving the byte stream as it would arrive
    // whole.
    const QByteArray bytes = chunks.join();
    const QString whole = QString::fromUtf8(bytes.constData(), bytes.size());
    QVERIFY(whole.contains(QChar::ReplacementCharacter));
    QCOMPARE(decodeInChunks(chunks), whole);
}

QTEST_GUILESS_MAIN(TestOutputSplitting)

#include "tst_outputsplitting.moc"
