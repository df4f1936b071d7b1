#ifndef PELLIONOBJECT_H
#define PELLIONOBJECT_H

#include "kelvane_export.h"

#include <QObject>

/// Common base of the objects that scripts reach through the module.
class KELVANE_EXPORT PellionObject : public QObject
{
    Q_OBJECT

public:
    explicit PellionObject(QObject* parent = nullptr);

    /// Hands \a object to the script engine's garbage collector; returns it unchanged.
    static QObject* setJavaScriptOwnership(QObject* object);
};

#endif
