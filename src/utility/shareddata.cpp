#include "utility/shareddata.h"

#include "utility/jsonutility.h"
#include "utility/sharedsegment_p.h"
#include "base/kelvanelogging.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

SharedData::SharedData(const QString& key, int size, int interval, QObject* parent)
    : QObject(parent)
    , m_sharedMemory(key)
    , m_interval(interval)
{
    bool attached = m_sharedMemory.attach(QSharedMemory::ReadWrite);
    bool created = !attached && m_sharedMemory.create(size, QSharedMemory::ReadWrite);
    // Two processes starting together: the other one created it in between.
    if (!attached && !created && m_sharedMemory.error() == QSharedMemory::AlreadyExists)
        attached = m_sharedMemory.attach(QSharedMemory::ReadWrite);

    // Anyone may create the segment of a key first; one that is not ours
    // alone would show our writes to others and theirs to us.
    const QString problem = (attached || created) ? segmentProblem() : QString();
    if (!problem.isEmpty()) {
        qCCritical(BUILDER_CORE).noquote()
            << Q_FUNC_INFO << QStringLiteral("Not using the segment of \"%1\": %2").arg(key, problem);
        m_sharedMemory.detach();
    } else if (attached) {
        qCDebug(BUILDER_CORE) << Q_FUNC_INFO << "Attached:" << key << m_sharedMemory.size() << m_sharedMemory.nativeKey();
    } else if (!created) {
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Unable to create:" << m_sharedMemory.errorString() << key
                                 << m_sharedMemory.size();
    } else {
        qCDebug(BUILDER_CORE) << Q_FUNC_INFO << "Created:" << key << m_sharedMemory.size() << m_sharedMemory.nativeKey();
        if (m_sharedMemory.lock()) {
            std::memset(m_sharedMemory.data(), 0, size_t(m_sharedMemory.size()));
            m_sharedMemory.unlock();
        }
    }

    if (m_interval > 0) {
        connect(&m_timer, &QTimer::timeout, this, &SharedData::onUpdateTimer);
        m_timer.setInterval(m_interval);
        m_timer.setSingleShot(false);
        m_timer.start();
    }
}

SharedData::~SharedData()
{
    m_timer.stop();
}

QString SharedData::segmentProblem() const
{
    // Qt keeps a System V segment under the key that ftok() makes of the
    // native key, a file it creates for the purpose.
    const key_t ipcKey = ::ftok(QFile::encodeName(m_sharedMemory.nativeKey()).constData(), 'Q');
    const int id = ipcKey == -1 ? -1 : ::shmget(ipcKey, 0, 0);
    shmid_ds status{};
    if (id == -1 || ::shmctl(id, IPC_STAT, &status) == -1)
        return QStringLiteral("its owner cannot be checked: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    // The creator counts as much as the owner: either may open the segment
    // and change its mode.
    if (status.shm_perm.uid != ::geteuid() || status.shm_perm.cuid != ::geteuid()) {
        return QStringLiteral("it belongs to another user (owner %1, creator %2)")
            .arg(status.shm_perm.uid)
            .arg(status.shm_perm.cuid);
    }
    if (status.shm_perm.mode & 077)
        return QStringLiteral("it is open to other users (mode 0%1)").arg(status.shm_perm.mode & 0777, 0, 8);
    return QString();
}

bool SharedData::hasSegment() const
{
    // A segment too small for the header is as good as none.
    return m_sharedMemory.isAttached() && m_sharedMemory.size() >= SharedSegment::headerSize;
}

int SharedData::capacity() const
{
    // The room is what the attached segment has, whoever created it and
    // with whatever size.
    return m_sharedMemory.size() - SharedSegment::headerSize;
}

QString SharedData::stringData()
{
    if (!hasSegment())
        return QString();
    if (!m_sharedMemory.lock()) {
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << m_sharedMemory.errorString();
        return QString();
    }

    const SharedSegment::Contents contents =
        SharedSegment::read(static_cast<const char*>(m_sharedMemory.constData()), m_sharedMemory.size());
    m_sharedMemory.unlock();
    if (!contents.valid) {
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Invalid data size:" << contents.length << "capacity:" << capacity();
        return QString();
    }
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << "dataSize:" << contents.length;
    return contents.text;
}

void SharedData::setStringData(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (!hasSegment() || bytes.size() > capacity()) {
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Object data too large" << bytes.size() << ">" << capacity();
        return;
    }
    if (!m_sharedMemory.lock()) {
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << m_sharedMemory.errorString();
        return;
    }

    m_timer.stop();
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << "size:" << bytes.size() << "string" << text.size() << text;
    // Recorded before unlocking, so our own poll never announces this write again.
    m_lastCounter = SharedSegment::write(static_cast<char*>(m_sharedMemory.data()), m_sharedMemory.size(), bytes);
    m_sharedMemory.unlock();

    emit dataChanged();
    if (m_interval > 0)
        m_timer.start();
}

QVariantMap SharedData::object()
{
    bool refused = false;
    const QVariantMap object = SharedSegment::objectOf(stringData(), &refused);
    if (refused)
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Invalid data: a member name repeats in one object";
    return object;
}

void SharedData::setObject(const QVariantMap& object)
{
    if (isStorable(object, Q_FUNC_INFO))
        setStringData(JsonUtility::toString(object));
}

void SharedData::setScriptObject(const QVariant& value)
{
    if (!isStorable(value, Q_FUNC_INFO))
        return;
    // The conversion the engine makes for a map property: a script array
    // becomes an empty map, anything else that is no object is refused.
    QVariant map = value;
    if (map.userType() != QMetaType::QVariantMap && !map.convert(QMetaType::QVariantMap)) {
        const char* type = value.isValid() ? value.typeName() : "undefined";
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Not an object:" << type;
        return;
    }
    setObject(map.toMap());
}

bool SharedData::isStorable(const QVariant& value, const char* function) const
{
    // Written out, nearly every value takes a byte of text or more: a
    // million is more than a segment of ordinary size holds. The limit keeps
    // a value that holds one member many times (small in memory, huge once
    // written) from being converted at all.
    const qint64 valueLimit = qMax<qint64>(capacity(), 1 << 20);
    const JsonUtility::Extent extent = JsonUtility::measure(value, JsonUtility::readableDepth, valueLimit);
    if (extent.tooDeep) {
        qCCritical(BUILDER_CORE) << function << "Object nested deeper than" << JsonUtility::readableDepth
                                 << "levels: it could not be read back";
        return false;
    }
    if (extent.tooMany) {
        qCCritical(BUILDER_CORE) << function << "Object data too large: more than" << valueLimit << "values";
        return false;
    }
    return true;
}

void SharedData::poll()
{
    onUpdateTimer();
}

void SharedData::onUpdateTimer()
{
    if (!hasSegment())
        return;
    if (!m_sharedMemory.lock()) {
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << m_sharedMemory.errorString();
        return;
    }
    const quint32 counter =
        SharedSegment::counter(static_cast<const char*>(m_sharedMemory.constData()), m_sharedMemory.size());
    m_sharedMemory.unlock();

    // Inequality, not order: a wrapped counter is a change too.
    if (counter == m_lastCounter)
        return;
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << counter << "!=" << m_lastCounter;
    m_lastCounter = counter;
    emit dataChanged();
}
