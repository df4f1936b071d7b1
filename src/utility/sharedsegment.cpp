#include "utility/sharedsegment_p.h"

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
    readHeader(bytes, size, header);
    ++header.counter;
    header.length = text.size();
    std::memcpy(bytes + headerSize, text.constData(), size_t(text.size()));
    std::memcpy(bytes, &header, sizeof header);
    return header.counter;
}
