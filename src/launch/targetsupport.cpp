/*
 * Decides whether a picture of a given width and height suits a device class, by the "deviceTypes"
 * and "display" options. isSupported first filters by the device-class list, then classifies the
 * picture's orientation with orientationOf and asks allows whether that class's "display" entry
 * admits it. A device type other than phone or tablet passes both checks and is supported.
 */
#include "launch/targetsupport_p.h"

#include <QStringList>

namespace {

enum class Orientation { Landscape, Portrait, Square };

// Equal sides count as square, e.g. 512 x 512; 1080 x 1920 is portrait.
Orientation orientationOf(int width, int height)
{
    if (width > height)
        return Orientation::Landscape;
    if (width < height)
        return Orientation::Portrait;
    return Orientation::Square;
}

// A missing orientation entry means the orientation is supported.
bool allows(const QVariantMap& display, const QString& device, Orientation orientation)
{
    const QVariantMap entry = display.value(device).toMap();
    switch (orientation) {
    case Orientation::Landscape:
        return entry.value(QStringLiteral("landscape"), true).toBool();
    case Orientation::Portrait:
        return entry.value(QStringLiteral("portrait"), true).toBool();
    // A square picture is never refused by a display entry, since no "square" key is read.
    case Orientation::Square:
        break;
    }
    return true;
}

} // namespace

bool TargetSupport::isSupported(const QVariantMap& options, int width, int height, const QString& deviceType)
{
    const QString phone = QStringLiteral("phone");
    const QString tablet = QStringLiteral("tablet");
    // Matching here ignores case, so "Phone" counts as a phone.
    const bool isPhone = deviceType.compare(phone, Qt::CaseInsensitive) == 0;
    const bool isTablet = deviceType.compare(tablet, Qt::CaseInsensitive) == 0;

    // An empty list admits every device class; the names in it are exact.
    const QStringList deviceTypes = options.value(QStringLiteral("deviceTypes")).toStringList();
    if (!deviceTypes.isEmpty()) {
        if (isPhone && !deviceTypes.contains(phone))
            return false;
        if (isTablet && !deviceTypes.contains(tablet))
            return false;
    }

    const QVariantMap display = options.value(QStringLiteral("display")).toMap();
    const Orientation orientation = orientationOf(width, height);
    // A phone fails only when its orientation key is present and false, e.g. display {"phone":
    // {"portrait": false}} refuses 1080 x 1920 but accepts 1920 x 1080.
    if (isPhone && !allows(display, phone, orientation))
        return false;
    // A phone that passed above, or any other class that is not a tablet, is supported.
    if (!isTablet)
        return true;
    return allows(display, tablet, orientation);
}
