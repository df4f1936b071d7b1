/*
 * Defines the utility logging category, with warnings and criticals shown by default.
 */
#include "utility/utilitylogging.h"

Q_LOGGING_CATEGORY(CATEGORY_UTILITY, "Talvik.Runtime.Utility", QtWarningMsg)
