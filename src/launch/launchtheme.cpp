/*
 * Reads the light and dark appearances of a launch screen from the options. It uses the layers the
 * composer already loaded and loads only the dark icon itself. read() checks all three colour
 * options before filling anything, then copies light into dark and overrides the values the dark
 * options give. darkOptions() builds an options map for sets that compose their dark pictures the
 * same way as their light ones.
 */
#include "launch/launchtheme_p.h"

#include "launch/launchcomposer_p.h"
#include "pictures/assetlog_p.h"
#include "pictures/picturerules_p.h"

namespace {

const char backgroundColorKey[] = "backgroundColor";
const char iconBackgroundColorKey[] = "iconBackgroundColor";
const char darkBackgroundColorKey[] = "darkBackgroundColor";
const char iconImageKey[] = "iconImage";
const char darkIconImageKey[] = "darkIconImage";

// An option counts as given only when its value converts to non-empty text, so a missing key and
// an empty string are both treated as absent.
bool given(const QVariantMap& options, const char* key)
{
    return !options.value(QLatin1String(key)).toString().isEmpty();
}

// The colour of \a key, or \a fallback when the option is not given.
QColor colorOption(const QVariantMap& options, const char* key, const QColor& fallback)
{
    return given(options, key) ? PictureRules::parseColor(options.value(QLatin1String(key))) : fallback;
}

} // namespace

bool LaunchTheme::checkColor(const QVariantMap& options, const char* key, AssetReport& report, AssetOperation operation)
{
    // A colour that is not given passes. A given one fails only when parseColor yields an invalid
    // QColor.
    if (!given(options, key) || PictureRules::parseColor(options.value(QLatin1String(key))).isValid())
        return true;
    AssetLog::critical(report, operation, QString(), "Unknown colour", options.value(QLatin1String(key)).toString(),
                       "for", QLatin1String(key));
    return false;
}

bool LaunchTheme::hasDarkOptions(const QVariantMap& options)
{
    return given(options, darkBackgroundColorKey) || given(options, darkIconImageKey);
}

QVariantMap LaunchTheme::darkOptions(const QVariantMap& options)
{
    QVariantMap dark = options;
    if (given(options, darkBackgroundColorKey))
        dark.insert(QLatin1String(backgroundColorKey), options.value(QLatin1String(darkBackgroundColorKey)));
    if (given(options, darkIconImageKey))
        dark.insert(QLatin1String(iconImageKey), options.value(QLatin1String(darkIconImageKey)));
    return dark;
}

bool LaunchTheme::read(const QVariantMap& options, const LaunchComposer& composer, AssetReport& report,
                       AssetOperation operation)
{
    // Every colour is checked, so that one run names every bad one.
    bool colorsParse = true;
    // Uses &= rather than stopping at the first failure, so every bad colour gets its own critical
    // line.
    for (const char* key : { backgroundColorKey, iconBackgroundColorKey, darkBackgroundColorKey })
        colorsParse &= checkColor(options, key, report, operation);
    if (!colorsParse)
        return false;

    light.background = colorOption(options, backgroundColorKey, QColor(Qt::white));
    // An invalid QColor as the fallback means no disc behind the picture.
    light.iconBackground = colorOption(options, iconBackgroundColorKey, QColor());
    // The icon is preferred and the overlay is the fallback. The background layer never becomes
    // the centred picture.
    light.picture = composer.icon().isNull() ? composer.overlay() : composer.icon();

    dark = light;
    ownDarkBackground = given(options, darkBackgroundColorKey);
    if (ownDarkBackground)
        dark.background = colorOption(options, darkBackgroundColorKey, light.background);
    // Loaded here because the composer reads only the light layers. A missing or unreadable dark
    // icon leaves ownDarkPicture false, and the light picture stays in place.
    const QPixmap darkIcon = PictureRules::loadOption(options, darkIconImageKey, report, operation,
                                                      LaunchComposer::largestCanvasSide);
    ownDarkPicture = !darkIcon.isNull();
    if (ownDarkPicture)
        dark.picture = darkIcon;
    return true;
}
