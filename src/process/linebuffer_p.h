#ifndef LINEBUFFER_P_H
#define LINEBUFFER_P_H

#include <QString>

// Holds output text until its lines are complete. A line ends with "\r\n",
// "\n" or a lone "\r". The held text never contains a line end, so each new
// chunk only needs to be searched by itself: the cost stays linear however
// long a line grows.
class LineBuffer
{
public:
    // Adds \a text and returns every complete line now available, with their
    // line ends, as one text; empty when no line was completed. With
    // \a mayHoldLineEnd false the caller vouches that \a text holds no line
    // end, and it is not searched.
    QString append(const QString& text, bool mayHoldLineEnd = true);
    // Returns what is held and empties the buffer.
    QString take();
    bool isEmpty() const { return m_pending.isEmpty(); }

private:
    QString m_pending;
};

#endif
