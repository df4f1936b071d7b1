// Android's own splash screen: a theme, its colours and drawables.

#include "launch/androidsplashtheme_p.h"

#include "launch/androidresources_p.h"
#include "launch/launchcomposer_p.h"
#include "launch/launchtheme_p.h"
#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"
#include "pictures/picturerules_p.h"

#include <QDir>
#include <QPainter>

#include <cmath>

namespace {

// The operation under which every log line in this file is filed.
const AssetOperation operation = AssetOperation::CreateAndroidSplashTheme;

struct Density
{
    const char* name;
    // Pixels per two dp keeps the arithmetic in integers: hdpi's 3 turns 288 dp into 288 * 3 / 2 =
    // 432 pixels.
    int halves; // pixels per two dp
};

const Density densities[] = {
    { "mdpi", 2 }, { "hdpi", 3 }, { "xhdpi", 4 }, { "xxhdpi", 6 }, { "xxxhdpi", 8 },
};

// Sizes in dp. The system shows the icon cut to a circle; behind an icon
// background the whole icon is smaller.
struct IconLayout
{
    int side;
    int circle;
};
// The side is the drawable's canvas and the circle is the part the system shows.
const IconLayout plainIcon = { 288, 192 };
const IconLayout iconOnBackground = { 240, 160 };
const QSize brandingBox(200, 80);

// These names are shared by the colour files, the drawables and the style items, so the theme
// refers to them.
const char styleName[] = "Theme.App.SplashScreen";
const char lightParent[] = "android:Theme.DeviceDefault.Light.NoActionBar";
const char darkParent[] = "android:Theme.DeviceDefault.NoActionBar";
const char backgroundColorName[] = "splash_background";
const char iconBackgroundColorName[] = "splash_icon_background";
const char iconName[] = "splash_icon";
const char darkIconName[] = "splash_icon_dark";
const char brandingName[] = "splash_branding";

int pixels(int dp, const Density& density)
{
    // Integer division; every dp size used here gives a whole number at each density, e.g. 80 dp
    // at hdpi is 120 pixels.
    return dp * density.halves / 2;
}

// Android writes colours as #RRGGBB, with the alpha first when there is one.
QString resourceColor(const QColor& color)
{
    // Opaque colours are written as #RRGGBB, others as #AARRGGBB.
    return color.alpha() == 255 ? color.name(QColor::HexRgb) : color.name(QColor::HexArgb);
}

AndroidResources::Element colorElement(const char* name, const QColor& color)
{
    return { QStringLiteral("color"), QLatin1String(name),
             QStringLiteral("<color name=\"%1\">%2</color>").arg(QLatin1String(name), resourceColor(color)) };
}

QString item(const char* attribute, const QString& value)
{
    // Items are indented eight spaces so they sit one level inside the style, which is itself one
    // level inside <resources>.
    return QStringLiteral("        <item name=\"android:%1\">%2</item>\n").arg(QLatin1String(attribute), value);
}

// One drawable in every density; \a draw makes the picture of one density.
template <typename Draw>
bool writeDrawable(const QDir& dir, const char* name, AssetReport& report, Draw draw)
{
    // Each density is attempted even after a failure; the result is true only when all five files
    // were written.
    bool complete = true;
    for (const Density& density : densities) {
        const QString folder = dir.filePath(QStringLiteral("drawable-%1").arg(QLatin1String(density.name)));
        if (!AssetWriter::makeFolder(folder, report)) {
            AssetLog::critical(report, operation, folder, "Error creating", folder);
            complete = false;
            continue;
        }
        const QString path = QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".png"));
        // draw returns a null image when it cannot scale the picture.
        const QImage picture = draw(density);
        if (picture.isNull()) {
            AssetLog::critical(report, operation, path, "Error transforming picture for", path);
            complete = false;
        } else if (AssetWriter::writePicture(picture, path, report) != AssetWriter::Result::Written) {
            AssetLog::critical(report, operation, path, "Error saving image", path);
            complete = false;
        }
    }
    return complete;
}

QImage brandingPicture(const QPixmap& picture, const QSize& canvasSize)
{
    // Fits the picture inside the box with its aspect kept, then centres it on a transparent
    // canvas of exactly the box size.
    const QPixmap fitted = picture.scaled(canvasSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (fitted.isNull())
        return QImage();
    return PictureRules::drawCentred(canvasSize, Qt::transparent, fitted).toImage();
}

} // namespace

const char* AndroidSplashThemeSet::styleName()
{
    // Qualified because the member function has the same name as the constant.
    return ::styleName;
}

QImage AndroidSplashThemeSet::splashIcon(const QPixmap& picture, int side, int circle)
{
    // The largest square inside the circle holds the whole picture, so
    // nothing of it is cut off whatever its shape.
    const int inner = int(std::floor(circle / std::sqrt(2.0)));
    // Example: a 192-pixel circle gives floor(192 / 1.414) = 135, so the picture fits a 135x135
    // square centred in the 288-pixel canvas.
    const QPixmap fitted = picture.scaled(inner, inner, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (fitted.isNull())
        return QImage();

    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawPixmap((side - fitted.width()) / 2, (side - fitted.height()) / 2, fitted);

    // Smoothing may spread a corner pixel a little; whatever lies outside
    // the circle is cleared, since the system cuts it off anyway.
    QImage mask(side, side, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setPen(Qt::NoPen);
        maskPainter.setBrush(Qt::black);
        const qreal margin = (side - circle) / 2.0;
        maskPainter.drawEllipse(QRectF(margin, margin, circle, circle));
    }
    // DestinationIn keeps icon pixels only where the mask is opaque, scaled by its antialiased
    // edge.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
    painter.end();
    return icon;
}

bool AndroidSplashThemeSet::write(const QString& target, const QVariantMap& options, LaunchComposer& composer,
                                  AssetReport& report) const
{
    AssetLog::trace(operation, target, options);

    LaunchTheme theme;
    // If reading the theme fails, nothing is written.
    if (!theme.read(options, composer, report, operation))
        return false;
    const QPixmap branding = PictureRules::loadOption(options, "brandingImage", report, operation,
                                                      LaunchComposer::largestCanvasSide);
    // Whether there is an icon background is taken from the light appearance; day and night use
    // the same layout.
    const bool iconBackground = theme.light.iconBackground.isValid();
    const IconLayout layout = iconBackground ? iconOnBackground : plainIcon;
    const QDir dir(target);

    // The themes name a drawable only when every density of it was written.
    const auto iconOf = [&](const QPixmap& picture) {
        return [&picture, layout](const Density& density) {
            return splashIcon(picture, pixels(layout.side, density), pixels(layout.circle, density));
        };
    };
    bool complete = true;
    // Each drawable is written only when its picture exists; the && skips the write otherwise.
    const bool lightIcon = !theme.light.picture.isNull()
                           && writeDrawable(dir, iconName, report, iconOf(theme.light.picture));
    const bool darkIcon = theme.ownDarkPicture && writeDrawable(dir, darkIconName, report, iconOf(theme.dark.picture));
    const bool brandingWritten = !branding.isNull() && writeDrawable(dir, brandingName, report, [&](const Density& density) {
        return brandingPicture(branding, QSize(pixels(brandingBox.width(), density), pixels(brandingBox.height(), density)));
    });
    // The result is incomplete only when a wanted drawable was not fully written; pictures that
    // are absent do not count.
    complete &= lightIcon == !theme.light.picture.isNull();
    complete &= darkIcon == theme.ownDarkPicture;
    complete &= brandingWritten == !branding.isNull();

    // The colours go first: a theme naming colours that are not there
    // would break the app's build, so without them no theme is written.
    bool colorsWritten = true;
    // Day colours go in "values", night colours in "values-night".
    for (const bool night : { false, true }) {
        const LaunchAppearance& appearance = night ? theme.dark : theme.light;
        QVector<AndroidResources::Element> colors = { colorElement(backgroundColorName, appearance.background) };
        // An icon background of an earlier run goes with it.
        if (iconBackground)
            colors << colorElement(iconBackgroundColorName, appearance.iconBackground);
        else
            colors << AndroidResources::Element{ QStringLiteral("color"), QLatin1String(iconBackgroundColorName), QString() };
        const QString folder = dir.filePath(night ? QStringLiteral("values-night") : QStringLiteral("values"));
        if (!AssetWriter::makeFolder(folder, report)) {
            AssetLog::critical(report, operation, folder, "Error creating", folder);
            colorsWritten = false;
            continue;
        }
        colorsWritten &= AndroidResources::write(QDir(folder).filePath(QStringLiteral("colors.xml")), colors, report,
                                                 operation);
    }
    // Without both colour files, no theme is written and the result is false.
    if (!colorsWritten)
        return false;

    for (const bool night : { false, true }) {
        QString style = QStringLiteral("<style name=\"%1\" parent=\"%2\">\n")
                            .arg(QLatin1String(::styleName), QLatin1String(night ? darkParent : lightParent));
        style += item("windowSplashScreenBackground", QStringLiteral("@color/%1").arg(QLatin1String(backgroundColorName)));
        // Night uses the dark icon when it was written, and otherwise the light one; with neither
        // written, the style has no icon item.
        const char* icon = night && darkIcon ? darkIconName : lightIcon ? iconName : nullptr;
        if (icon)
            style += item("windowSplashScreenAnimatedIcon", QStringLiteral("@drawable/%1").arg(QLatin1String(icon)));
        if (iconBackground) {
            style += item("windowSplashScreenIconBackgroundColor",
                          QStringLiteral("@color/%1").arg(QLatin1String(iconBackgroundColorName)));
        }
        if (brandingWritten)
            style += item("windowSplashScreenBrandingImage", QStringLiteral("@drawable/%1").arg(QLatin1String(brandingName)));
        // The closing tag is indented by hand; the first line gets its indent from the resource
        // merge.
        style += QStringLiteral("    </style>");

        // The -v31 qualifier makes Android use these themes only from API level 31 on.
        const QString folder = dir.filePath(night ? QStringLiteral("values-night-v31") : QStringLiteral("values-v31"));
        if (!AssetWriter::makeFolder(folder, report)) {
            AssetLog::critical(report, operation, folder, "Error creating", folder);
            complete = false;
            continue;
        }
        // A single style element that replaces any earlier style of the same name.
        complete &= AndroidResources::write(QDir(folder).filePath(QStringLiteral("themes.xml")),
                                            { { QStringLiteral("style"), QLatin1String(::styleName), style } }, report,
                                            operation);
    }
    // True only when every wanted drawable and both theme files were written.
    return complete;
}
