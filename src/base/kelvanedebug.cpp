/*
 * Turns the builder's logging on or off through one wildcard filter rule; loading rules does
 * nothing.
 */
#include "base/kelvanedebug.h"

#include <QLoggingCategory>

void KelvaneDebug::setAllEnabled(bool enabled)
{
    QLoggingCategory::setFilterRules(QStringLiteral("Talvik.Kelvane.* = %1")
                                         .arg(enabled ? QStringLiteral("true") : QStringLiteral("false")));
}

void KelvaneDebug::loadFilterRules()
{
}
