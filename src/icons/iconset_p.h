#ifndef ICONSET_P_H
#define ICONSET_P_H

#include "pictures/assetlog_p.h"
#include "pictures/picturerules_p.h"

#include <QColor>
#include <QStringList>
#include <QVariantMap>

class AssetReport;
class QPixmap;
class QString;

/// One platform's app icon set, made from a square picture. A new platform
/// derives from this and gets a row in the platform table (assets/platforms.cpp).
class IconSet
{
public:
    virtual ~IconSet() = default;

    /// Writes the set made from \a picture into \a target: the folder that
    /// receives it, or the file itself for a single-file format. Every file
    /// that can be written is; true only when the set is complete. Each
    /// file written and each problem goes to \a report.
    virtual bool write(const QPixmap& picture, const QString& target, const QVariantMap& options,
                       AssetReport& report) const = 0;

    /// The colour a picture that is not square is centred on before write()
    /// gets it: options["backgroundColor"], black when not given.
    virtual QColor squareFill(const QVariantMap& options) const
    {
        return PictureRules::parseColor(options.value(QStringLiteral("backgroundColor"), QStringLiteral("black")));
    }

    /// The keys of the options map the set reads.
    virtual QStringList optionKeys() const { return { QStringLiteral("backgroundColor") }; }

protected:
    /// The colour named by options[\a key], for the sets that paint behind
    /// the picture (a plate, a store icon); \a fallback when not given. A
    /// value that names no colour gets a warning of \a operation in
    /// \a report and the fallback too.
    static QColor colorOption(const QVariantMap& options, const char* key, const QColor& fallback,
                              AssetReport& report, AssetOperation operation)
    {
        const QString name = QLatin1String(key);
        if (!options.contains(name))
            return fallback;
        const QColor color = PictureRules::parseColor(options.value(name));
        if (color.isValid())
            return color;
        AssetLog::warning(report, operation, QString(), "Not a colour", name, options.value(name).toString());
        return fallback;
    }
};

#endif
