/*
 * Merges named elements into an Android value resource file and keeps the rest of its text as it
 * was. merged() streams the text with QXmlStreamReader and tracks character offsets to find the
 * end of the <resources> open tag, the start of its close tag and the span of each direct child
 * whose tag and name match a given element. It copies the text around those spans, trims trailing
 * whitespace, and appends the new elements before the close tag. write() reads the file, requires
 * UTF-8 text under a size limit, calls merged() and writes the result through
 * AssetWriter::writeFile.
 */
#include "launch/androidresources_p.h"

#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Placed before the first line of each added element, which puts it one level inside <resources>.
const char indent[] = "    ";
// Resource files are small; anything far larger is no file of ours to rewrite.
const qint64 largestResourceFile = 16 * 1024 * 1024;

// Half-open character range of the file text: start is included, end is not.
struct Range
{
    int start;
    int end;
};

// Widens \a range to whole lines when the element stands on lines of its
// own, so that removing it leaves no blank line behind.
Range wholeLines(const QString& text, Range range)
{
    // Steps back over spaces and tabs; if something other than a newline or the start of the text
    // comes before them, the element shares its line and the range stays as it was.
    int start = range.start;
    while (start > 0 && (text.at(start - 1) == QLatin1Char(' ') || text.at(start - 1) == QLatin1Char('\t')))
        --start;
    if (start > 0 && text.at(start - 1) != QLatin1Char('\n'))
        return range;
    int end = range.end;
    while (end < text.size() && (text.at(end) == QLatin1Char(' ') || text.at(end) == QLatin1Char('\t')))
        ++end;
    if (end < text.size() && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
        return range;
    // Takes one line ending, "\r\n" or "\n". Example: for "\n  <color/>\n", start goes back over
    // the two spaces and end passes the final "\n", so the whole line goes.
    if (end < text.size() && text.at(end) == QLatin1Char('\r'))
        ++end;
    if (end < text.size() && text.at(end) == QLatin1Char('\n'))
        ++end;
    return Range{ start, end };
}

QString indented(const QVector<AndroidResources::Element>& elements)
{
    QString lines;
    for (const AndroidResources::Element& element : elements) {
        // An element with empty xml is only removed, so it adds no line.
        if (!element.xml.isEmpty())
            lines += QLatin1String(indent) + element.xml + QLatin1Char('\n');
    }
    return lines;
}

// Where the tag whose token the reader read from \a offset on starts: the
// reader has taken its "<" with the text before it already.
int tagStart(const QString& text, int offset)
{
    // The reader's offset may already be on the "<"; otherwise the tag starts at the last "<"
    // before the offset.
    if (offset < text.size() && text.at(offset) == QLatin1Char('<'))
        return offset;
    return int(text.lastIndexOf(QLatin1Char('<'), offset - 1));
}

bool isOurs(const QVector<AndroidResources::Element>& elements, const QString& tag, const QString& name)
{
    // Tag and name must both match, so a color and a style with the same name are different
    // elements.
    return std::any_of(elements.cbegin(), elements.cend(), [&](const AndroidResources::Element& element) {
        return element.tag == tag && element.name == name;
    });
}

} // namespace

QString AndroidResources::merged(const QString& existing, const QVector<Element>& elements, QString* reason)
{
    // Empty or whitespace-only text becomes a new file holding just the given elements.
    if (existing.trimmed().isEmpty()) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n") + indented(elements)
               + QStringLiteral("</resources>\n");
    }

    QXmlStreamReader reader(existing);
    int depth = 0;
    int tokenStart = 0;
    int rootOpenEnd = -1;  // just after <resources ...>
    int rootCloseStart = -1;
    int rootCloseEnd = -1;
    bool rootSelfClosing = false;
    int childStart = -1;
    QString childTag;
    QString childName;
    QVector<Range> removed;
    while (!reader.atEnd()) {
        // The offset before each token, from which tagStart finds where that token's tag begins.
        tokenStart = int(reader.characterOffset());
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Depth 0 is the root and depth 1 its direct children; deeper elements are never matched,
        // so only direct children of <resources> are replaced.
        if (token == QXmlStreamReader::StartElement) {
            if (depth == 0) {
                if (reader.qualifiedName() != QLatin1String("resources")) {
                    *reason = QStringLiteral("its root element is <%1>, not <resources>").arg(reader.qualifiedName());
                    return QString();
                }
                rootOpenEnd = int(reader.characterOffset());
            } else if (depth == 1) {
                // The child's range is opened here and closed at its end element, once its whole
                // text is known.
                childStart = tagStart(existing, tokenStart);
                childTag = reader.name().toString();
                childName = reader.attributes().value(QLatin1String("name")).toString();
            }
            ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (depth == 0) {
                rootCloseEnd = int(reader.characterOffset());
                // <resources/> ends where it starts.
                rootSelfClosing = rootCloseEnd == tokenStart;
                rootCloseStart = rootSelfClosing ? rootCloseEnd : tagStart(existing, tokenStart);
            } else if (depth == 1 && isOurs(elements, childTag, childName)) {
                // Ranges are added in document order, which the copy loop below depends on.
                removed << wholeLines(existing, Range{ childStart, int(reader.characterOffset()) });
            }
        }
    }
    if (reader.hasError()) {
        *reason = QStringLiteral("it is not well-formed XML (line %1: %2)")
                      .arg(reader.lineNumber())
                      .arg(reader.errorString());
        return QString();
    }
    if (rootOpenEnd < 0) {
        *reason = QStringLiteral("it has no <resources> element");
        return QString();
    }

    // head runs through the open tag and tail from just after the close.
    QString head = existing.left(rootOpenEnd);
    QString tail = existing.mid(rootCloseEnd);
    QString body;
    if (rootSelfClosing) {
        // <resources/>: opened and closed in one tag.
        head.chop(2);
        while (head.endsWith(QLatin1Char(' ')))
            head.chop(1);
        head += QLatin1Char('>');
    } else {
        // Copies the text between removed ranges and skips each range itself.
        int from = rootOpenEnd;
        for (const Range& range : qAsConst(removed)) {
            body += existing.midRef(from, range.start - from);
            from = range.end;
        }
        body += existing.midRef(from, rootCloseStart - from);
        // The tail restarts at the close tag, so it begins with "</resources>".
        tail = existing.mid(rootCloseStart);
    }
    // Trailing whitespace is cut so the new elements always follow exactly one newline; this is
    // what makes merging the same elements twice give the same text.
    while (!body.isEmpty() && body.at(body.size() - 1).isSpace())
        body.chop(1);
    if (tail.startsWith(QLatin1String("</")))
        return head + body + QLatin1Char('\n') + indented(elements) + tail;
    return head + body + QLatin1Char('\n') + indented(elements) + QStringLiteral("</resources>") + tail;
}

bool AndroidResources::write(const QString& path, const QVector<Element>& elements, AssetReport& report,
                             AssetOperation operation)
{
    QString existing;
    const QFileInfo info(path);
    if (info.exists()) {
        QFile file(path);
        // A directory, a file over 16 MiB, or a file that cannot be opened counts as unreadable.
        if (!info.isFile() || info.size() > largestResourceFile || !file.open(QIODevice::ReadOnly)) {
            AssetLog::critical(report, operation, path, "Error reading", path);
            return false;
        }
        const QByteArray bytes = file.readAll();
        QTextCodec::ConverterState state;
        existing = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
        // ConverterState counts invalid bytes and an incomplete sequence at the end; either one
        // rejects the file.
        if (state.invalidChars > 0 || state.remainingChars > 0) {
            AssetLog::critical(report, operation, path, "Not a resource file, left as it is:", path,
                               "it is not UTF-8 text");
            return false;
        }
    }

    QString reason;
    const QString text = merged(existing, elements, &reason);
    // merged() signals failure with a null string; an empty result is never produced.
    if (text.isNull()) {
        AssetLog::critical(report, operation, path, "Not a resource file, left as it is:", path, qPrintable(reason));
        return false;
    }

    WrittenFile written;
    written.format = QStringLiteral("xml");
    if (AssetWriter::writeFile(path, text.toUtf8(), written, report) != AssetWriter::Result::Written) {
        AssetLog::critical(report, operation, path, "Error saving", path);
        return false;
    }
    return true;
}
