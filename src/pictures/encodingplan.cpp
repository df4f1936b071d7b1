#include "pictures/encodingplan_p.h"

#include "pictures/pngencoder_p.h"

#include <QRunnable>
#include <QSet>
#include <QThread>
#include <QThreadPool>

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
        m_plan.append(Entry{ fullKey(request, compression, picture.key), picture.draw, compression });
}

void EncodingPlan::begin(int request, PngCompression compression)
{
    m_request = request;
    m_compression = compression;
}

void EncodingPlan::start(const QString& key, QImage picture, PngCompression compression)
{
    auto promise = std::make_shared<std::promise<QByteArray>>();
    Pending pending;
    pending.drawn = true;
    pending.size = picture.size();
    pending.png = promise->get_future().share();
    m_pending.insert(key, pending);
    // The worker owns the picture: the encoder frees it once it is filtered.
    encodingPool().start(QRunnable::create([promise, picture = std::move(picture), compression]() mutable {
        promise->set_value(PngEncoding::encodeOwned(std::move(picture), compression));
    }));
}

void EncodingPlan::drawAhead()
{
    // With the picture being taken already with a worker, one picture ahead
    // per other worker keeps them all busy; more would only pile large
    // pictures up in memory.
    const int ahead = qMax(1, encodingPool().maxThreadCount() - 1);
    QSet<QString> seen;
    for (int i = m_position; i < m_plan.size() && seen.size() < ahead; ++i) {
        const Entry& entry = m_plan.at(i);
        if (seen.contains(entry.key))
            continue;
        seen.insert(entry.key);
        if (m_pending.contains(entry.key))
            continue;
        QImage picture = entry.draw();
        if (picture.isNull()) {
            // The request draws it again when it comes to it, and says why.
            m_pending.insert(entry.key, Pending());
            continue;
        }
        start(entry.key, std::move(picture), entry.compression);
    }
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
            drawAhead();
            return EncodedPicture();
        }
        start(full, std::move(picture), m_compression);
    }
    const Pending pending = m_pending.value(full);
    drawAhead();

    EncodedPicture result;
    result.drawn = true;
    result.png = pending.png.get();
    result.size = pending.size;
    if (laterUses(full) == 0)
        m_pending.remove(full);
    return result;
}
