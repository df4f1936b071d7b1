#ifndef SHAREDSEGMENT_P_H
#define SHAREDSEGMENT_P_H

#include "kelvane_export.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

/// The bytes of a shared data segment, in native byte order: a 32-bit
/// change counter that every write increments (wrapping; 0 in a new
/// segment), a 32-bit text length, then that many bytes of UTF-8 text.
/// Works on any buffer; the caller holds the segment's lock. Reading takes
/// nothing on trust: a header whose length does not fit gives no text.
class KELVANE_INTERNAL_EXPORT SharedSegment
{
public:
    SharedSegment() = delete;

    /// Bytes before the text.
    static constexpr int headerSize = 8;

    /// What a segment holds.
    struct Contents
    {
        bool valid = false;  ///< a whole header, and a length within the room after it
        quint32 counter = 0; ///< the change counter; 0 without a whole header
        qint32 length = 0;   ///< the length in the header, valid or not
        QString text;        ///< the text, when valid
    };

    /// Reads the \a size bytes at \a bytes.
    static Contents read(const char* bytes, qint64 size);
    /// The change counter of the \a size bytes at \a bytes; 0 without a whole header.
    static quint32 counter(const char* bytes, qint64 size);
    /// Stores \a text, which must fit the room after the header, and
    /// increments the counter; returns the new counter.
    static quint32 write(char* bytes, qint64 size, const QByteArray& text);

    /// The object in a segment's \a text, as every reader gets it: an empty
    /// map for text that is not a JSON object. Text that names a member of
    /// one object twice, or holds a zero byte, is not parsed at all (an empty
    /// map, and \a refused set): Qt's JSON reader keeps one of two members of
    /// the same name and loses the memory of the other, and takes a zero byte
    /// for the end of a name.
    static QVariantMap objectOf(const QString& text, bool* refused = nullptr);
};

#endif
