#ifndef SHAREDDATA_H
#define SHAREDDATA_H

#include "kelvane_export.h"

#include <QObject>
#include <QSharedMemory>
#include <QTimer>
#include <QVariantMap>

/// One JSON object shared by every process that uses the same key, kept as
/// UTF-8 text in a named shared memory segment.
///
/// Segment layout (native byte order): a 32-bit change counter that every
/// write increments, a 32-bit text length, then the text. Each object polls
/// the counter every \c interval ms and emits dataChanged() when another
/// process wrote; its own writes are announced at once. Only the user who
/// created the segment can read or write it: a segment of the key that
/// another user owns or created, or that others may open, is not used (as
/// if there were none).
class KELVANE_EXPORT SharedData : public QObject
{
    Q_OBJECT
    /// The shared object. A QVariant, so that what a script assigns reaches
    /// setScriptObject() as the script's own value, before any conversion.
    Q_PROPERTY(QVariant object READ object WRITE setScriptObject NOTIFY dataChanged)

public:
    /// Attaches to the segment of \a key, or creates one of \a size bytes.
    /// An \a interval of 0 or less turns polling off.
    SharedData(const QString& key, int size, int interval, QObject* parent = nullptr);
    ~SharedData() override;

    /// The stored text; empty without a segment or when the segment's header
    /// is not valid.
    QString stringData();
    /// Stores \a text whole, or refuses it (with a critical line) when it does
    /// not fit.
    void setStringData(const QString& text);

    /// The stored object; an empty map when the text is not a JSON object.
    QVariantMap object();
    /// Stores \a object as JSON text, or refuses it (with a critical line)
    /// when it nests deeper than the text can be read back, or does not fit.
    void setObject(const QVariantMap& object);

    /// Bytes of text the segment can hold; negative without a segment.
    int capacity() const;

    /// One look at the change counter, as the timer does every \c interval ms:
    /// emits dataChanged() when another process wrote since the last look.
    void poll();

signals:
    void dataChanged();

private slots:
    // The timer's tick; the lines it writes name it.
    void onUpdateTimer();

private:
    bool hasSegment() const;
    /// Why the attached segment must not be used (another user's, open to
    /// others); empty when it is ours alone.
    QString segmentProblem() const;
    /// What a script assigns to \c object: measured before it is converted
    /// to a map, then stored as setObject() does.
    void setScriptObject(const QVariant& value);
    /// True when \a value can be stored and read back; otherwise a critical
    /// line for \a function.
    bool isStorable(const QVariant& value, const char* function) const;

    QSharedMemory m_sharedMemory;
    QTimer m_timer;
    int m_interval;
    quint32 m_lastCounter = 0;
};

#endif
