#include "pictures/canvaspool_p.h"

#include <QMutex>
#include <QPainter>
#include <QVector>

#include <cstdlib>
#include <limits>

namespace {

struct Buffer
{
    uchar* data = nullptr;
    qsizetype capacity = 0;
};

// Enough for the pipeline of a set: the main thread draws one canvas while
// the workers encode the ones before it.
constexpr int keptBuffers = 1;

QMutex poolMutex;
QVector<Buffer*>& idle()
{
    static QVector<Buffer*> buffers;
    return buffers;
}

void freeBuffer(Buffer* buffer)
{
    std::free(buffer->data);
    delete buffer;
}

// QImage's cleanup function: the canvas's last copy is gone.
void giveBack(void* info)
{
    auto* buffer = static_cast<Buffer*>(info);
    QMutexLocker locker(&poolMutex);
    idle().append(buffer);
    if (idle().size() > keptBuffers)
        freeBuffer(idle().takeFirst());
}

Buffer* takeBuffer(qsizetype bytes)
{
    {
        QMutexLocker locker(&poolMutex);
        QVector<Buffer*>& buffers = idle();
        int best = -1;
        for (int i = 0; i < buffers.size(); ++i) {
            if (buffers[i]->capacity >= bytes && (best < 0 || buffers[i]->capacity < buffers[best]->capacity))
                best = i;
        }
        if (best >= 0)
            return buffers.takeAt(best);
        // None fits: the ones kept are smaller, and would only add to the
        // memory the new one takes.
        for (Buffer* buffer : qAsConst(buffers))
            freeBuffer(buffer);
        buffers.clear();
    }
    auto* buffer = new Buffer;
    buffer->data = static_cast<uchar*>(std::malloc(size_t(bytes)));
    if (!buffer->data) {
        delete buffer;
        return nullptr;
    }
    buffer->capacity = bytes;
    return buffer;
}

} // namespace

QImage CanvasPool::filled(const QSize& size, const QColor& fill)
{
    if (size.isEmpty())
        return QImage();
    // Within what QImage takes: rows of 32-bit pixels, at most 2^31 bytes.
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    if (bytesPerLine > std::numeric_limits<int>::max() || bytesPerLine * size.height() > std::numeric_limits<int>::max())
        return QImage();
    Buffer* buffer = takeBuffer(bytesPerLine * size.height());
    if (!buffer)
        return QImage();

    const bool opaque = fill.isValid() && fill.alpha() == 255;
    QImage canvas(buffer->data, size.width(), size.height(), int(bytesPerLine),
                  opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied, giveBack, buffer);
    if (canvas.isNull()) {
        freeBuffer(buffer);
        return canvas;
    }
    // As a raster pixmap is filled: cleared first, so that a translucent
    // fill stays translucent; an opaque one covers everything.
    if (!opaque)
        canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.fillRect(QRect(QPoint(0, 0), size), fill);
    painter.end();
    return canvas;
}

int CanvasPool::idleCount()
{
    QMutexLocker locker(&poolMutex);
    return idle().size();
}
