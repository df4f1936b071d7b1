#include "utility/jsonutility.h"

#include "utility/fileutility.h"
#include "utility/utilitylogging.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QJSValue>
#include <QJSValueIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QVector>

#include <algorithm>

namespace {

// QJsonValue, QCborValue and QJSValue (once an engine has registered its
// converters) claim to convert to both a list and a map whatever they hold,
// and a scalar inside converts to an empty container. Looking through them
// keeps a wrapped string or number from being replaced by [] or {}.
bool isWrapper(int type)
{
    return type == QMetaType::QJsonValue || type == QMetaType::QCborValue || type == qMetaTypeId<QJSValue>();
}

QVariant unwrapped(const QVariant& value)
{
    const int type = value.userType();
    if (type == QMetaType::QJsonValue)
        return value.toJsonValue().toVariant();
    if (type == QMetaType::QCborValue)
        return value.value<QCborValue>().toVariant();
    if (type == qMetaTypeId<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

// The value as a list when it really holds a sequence.
bool asList(const QVariant& value, QVariantList& list)
{
    if (!value.canConvert<QVariantList>())
        return false;
    const QVariant inner = unwrapped(value);
    if (isWrapper(inner.userType()) || !inner.canConvert<QVariantList>())
        return false;
    list = inner.value<QVariantList>();
    return true;
}

// The value as a map when it really holds an object.
bool asMap(const QVariant& value, QVariantMap& map)
{
    if (!value.canConvert<QVariantMap>())
        return false;
    const QVariant inner = unwrapped(value);
    if (isWrapper(inner.userType()) || !inner.canConvert<QVariantMap>())
        return false;
    map = inner.value<QVariantMap>();
    return true;
}

// One object or array on the path of JsonUtility::measure().
struct Level
{
    QVector<QVariant> members;
    int next = 0;
    QJSValue script; // the script object itself, to know it when it comes again
};

// The JSON or CBOR value that \a value holds, for the types that are one.
QJsonValue jsonOf(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QJsonObject:
        return value.toJsonObject();
    case QMetaType::QJsonArray:
        return value.toJsonArray();
    case QMetaType::QJsonValue:
        return value.toJsonValue();
    case QMetaType::QJsonDocument: {
        const QJsonDocument document = value.toJsonDocument();
        return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }
    default:
        return QJsonValue::Undefined;
    }
}

QCborValue cborOf(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QCborMap:
        return value.value<QCborMap>();
    case QMetaType::QCborArray:
        return value.value<QCborArray>();
    case QMetaType::QCborValue:
        return value.value<QCborValue>();
    default:
        return QCborValue::Undefined;
    }
}

// Looks through the wrappers a container can come in; true when \a value
// then is a container. Script objects that are written as something else
// (dates, functions, wrapped QObjects) are not.
bool isContainer(QVariant& value, QJSValue& script)
{
    while (value.userType() == qMetaTypeId<QJSValue>()) {
        script = value.value<QJSValue>();
        if (!script.isVariant())
            return script.isObject() && !script.isCallable() && !script.isQObject() && !script.isDate()
                   && !script.isRegExp() && !script.isQMetaObject();
        value = script.toVariant(); // the QVariant the object wraps, as it is
        script = QJSValue();
    }
    switch (value.userType()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return true;
    default:
        break;
    }
    const QJsonValue json = jsonOf(value);
    return json.isObject() || json.isArray() || cborOf(value).isContainer();
}

// Lists the members of a container that isContainer() accepted, no more
// than \a room of them plus one, so that a limit that is passed shows.
void listMembers(const QVariant& value, const QJSValue& script, qint64 room, QVector<QVariant>& members)
{
    const auto full = [&] { return members.size() > room; };

    if (script.isArray()) {
        const quint32 length = script.property(QStringLiteral("length")).toUInt();
        for (quint32 i = 0; i < length && !full(); ++i)
            members.append(QVariant::fromValue(script.property(i)));
    } else if (script.isObject()) {
        QJSValueIterator it(script);
        while (it.hasNext() && !full()) {
            it.next();
            members.append(QVariant::fromValue(it.value()));
        }
    } else if (value.userType() == QMetaType::QVariantMap || value.userType() == QMetaType::QVariantHash) {
        // A hash is read as a map here; only the values count.
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend() && !full(); ++it)
            members.append(it.value());
    } else if (value.userType() == QMetaType::QVariantList || value.userType() == QMetaType::QStringList) {
        const QVariantList list = value.toList();
        for (auto it = list.cbegin(); it != list.cend() && !full(); ++it)
            members.append(*it);
    } else if (const QJsonValue json = jsonOf(value); json.isObject()) {
        const QJsonObject object = json.toObject();
        for (auto it = object.constBegin(); it != object.constEnd() && !full(); ++it)
            members.append(QVariant::fromValue(it.value()));
    } else if (json.isArray()) {
        const QJsonArray array = json.toArray();
        for (auto it = array.constBegin(); it != array.constEnd() && !full(); ++it)
            members.append(QVariant::fromValue(QJsonValue(*it)));
    } else if (const QCborValue cbor = cborOf(value); cbor.isMap()) {
        const QCborMap map = cbor.toMap();
        for (auto it = map.constBegin(); it != map.constEnd() && !full(); ++it)
            members.append(QVariant::fromValue(QCborValue(it.value())));
    } else if (cbor.isArray()) {
        const QCborArray array = cbor.toArray();
        for (auto it = array.constBegin(); it != array.constEnd() && !full(); ++it)
            members.append(QVariant::fromValue(QCborValue(*it)));
    }
}

bool mentionsNull(const QString& text)
{
    return text.contains(QLatin1String("null"), Qt::CaseInsensitive);
}

} // namespace

QVariantMap JsonUtility::toVariantMap(const QByteArray& bytes, bool convertNulls)
{
    if (bytes.isEmpty())
        return QVariantMap();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (!document.isObject()) {
        // A valid array lands here too; its line then reads "Error 0".
        qCDebug(CATEGORY_UTILITY()) << Q_FUNC_INFO << "Error" << static_cast<int>(error.error) << "Offset"
                                    << error.offset << error.errorString();
        return QVariantMap();
    }

    QVariantMap map = document.object().toVariantMap();
    if (convertNulls)
        convertNullValues(map);
    return map;
}

QVariantMap JsonUtility::toVariantMap(const QString& text)
{
    if (text.isEmpty())
        return QVariantMap();
    return toVariantMap(text.toUtf8(), mentionsNull(text));
}

QVariant JsonUtility::toVariant(const QByteArray& bytes, bool convertNulls)
{
    if (bytes.isEmpty())
        return QVariantMap();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qCDebug(CATEGORY_UTILITY()) << Q_FUNC_INFO << "Error:" << static_cast<int>(error.error) << error.errorString()
                                    << "Offset:" << error.offset << "json:" << bytes;
        return QVariantMap();
    }

    if (convertNulls && document.isArray()) {
        QVariantList list = document.array().toVariantList();
        convertNullValues(list);
        return list;
    }
    if (convertNulls && document.isObject()) {
        QVariantMap map = document.object().toVariantMap();
        convertNullValues(map);
        return map;
    }
    return document.toVariant();
}

QVariant JsonUtility::toVariant(const QString& text)
{
    if (text.isEmpty())
        return QVariant();
    return toVariant(text.toUtf8(), mentionsNull(text));
}

QVariantMap JsonUtility::readFile(const QString& filePath)
{
    return toVariantMap(FileUtility::readFile(filePath), false);
}

bool JsonUtility::writeFile(const QString& filePath, const QVariantMap& map)
{
    return FileUtility::writeFile(filePath, toFormattedBytes(map));
}

QByteArray JsonUtility::toBytes(const QVariantMap& map)
{
    return QJsonDocument::fromVariant(clone(map)).toJson(QJsonDocument::Compact);
}

QString JsonUtility::toString(const QVariantMap& map)
{
    return QString::fromUtf8(toBytes(map));
}

QByteArray JsonUtility::toFormattedBytes(const QVariantMap& map)
{
    return QJsonDocument::fromVariant(clone(map)).toJson(QJsonDocument::Indented);
}

QString JsonUtility::toFormattedString(const QVariantMap& map)
{
    return QString::fromUtf8(toFormattedBytes(map));
}

QVariantMap JsonUtility::clone(const QVariantMap& map)
{
    QVariantMap result;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QVariant& value = it.value();
        // An undefined member is left out, as a script's JSON.stringify does,
        // rather than written as null.
        if (!value.isValid())
            continue;
        QVariantMap nested;
        if (asMap(value, nested))
            result.insert(it.key(), clone(nested));
        else
            result.insert(it.key(), value);
    }
    return result;
}

JsonUtility::Extent JsonUtility::measure(const QVariant& value, int depthLimit, qint64 valueLimit)
{
    Extent extent;
    QVector<Level> path;
    // Puts \a member on the path when it is a container; false once a limit is passed.
    const auto enter = [&](QVariant member) {
        Level level;
        if (!isContainer(member, level.script))
            return true;
        const int depth = path.size() + 1;
        if (depth > depthLimit) {
            extent.depth = depth;
            extent.tooDeep = true;
            return false;
        }
        // The engine writes a script object that contains itself as {} (or
        // []) where it comes again, and JSON has no other way to say it.
        const bool again = level.script.isObject()
                           && std::any_of(path.cbegin(), path.cend(), [&](const Level& outer) {
                                  return outer.script.isObject() && outer.script.strictlyEquals(level.script);
                              });
        if (!again)
            listMembers(member, level.script, valueLimit - extent.values, level.members);
        extent.values += level.members.size();
        extent.depth = qMax(extent.depth, depth);
        if (extent.values > valueLimit) {
            extent.tooMany = true;
            return false;
        }
        path.append(std::move(level));
        return true;
    };

    if (!enter(value))
        return extent;
    while (!path.isEmpty()) {
        Level& level = path.last();
        if (level.next == level.members.size()) {
            path.removeLast();
            continue;
        }
        // A copy: entering it may move the path's levels.
        const QVariant member = level.members.at(level.next++);
        if (!enter(member))
            break;
    }
    return extent;
}

void JsonUtility::convertNullValues(QVariantMap& map)
{
    for (auto it = map.begin(); it != map.end(); ++it) {
        QVariant& value = it.value();
        if (!value.isValid()) {
            // A null void* reaches a script as null; an invalid variant would be undefined.
            value = QVariant::fromValue<void*>(nullptr);
            continue;
        }
        QVariantList list;
        QVariantMap nested;
        if (asList(value, list)) {
            convertNullValues(list);
            value = list;
        } else if (asMap(value, nested)) {
            convertNullValues(nested);
            value = nested;
        }
    }
}

void JsonUtility::convertNullValues(QVariantList& list)
{
    for (QVariant& element : list) {
        QVariantMap nested;
        if (asMap(element, nested)) {
            convertNullValues(nested);
            element = nested;
        }
    }
}
