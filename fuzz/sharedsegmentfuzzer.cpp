// A shared data segment as another process may have left it: any bytes,
// read as the header and text, then as the object a reader gets.
#include "utility/sharedsegment_p.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    const qint64 room = qint64(size) - SharedSegment::headerSize;
    const SharedSegment::Contents contents = SharedSegment::read(bytes, qint64(size));

    // Text only from within the bytes, and the counter as read alone.
    if (contents.valid && (contents.length < 0 || contents.length > room))
        __builtin_trap();
    if (SharedSegment::counter(bytes, qint64(size)) != contents.counter)
        __builtin_trap();
    if (!contents.valid)
        return 0;

    // What object() makes of the text.
    const QVariantMap object = SharedSegment::objectOf(contents.text);
    Q_UNUSED(object);

    // Writing the text back into a copy reads back the same, one change later.
    const QByteArray text = contents.text.toUtf8();
    if (text.size() > room)
        return 0; // damaged UTF-8 grows when replaced
    std::vector<char> copy(bytes, bytes + size);
    const quint32 counter = SharedSegment::write(copy.data(), qint64(size), text);
    const SharedSegment::Contents again = SharedSegment::read(copy.data(), qint64(size));
    if (counter != contents.counter + 1 || again.counter != counter || !again.valid || again.text != contents.text)
        __builtin_trap();
    return 0;
}
