#include "pictures/picturecache.h"

#include "pictures/assetwriter.h"
#include "pictures/pngencoder.h"

#include <QHash>
#include <QMutex>

namespace {

// What an entry was made from and how.
using Key = QPair<qint64, QString>;

template <typename Value>
struct Entry
{
    Value value;
    qint64 bytes = 0;
    quint64 used = 0; // when it was last asked for; the oldest goes first
};

// Encodings are what saves the most time and take little room; pictures are
// made again cheaply, so fewer of them are kept. A picture far larger than
// the others passes through without pushing them out.
const qint64 pictureBytesLimit = 16ll * 1024 * 1024;
const qint64 encodedBytesLimit = 64ll * 1024 * 1024;

struct Store
{
    QMutex mutex;
    int scopes = 0;
    quint64 clock = 0;
    QHash<Key, Entry<QPixmap>> pictures;
    QHash<Key, Entry<QByteArray>> encodings;
    // What each picture the cache made was made from and how, by the cache
    // key of its image: a picture made again, after it was let go, is
    // another image of the same recipe and finds its encoding.
    QHash<qint64, Key> recipes;
    qint64 pictureBytes = 0;
    qint64 encodedBytes = 0;
    PictureCache::Counts counts;
};

Store& store()
{
    static Store instance;
    return instance;
}

qint64 bytesOf(const QPixmap& picture)
{
    return qint64(picture.width()) * picture.height() * qMax(1, picture.depth() / 8);
}

template <typename Value>
bool lookUp(Store& s, QHash<Key, Entry<Value>>& entries, const Key& key, Value& value)
{
    const auto found = entries.find(key);
    if (found == entries.end())
        return false;
    found->used = ++s.clock;
    value = found->value;
    ++s.counts.reused;
    return true;
}

template <typename Value>
void keep(Store& s, QHash<Key, Entry<Value>>& entries, qint64& total, qint64 limit, const Key& key,
          const Value& value, qint64 bytes)
{
    if (s.scopes == 0 || bytes > limit / 4 || entries.contains(key))
        return;
    while (total + bytes > limit && !entries.isEmpty()) {
        auto oldest = entries.begin();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->used < oldest->used)
                oldest = it;
        }
        total -= oldest->bytes;
        entries.erase(oldest);
    }
    entries.insert(key, Entry<Value>{ value, bytes, ++s.clock });
    total += bytes;
}

// The key of what \a recipe makes from \a from: from the first picture of
// the chain, so that a picture made again (once let go) leads to the same
// keys as before. Called with the mutex held.
Key keyOf(Store& s, const QImage& from, const QString& recipe)
{
    const auto found = s.recipes.constFind(from.cacheKey());
    if (found == s.recipes.cend())
        return Key(from.cacheKey(), recipe);
    return Key(found->first, found->second + QLatin1String(" | ") + recipe);
}

// What \a recipe makes from \a from, made by \a make when it is not kept.
QPixmap keptPicture(const QPixmap& from, const QString& recipe, const std::function<QPixmap()>& make)
{
    Store& s = store();
    const QImage source = from.toImage();
    Key key;
    {
        const QMutexLocker lock(&s.mutex);
        key = keyOf(s, source, recipe);
        QPixmap kept;
        if (lookUp(s, s.pictures, key, kept))
            return kept;
    }
    // Made outside the lock: other threads go on meanwhile.
    const QPixmap made = make();
    const QMutexLocker lock(&s.mutex);
    ++s.counts.scaled;
    if (!made.isNull() && s.scopes > 0) {
        keep(s, s.pictures, s.pictureBytes, pictureBytesLimit, key, made, bytesOf(made));
        // A recipe may hand back a picture it was given (scaling to the same
        // size does): that picture keeps the name it has.
        const qint64 image = made.toImage().cacheKey();
        if (image != source.cacheKey() && !s.recipes.contains(image))
            s.recipes.insert(image, key);
    }
    return made;
}

} // namespace

PictureCache::Scope::Scope()
{
    const QMutexLocker lock(&store().mutex);
    ++store().scopes;
}

PictureCache::Scope::~Scope()
{
    Store& s = store();
    const QMutexLocker lock(&s.mutex);
    if (--s.scopes > 0)
        return;
    s.pictures.clear();
    s.encodings.clear();
    s.recipes.clear();
    s.pictureBytes = 0;
    s.encodedBytes = 0;
}

QPixmap PictureCache::scaled(const QPixmap& picture, const QSize& size, Qt::AspectRatioMode mode)
{
    if (picture.isNull())
        return picture.scaled(size, mode, Qt::SmoothTransformation);
    return keptPicture(picture, QStringLiteral("scaled %1x%2 %3").arg(size.width()).arg(size.height()).arg(int(mode)),
                       [&] { return picture.scaled(size, mode, Qt::SmoothTransformation); });
}

QPixmap PictureCache::derived(const QPixmap& from, const QString& recipe, const std::function<QPixmap()>& make)
{
    if (from.isNull())
        return make();
    return keptPicture(from, recipe, make);
}

QByteArray PictureCache::encoded(const QImage& picture, const QByteArray& format, int quality)
{
    if (picture.isNull())
        return QByteArray();
    // PNG files differ by the compression they are written at.
    const QString encoding = QStringLiteral("as %1 %2 %3")
                                 .arg(QString::fromLatin1(format.toLower()))
                                 .arg(quality)
                                 .arg(PngEncoder::compressionName(AssetWriter::CompressionScope::current()));
    Store& s = store();
    Key key;
    {
        const QMutexLocker lock(&s.mutex);
        key = keyOf(s, picture, encoding);
        QByteArray kept;
        if (lookUp(s, s.encodings, key, kept))
            return kept;
    }
    const QByteArray bytes = AssetWriter::encode(picture, format, quality);
    const QMutexLocker lock(&s.mutex);
    ++s.counts.encoded;
    if (!bytes.isEmpty())
        keep(s, s.encodings, s.encodedBytes, encodedBytesLimit, key, bytes, bytes.size());
    return bytes;
}

PictureCache::Counts PictureCache::counts()
{
    const QMutexLocker lock(&store().mutex);
    return store().counts;
}

void PictureCache::resetCounts()
{
    const QMutexLocker lock(&store().mutex);
    store().counts = Counts();
}
