/*
 * Reads and writes the bytes of a shared segment: an 8-byte header, copied through Header so
 * alignment never matters, followed by UTF-8 text. read() gives the text only when the stored
 * length fits the room after the header. write() continues the stored counter and returns the new
 * value. objectOf() screens the text for zero bytes and repeated member names before
 * JsonUtility::toVariantMap() parses it.
 */
#include "utility/sharedsegment_p.h"

#include "utility/jsonutility.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QVector>

#include <cstring>

namespace {

struct Header
{
    quint32 counter;
    qint32 length;
};
static_assert(sizeof(Header) == SharedSegment::headerSize, "the header is two 32-bit numbers");

// Copied out rather than cast: the bytes need not be aligned.
bool readHeader(const char* bytes, qint64 size, Header& header)
{
    if (size < SharedSegment::headerSize)
        return false;
    std::memcpy(&header, bytes, sizeof header);
    return true;
}

// Whether an object in \a json names a member twice. Follows only strings
// and nesting, without recursion; what else is wrong is the parser's to find.
bool repeatsMemberName(const QByteArray& json)
{
    struct Level
    {
        bool isObject;
        bool expectsName;
        QSet<QString> names;
    };
    QVector<Level> levels;
    const int size = json.size();
    for (int i = 0; i < size; ++i) {
        const char c = json.at(i);
        if (c == '{' || c == '[') {
            // A '{' opens an object whose first string is a name; a '[' opens a level that never
            // expects names.
            levels.append({ c == '{', c == '{', {} });
        } else if (c == '}' || c == ']') {
            if (!levels.isEmpty())
                levels.removeLast();
        } else if (c == ',') {
            // Only a comma inside an object makes the next string a name; the string after a
            // name's colon is a value, because expectsName was cleared when the name was read.
            if (!levels.isEmpty() && levels.last().isObject)
                levels.last().expectsName = true;
        } else if (c == '"') {
            const int start = i;
            bool escaped = false;
            for (++i; i < size && json.at(i) != '"'; ++i) {
                if (json.at(i) == '\\') {
                    // Skipping the byte after a backslash keeps an escaped quote, as in "a\"b",
                    // from ending the string early.
                    escaped = true;
                    ++i;
                }
            }
            if (i >= size)
                return false; // unterminated
            if (levels.isEmpty() || !levels.last().expectsName)
                continue;
            Level& level = levels.last();
            level.expectsName = false;
            // A name with escapes is compared as the reader decodes it ("\u0061" is "a").
            const QByteArray quoted = json.mid(start, i - start + 1);
            const QString name = escaped ? QJsonDocument::fromJson('[' + quoted + ']').array().at(0).toString()
                                         : QString::fromUtf8(quoted.constData() + 1, quoted.size() - 2);
            if (level.names.contains(name))
                return true;
            level.names.insert(name);
        }
    }
    return false;
}

} // namespace

SharedSegment::Contents SharedSegment::read(const char* bytes, qint64 size)
{
    Contents contents;
    Header header{};
    if (!readHeader(bytes, size, header))
        return contents;
    contents.counter = header.counter;
    contents.length = header.length;
    // Written by something else, or damaged: never read past the bytes.
    if (header.length < 0 || header.length > size - headerSize)
        return contents;
    contents.valid = true;
    contents.text = QString::fromUtf8(bytes + headerSize, header.length);
    return contents;
}

quint32 SharedSegment::counter(const char* bytes, qint64 size)
{
    Header header{};
    return readHeader(bytes, size, header) ? header.counter : 0;
}

quint32 SharedSegment::write(char* bytes, qint64 size, const QByteArray& text)
{
    Q_ASSERT(text.size() <= size - headerSize);
    Header header{};
    // Any missing header reads as zeros, so the counter then starts at 1; after 0xFFFFFFFF it
    // wraps to 0.
    readHeader(bytes, size, header);
    ++header.counter;
    header.length = text.size();
    std::memcpy(bytes + headerSize, text.constData(), size_t(text.size()));
    std::memcpy(bytes, &header, sizeof header);
    return header.counter;
}

QVariantMap SharedSegment::objectOf(const QString& text, bool* refused)
{
    const QByteArray json = text.toUtf8();
    // Either check alone is enough to refuse the text, and a zero byte is tested first because
    // that test is cheaper.
    const bool refuse = json.contains('\0') || repeatsMemberName(json);
    if (refused)
        *refused = refuse;
    return refuse ? QVariantMap() : JsonUtility::toVariantMap(text);
}
