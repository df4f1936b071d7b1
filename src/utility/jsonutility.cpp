#include "utility/jsonutility.h"

#include "utility/fileutility.h"
#include "utility/utilitylogging.h"

#include <QCborValue>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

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
