#ifndef KELVANELOGGING_H
#define KELVANELOGGING_H

#include "kelvane_export.h"

#include <QLoggingCategory>

/// "Talvik.Kelvane.Plugin": module import, engine set-up and the singleton provider.
KELVANE_EXPORT const QLoggingCategory& BUILDER_PLUGIN();
/// "Talvik.Kelvane.Core": the builder, its processes and its picture operations.
KELVANE_EXPORT const QLoggingCategory& BUILDER_CORE();

#endif
