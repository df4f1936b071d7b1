#ifndef PELLIONLOGGING_H
#define PELLIONLOGGING_H

#include "pellion_export.h"

#include <QLoggingCategory>

/// "Talvik.Pellion": the core services (settings, files, locale, host values).
PELLION_EXPORT const QLoggingCategory& PELLION_CORE();
/// "Talvik.Pellion.Networking": network requests.
PELLION_EXPORT const QLoggingCategory& PELLION_NETWORKING();
/// "Talvik.Pellion.Desktop": app records, the app list and app downloads.
PELLION_EXPORT const QLoggingCategory& PELLION_DESKTOP();

#endif
