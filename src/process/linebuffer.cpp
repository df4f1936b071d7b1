#include "linebuffer_p.h"

QString LineBuffer::append(const QString& text)
{
    int lastLineEnd = -1;
    for (int i = text.size() - 1; i >= 0; --i) {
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

    QString lines = m_pending;
    lines += QStringView(text).left(lastLineEnd + 1);
    m_pending = text.mid(lastLineEnd + 1);
    return lines;
}

QString LineBuffer::take()
{
    QString text;
    text.swap(m_pending);
    return text;
}
