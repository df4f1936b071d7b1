#include "pictures/encodingplan_p.h"

#include "pictures/pngencoder_p.h"

#include <QRunnable>
#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <chrono>
#include <memory>

namespace {

QThreadPool& encodingPool()
{
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
        return true;
    }();
    Q_UNUSED(sized)
    return pool;
}

} // namespace

EncodingPlan::EncodingPlan() = default;

EncodingPlan::~EncodingPlan()
{
    // Workers hold only their own picture, but nothing of a run may still be
    // going once it is over.
    for (const Pending& pending : qAsConst(m_pending)) {
        if (pending.png.valid())
            pending.png.wait();
    }
}

QString EncodingPlan::fullKey(int request, PngCompression compression, const QString& key) const
{
    return QString::number(request) + QLatin1Char('/') + QString::number(int(compression)) + QLatin1Char('/') + key;
}

void EncodingPlan::append(int request, PngCompression compression, const QVector<PlannedPicture>& pictures)
{
    for (const PlannedPicture& picture : pictures)
        m_plan.append(Entry{ fullKey(request, compression, picture.key), picture.draw, compression, picture.size });
}

void EncodingPlan::begin(int request, PngCompression compression)
{
    m_request = request;
    m_compression = compression;
}

std::shared_future<QByteArray> EncodingPlan::start(QImage picture, PngCompression compression)
{
    auto promise = std::make_shared<std::promise<QByteArray>>();
    std::shared_future<QByteArray> png = promise->get_future().share();
    // The worker owns the picture: the encoder frees it once it is filtered.
    encodingPool().start(QRunnable::create([promise, picture = std::move(picture), compression]() mutable {
        promise->set_value(PngEncoding::encodeOwned(std::move(picture), compression));
    }));
    return png;
}

void EncodingPlan::start(const QString& key, QImage picture, PngCompression compression)
{
    Pending pending;
    pending.drawn = true;
    pending.size = picture.size();
    pending.png = start(std::move(picture), compression);
    m_pending.insert(key, pending);
}

namespace {

bool finished(const std::shared_future<QByteArray>& png)
{
    return !png.valid() || png.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Pictures still being encoded hold their pixels: so much of them may wait.
const qint64 pendingBytesLimit = 20ll * 1024 * 1024;

} // namespace

// One picture more for every worker, beside the one being waited for, keeps
// them all busy; a limit on the pixels pending keeps large pictures from
// piling up in memory. \a next is the size of the picture to draw.
bool EncodingPlan::roomAhead(const QSize& next) const
{
    int unfinished = 0;
    qint64 bytes = 0;
    const auto count = [&](const QSize& size, const std::shared_future<QByteArray>& png) {
        if (finished(png))
            return;
        ++unfinished;
        bytes += qint64(size.width()) * size.height() * 4;
    };
    for (const Pending& pending : m_pending)
        count(pending.size, pending.png);
    for (const auto& unlisted : m_unlisted)
        count(unlisted.first, unlisted.second);
    bytes += qint64(next.width()) * next.height() * 4;
    return unfinished <= encodingPool().maxThreadCount() && (unfinished <= 1 || bytes <= pendingBytesLimit);
}

// Draws the next planned picture not drawn yet and has it encoded; false
// when there is none, or no room.
bool EncodingPlan::drawOneAhead()
{
    for (int i = m_position; i < m_plan.size(); ++i) {
        const Entry& entry = m_plan.at(i);
        if (m_pending.contains(entry.key))
            continue;
        if (!roomAhead(entry.size))
            return false;
        QImage picture = entry.draw();
        if (picture.isNull()) {
            // The request draws it again when it comes to it, and says why.
            m_pending.insert(entry.key, Pending());
            return true;
        }
        start(entry.key, std::move(picture), entry.compression);
        return true;
    }
    return false;
}

QByteArray EncodingPlan::waitFor(const std::shared_future<QByteArray>& png)
{
    // The workers are kept fed as long as there is room, even when the
    // picture is ready: this thread is the only one that draws. Then a
    // moment's wait for room or for the picture.
    for (;;) {
        if (drawOneAhead())
            continue;
        if (finished(png))
            return png.get();
        png.wait_for(std::chrono::milliseconds(1));
    }
}

QByteArray EncodingPlan::encode(const QImage& picture, PngCompression compression)
{
    const std::shared_future<QByteArray> png = start(picture, compression);
    m_unlisted.append({ picture.size(), png });
    const QByteArray bytes = waitFor(png);
    for (int i = m_unlisted.size() - 1; i >= 0; --i) {
        if (finished(m_unlisted.at(i).second))
            m_unlisted.removeAt(i);
    }
    return bytes;
}

namespace {

thread_local EncodingPlan* activePlan = nullptr;

} // namespace

EncodingPlan::Use::Use(EncodingPlan& plan)
    : m_outer(activePlan)
{
    activePlan = &plan;
}

EncodingPlan::Use::~Use()
{
    activePlan = m_outer;
}

EncodingPlan* EncodingPlan::active()
{
    return activePlan;
}

int EncodingPlan::laterUses(const QString& key) const
{
    int uses = 0;
    for (int i = m_position; i < m_plan.size(); ++i) {
        if (m_plan.at(i).key == key)
            ++uses;
    }
    return uses;
}

EncodedPicture EncodingPlan::take(const QString& key, const std::function<QImage()>& draw)
{
    const QString full = fullKey(m_request, m_compression, key);
    for (int i = m_position; i < m_plan.size(); ++i) {
        if (m_plan.at(i).key == full) {
            m_position = i + 1;
            break;
        }
    }

    if (!m_pending.value(full).drawn) {
        QImage picture = draw();
        if (picture.isNull()) {
            m_pending.remove(full);
            return EncodedPicture();
        }
        start(full, std::move(picture), m_compression);
    }
    const Pending pending = m_pending.value(full);

    EncodedPicture result;
    result.drawn = true;
    result.png = waitFor(pending.png);
    result.size = pending.size;
    if (laterUses(full) == 0)
        m_pending.remove(full);
    return result;
}
