#include "core/pellionlogging.h"

// Warnings and criticals on; debug lines only when a filter rule turns them on.
Q_LOGGING_CATEGORY(PELLION_CORE, "Talvik.Pellion", QtWarningMsg)
Q_LOGGING_CATEGORY(PELLION_NETWORKING, "Talvik.Pellion.Networking", QtWarningMsg)
Q_LOGGING_CATEGORY(PELLION_DESKTOP, "Talvik.Pellion.Desktop", QtWarningMsg)
