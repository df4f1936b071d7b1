/*
 * Base class for objects that scripts reach, with a helper that gives objects to QML's garbage
 * collector.
 */
#include "base/pellionobject.h"

#include <QQmlEngine>

PellionObject::PellionObject(QObject* parent)
    : QObject(parent)
{
}

QObject* PellionObject::setJavaScriptOwnership(QObject* object)
{
    // A null object passes through untouched.
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
    return object;
}
