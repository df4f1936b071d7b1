#include "base/kelvanelogging.h"

// Both categories start with warnings and criticals on; debug lines only
// appear when a filter rule (or KelvaneDebug::setAllEnabled) turns them on.
Q_LOGGING_CATEGORY(BUILDER_PLUGIN, "Talvik.Kelvane.Plugin", QtWarningMsg)
Q_LOGGING_CATEGORY(BUILDER_CORE, "Talvik.Kelvane.Core", QtWarningMsg)
