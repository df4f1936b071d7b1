#ifndef UTF8STREAMDECODER_P_H
#define UTF8STREAMDECODER_P_H

#include <QByteArray>
#include <QString>

// Decodes UTF-8 that arrives in arbitrary chunks. A character whose bytes are
// split between two chunks is held back until it is complete, so it arrives
// whole instead of as replacement characters. Zero bytes are ordinary
// characters: nothing after them is dropped.
class Utf8StreamDecoder
{
public:
    QString decode(const QByteArray& chunk);
    // What is still held back at the end of the stream (an incomplete
    // character decodes to replacement characters); resets the decoder.
    QString finish();

private:
    QByteArray m_held;
};

#endif
