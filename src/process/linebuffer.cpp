#include "process/linebuffer_p.h"

QString LineBuffer::append(const QString& text, bool mayHoldLineEnd)
{
    int lastLineEnd = -1;
    for (int i = mayHoldLineEnd ? text.size() - 1 : -1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lastLineEnd = i;
            break;
        }
    }

    if (lastLineEnd < 0) {
        m_pending += text;
        return QString();
    }

    // The held text grows in place and is handed over, not copied: a line of
    // many megabytes would otherwise be copied once more when it ends.
    QString lines;
    if (m_pending.isEmpty()) {
        lines = text.left(lastLineEnd + 1);
    } else {
        m_pending += QStringView(text).left(lastLineEnd + 1);
        lines.swap(m_pending);
    }
    m_pending = text.mid(lastLineEnd + 1);
    return lines;
}

QString LineBuffer::take()
{
    QString text;
    text.swap(m_pending);
    return text;
}
