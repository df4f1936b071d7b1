/*
 * Holds the single table of builder options that the command line (by flag) and config files (by
 * key) share, with each row's value kind and whether icon sets and launch pictures take it.
 * Lookups scan the table in order and return pointers into it. convert checks and normalises a
 * given value according to its kind; appliesTo checks an icon option against the platforms' option
 * lists. Both report a failure through problem, which they write without a null check.
 */
#include "builderoptions.h"

#include "assets/platforms.h"
#include "pictures/pngencoder.h"

#include <QColor>

namespace {

using Kind = BuilderOption::Kind;

// Each row gives a flag, a config key and a kind; of the two booleans, the first marks options
// icon sets take and the second those launch pictures take.
const QVector<BuilderOption> rows = {
    { "--background-color", "backgroundColor", Kind::Color, true, true },
    { "--background-image", "backgroundImage", Kind::Picture, true, true },
    { "--overlay-image", "overlayImage", Kind::Picture, false, true },
    { "--icon-image", "iconImage", Kind::Picture, false, true },
    { "--dark-background-color", "darkBackgroundColor", Kind::Color, true, true },
    { "--dark-icon-image", "darkIconImage", Kind::Picture, false, true },
    { "--icon-background-color", "iconBackgroundColor", Kind::Color, false, true },
    { "--branding-image", "brandingImage", Kind::Picture, false, true },
    { "--device-types", "deviceTypes", Kind::DeviceTypes, false, true },
    { "--monochrome-image", "monochromeImage", Kind::Picture, true, false },
    { "--dark-image", "darkImage", Kind::Picture, true, false },
    { "--tinted-image", "tintedImage", Kind::Picture, true, false },
    { "--light-image", "lightImage", Kind::Picture, true, false },
    { "--compression", "compression", Kind::Compression, true, true },
};

} // namespace

const QVector<BuilderOption>& BuilderOptions::all()
{
    return rows;
}

const BuilderOption* BuilderOptions::byFlag(const QString& flag)
{
    for (const BuilderOption& row : rows) {
        if (flag == QLatin1String(row.flag))
            return &row;
    }
    return nullptr;
}

const BuilderOption* BuilderOptions::byKey(const QString& key)
{
    for (const BuilderOption& row : rows) {
        if (key == QLatin1String(row.key))
            return &row;
    }
    return nullptr;
}

QStringList BuilderOptions::pictureKeys()
{
    QStringList keys;
    for (const BuilderOption& row : rows) {
        if (row.kind == Kind::Picture)
            keys << QLatin1String(row.key);
    }
    return keys;
}

bool BuilderOptions::convert(const BuilderOption& option, const QVariant& given, const QString& name, QVariant& value,
                             QString* problem)
{
    // Only a real string counts as text, so a number or boolean from a config is refused for
    // colours, pictures and compression even though toString would give text.
    const bool isText = given.userType() == QMetaType::QString;
    const QString text = given.toString();
    switch (option.kind) {
    case Kind::Color:
        if (!isText) {
            *problem = QStringLiteral("%1 needs a colour as text (a name, #rgb, #rrggbb or #aarrggbb)").arg(name);
            return false;
        }
        if (!QColor::isValidColor(text)) {
            *problem = QStringLiteral("%1: not a colour: %2").arg(name, text);
            return false;
        }
        // The colour is kept as the given text, not as a QColor.
        value = text;
        return true;
    case Kind::Picture:
        if (!isText || text.isEmpty()) {
            *problem = QStringLiteral("%1 needs the path of a picture").arg(name);
            return false;
        }
        value = text;
        return true;
    case Kind::DeviceTypes: {
        // "phone,tablet" from the command line, ["phone", "tablet"] or that text in a config.
        QStringList givenTypes;
        if (isText) {
            givenTypes = text.split(QLatin1Char(','));
        } else if (given.canConvert<QVariantList>() && given.userType() != QMetaType::QVariantMap) {
            for (const QVariant& item : given.toList())
                givenTypes << (item.userType() == QMetaType::QString ? item.toString() : QStringLiteral("?"));
        }
        QStringList types;
        for (const QString& type : qAsConst(givenTypes)) {
            const QString trimmed = type.trimmed();
            // One value other than phone or tablet empties the list and fails the option; repeats
            // are dropped, so "phone,phone" gives ["phone"]. An empty text splits to [""] and
            // fails.
            if (trimmed != QLatin1String("phone") && trimmed != QLatin1String("tablet")) {
                types.clear();
                break;
            }
            if (!types.contains(trimmed))
                types << trimmed;
        }
        if (types.isEmpty()) {
            const QString shown = isText ? text : givenTypes.join(QLatin1Char(','));
            *problem = QStringLiteral("%1 takes phone, tablet or phone,tablet, not %2").arg(name, shown);
            return false;
        }
        value = types;
        return true;
    }
    case Kind::Compression: {
        PngCompression compression = PngCompression::Default;
        if (!isText || !PngEncoder::parseCompression(text, &compression)) {
            *problem = QStringLiteral("%1 takes %2, not %3")
                           .arg(name, PngEncoder::compressionNames().join(QStringLiteral(", ")), given.toString());
            return false;
        }
        // Stores the name PngEncoder gives the parsed value, not the given text.
        value = PngEncoder::compressionName(compression);
        return true;
    }
    }
    return false;
}

bool BuilderOptions::appliesTo(const BuilderOption& option, const QStringList& platforms, const QString& name,
                               QString* problem)
{
    const QString key = QLatin1String(option.key);
    QStringList users;
    // users collects the icon platforms whose option list holds the key; launch pictures are not
    // considered here.
    for (const IconPlatform& platform : Platforms::icons()) {
        if (Platforms::iconOptions(platform).contains(key))
            users << QLatin1String(platform.name);
    }
    // One platform that reads the option is enough, so an "all" entry accepts any option that one
    // of its platforms reads.
    for (const QString& platform : platforms) {
        if (users.contains(platform))
            return true;
    }
    *problem = QStringLiteral("%1 does not apply to %2 (it is for %3)")
                   .arg(name, platforms.join(QStringLiteral(", ")), users.join(QStringLiteral(", ")));
    return false;
}
