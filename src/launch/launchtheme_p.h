#ifndef LAUNCHTHEME_P_H
#define LAUNCHTHEME_P_H

#include "kelvane_export.h"

#include <QColor>
#include <QPixmap>
#include <QVariantMap>

class AssetReport;
class LaunchComposer;
enum class AssetOperation;

/// What a launch screen that the system lays out itself shows in one
/// appearance (light or dark).
struct LaunchAppearance
{
    QColor background;     ///< the screen's colour
    QColor iconBackground; ///< a disc behind the picture; invalid: none
    QPixmap picture;       ///< the centred picture; null: none
};

/// The light and dark appearance of a launch screen, read from the options
/// every launch set takes: "backgroundColor" (white when not given),
/// "iconBackgroundColor", and the centred picture, "iconImage" or, without
/// one, "overlayImage". The dark appearance takes "darkBackgroundColor" and
/// "darkIconImage" where given and the light values otherwise.
class KELVANE_INTERNAL_EXPORT LaunchTheme
{
public:
    /// Reads the theme; the pictures come from \a composer, which already
    /// read the options' layers, apart from the dark icon, read here. A
    /// colour that does not parse is recorded as a critical problem of
    /// \a operation and makes this false; a picture that cannot be read is
    /// left out with a warning, as the composer leaves out its layers.
    bool read(const QVariantMap& options, const LaunchComposer& composer, AssetReport& report,
              AssetOperation operation);

    LaunchAppearance light;
    /// The light appearance where no dark value is given.
    LaunchAppearance dark;
    bool ownDarkBackground = false; ///< "darkBackgroundColor" was given
    bool ownDarkPicture = false;    ///< "darkIconImage" was given and read

    /// Whether \a options ask for a dark appearance.
    static bool hasDarkOptions(const QVariantMap& options);
    /// \a options with the dark values in place of the light ones, for sets
    /// that compose their dark pictures like their light ones.
    static QVariantMap darkOptions(const QVariantMap& options);
    /// Whether the colour option \a key parses (a missing or empty one
    /// does); when it does not, a critical problem of \a operation says so.
    static bool checkColor(const QVariantMap& options, const char* key, AssetReport& report,
                           AssetOperation operation);
};

#endif
