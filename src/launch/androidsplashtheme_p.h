#ifndef ANDROIDSPLASHTHEME_P_H
#define ANDROIDSPLASHTHEME_P_H

#include "kelvane_export.h"

#include "launch/launchset_p.h"

#include <QImage>

class QPixmap;

/// The splash screen that Android (12 and later) draws itself from the
/// launching activity's theme: the style "Theme.App.SplashScreen" in
/// "values-v31/themes.xml" and "values-night-v31/themes.xml", its colours
/// in "values/colors.xml" and "values-night/colors.xml" (merged into the
/// app's own files), and the icon, its dark variant and a branding picture
/// as drawables in every density.
class KELVANE_INTERNAL_EXPORT AndroidSplashThemeSet : public LaunchSet
{
public:
    bool write(const QString& target, const QVariantMap& options, LaunchComposer& composer,
               AssetReport& report) const override;

    /// The name of the style the activity takes as its theme.
    static const char* styleName();

    /// The splash icon: \a picture fitted, whole, into the circle of
    /// \a circle pixels at the centre of a transparent \a side x \a side
    /// square, and nothing outside the circle. Null when it cannot be scaled.
    static QImage splashIcon(const QPixmap& picture, int side, int circle);
};

#endif
