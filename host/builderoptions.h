#ifndef BUILDEROPTIONS_H
#define BUILDEROPTIONS_H

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

/// An option the command line and config files hand to the builder: its
/// flag, its key in the builder's options map, what its value is, and which
/// commands take it.
struct BuilderOption
{
    enum class Kind {
        Color,       // a colour name, #rgb, #rrggbb or #aarrggbb
        Picture,     // the path of a picture, checked to decode before anything is written
        DeviceTypes, // phone, tablet or both
        Compression, // fast, default or small: how hard PNG files are compressed
    };

    const char* flag; ///< "--background-color"
    const char* key;  ///< "backgroundColor"
    Kind kind;
    bool icons;       ///< taken by icons (each icon set says whether it uses it)
    bool launch;      ///< taken by launch (every launch set may use it)
};

/// The table of builder options.
namespace BuilderOptions {

const QVector<BuilderOption>& all();
const BuilderOption* byFlag(const QString& flag);
const BuilderOption* byKey(const QString& key);
/// The keys of every option that names a picture.
QStringList pictureKeys();

/// Checks \a given (text from the command line, or a JSON value) for
/// \a option and gives the value the builder takes in \a value. On failure
/// \a problem is one line that starts with \a name (the flag, or where a
/// config names the value).
bool convert(const BuilderOption& option, const QVariant& given, const QString& name, QVariant& value,
             QString* problem);

/// Whether the icon platform \a platform uses \a option; when it does not,
/// \a problem says so, starting with \a name, and which platforms do.
bool appliesTo(const BuilderOption& option, const QStringList& platforms, const QString& name, QString* problem);

} // namespace BuilderOptions

#endif
