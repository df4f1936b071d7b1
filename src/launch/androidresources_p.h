#ifndef ANDROIDRESOURCES_P_H
#define ANDROIDRESOURCES_P_H

#include "kelvane_export.h"

#include <QString>
#include <QVector>

class AssetReport;
enum class AssetOperation;

/// Android value resource files ("values/colors.xml", themes) that an app
/// shares with us: our elements go in, the app's own stay as they were.
namespace AndroidResources {

/// One element of a resource file, known by its tag and "name" attribute.
struct Element
{
    QString tag;  ///< "color", "style", ...
    QString name; ///< its "name" attribute
    QString xml;  ///< the whole element, lines after the first indented as inside <resources>;
                  ///< empty: one of ours that is no longer wanted, only removed
};

/// The text of the resource file \a existing (empty: a new file) with
/// \a elements in place of any elements of the same tag and name, added at
/// the end of <resources>. Everything else keeps its text, comments and
/// layout, so merging the same elements again gives the same text. A null
/// string when \a existing is no resource file, with \a reason saying why.
KELVANE_INTERNAL_EXPORT QString merged(const QString& existing, const QVector<Element>& elements, QString* reason);

/// Merges \a elements into the file at \a path (made when missing) and
/// writes it through the one write path. A file that is no UTF-8 resource
/// file is left as it is, with a critical problem of \a operation.
bool write(const QString& path, const QVector<Element>& elements, AssetReport& report, AssetOperation operation);

} // namespace AndroidResources

#endif
