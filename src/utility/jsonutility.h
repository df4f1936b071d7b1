#ifndef JSONUTILITY_H
#define JSONUTILITY_H

#include "kelvane_export.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

/// Conversions between JSON text and Qt variant structures, and JSON files.
///
/// Nothing here fails loudly: text that does not parse gives an empty map
/// (and a debug line on CATEGORY_UTILITY), serialisation always succeeds.
/// All operations are reentrant.
class KELVANE_EXPORT JsonUtility
{
public:
    JsonUtility() = delete;

    /// The object in \a bytes as a map; an empty map for empty input, a parse
    /// error or a top level that is not an object. With \a convertNulls the
    /// result gets the null treatment of convertNullValues().
    static QVariantMap toVariantMap(const QByteArray& bytes, bool convertNulls);
    /// As above for UTF-8 text; null treatment applies when the text mentions "null".
    static QVariantMap toVariantMap(const QString& text);
    /// The object (as a map) or array (as a list) in \a bytes. Empty input and
    /// parse errors give a variant holding an empty map.
    static QVariant toVariant(const QByteArray& bytes, bool convertNulls);
    /// As above for UTF-8 text, except that an empty text gives an invalid variant.
    static QVariant toVariant(const QString& text);

    /// The object in the file at \a filePath, as Qt converts it (no null
    /// treatment); an empty map when the file cannot be read or parsed.
    static QVariantMap readFile(const QString& filePath);
    /// Replaces the file with the indented JSON of \a map; false when it cannot be written.
    static bool writeFile(const QString& filePath, const QVariantMap& map);

    /// Compact JSON of clone(\a map): keys sorted, members without a value left out.
    static QByteArray toBytes(const QVariantMap& map);
    static QString toString(const QVariantMap& map);
    /// Indented JSON of clone(\a map).
    static QByteArray toFormattedBytes(const QVariantMap& map);
    static QString toFormattedString(const QVariantMap& map);

    /// A copy of \a map without the members whose value is invalid (undefined
    /// in a script); nested maps, and values convertible to a map, are copied
    /// the same way. Lists are copied unchanged.
    static QVariantMap clone(const QVariantMap& map);

    /// The deepest nesting of objects and arrays that Qt's JSON reader reads
    /// back, the outermost counting as level 1.
    static constexpr int readableDepth = 1024;

    /// How far a value reaches once written as JSON: its deepest level of
    /// objects and arrays (the outermost is level 1) and its members and
    /// elements in all.
    struct Extent
    {
        int depth = 0;
        qint64 values = 0;
        bool tooDeep = false; ///< the walk met a level past the depth limit
        bool tooMany = false; ///< the walk met more values than the value limit
    };
    /// Measures \a value without converting it (each conversion recurses
    /// once per level, so a deep enough value overflows the stack). Maps,
    /// hashes, lists, Qt's JSON and CBOR values and script values count as
    /// they are written; a script object met again inside itself counts as
    /// the empty object it is written as. The walk stops at the first level
    /// past \a depthLimit or the first value past \a valueLimit, so a deep,
    /// cyclic or much-shared value costs no more than the limits.
    static Extent measure(const QVariant& value, int depthLimit, qint64 valueLimit);

    /// Replaces every invalid member value of \a map, and of the maps nested in
    /// it (also those held directly by a list member), by a null void pointer,
    /// so that a script sees null instead of undefined.
    static void convertNullValues(QVariantMap& map);
    /// Applies convertNullValues() to every element of \a list that is a map;
    /// other elements, invalid ones and nested lists included, stay as they are.
    static void convertNullValues(QVariantList& list);
};

#endif
