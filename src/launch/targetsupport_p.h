#ifndef TARGETSUPPORT_P_H
#define TARGETSUPPORT_P_H

#include "kelvane_export.h"

#include <QVariantMap>

// Whether the app being built runs on a device class in an orientation, by
// the "deviceTypes" and "display" options.
namespace TargetSupport {

/// Whether the app supports the device class ("phone" or "tablet") and the
/// orientation of a \a width x \a height picture.
KELVANE_INTERNAL_EXPORT bool isSupported(const QVariantMap& options, int width, int height, const QString& deviceType);

} // namespace TargetSupport

#endif
