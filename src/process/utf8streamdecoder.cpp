#include "process/utf8streamdecoder_p.h"

namespace {

// Length of the sequence a lead byte announces; 1 for bytes that cannot start
// a multi-byte sequence (they decode on their own, as ASCII or as errors).
int sequenceLength(unsigned char byte)
{
    if (byte >= 0xF0 && byte <= 0xF4)
        return 4;
    if (byte >= 0xE0 && byte <= 0xEF)
        return 3;
    if (byte >= 0xC2 && byte <= 0xDF)
        return 2;
    return 1;
}

// Number of bytes at the end of \a data that begin a sequence which is not yet complete.
int incompleteTail(const QByteArray& data)
{
    const int size = data.size();
    // A sequence is at most 4 bytes, so its lead byte is among the last 3.
    for (int back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(data.at(size - back));
        if ((byte & 0xC0) == 0x80)
            continue; // continuation byte: keep looking for the lead byte
        return sequenceLength(byte) > back ? back : 0;
    }
    return 0;
}

} // namespace

QString Utf8StreamDecoder::decode(const QByteArray& chunk)
{
    QByteArray data = m_held.isEmpty() ? chunk : m_held + chunk;
    const int tail = incompleteTail(data);
    m_held = data.right(tail);
    data.chop(tail);
    return QString::fromUtf8(data.constData(), data.size());
}

QString Utf8StreamDecoder::finish()
{
    const QString rest = QString::fromUtf8(m_held.constData(), m_held.size());
    m_held.clear();
    return rest;
}
