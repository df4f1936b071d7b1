#ifndef KELVANESINGLETON_P_H
#define KELVANESINGLETON_P_H

#include <QList>
#include <QObject>
#include <QPointer>

class Kelvane;
class QQmlEngine;

// Keeps the process-wide builder alive for as long as any engine holds it.
//
// The builder is a child of the first engine that asked for it. QML engines
// cache a singleton per engine and delete the cached object when they are
// destroyed, so an object shared between engines must be protected from the
// engines' own clean-up and must move to a surviving engine when its parent
// goes away; otherwise the other engines are left holding a dangling pointer.
class KelvaneSingleton : public QObject
{
    Q_OBJECT

public:
    static Kelvane* instance(QQmlEngine* engine);

private:
    explicit KelvaneSingleton(QObject* parent = nullptr);
    static KelvaneSingleton* self();
    void onEngineDestroyed(QObject* engine);

    QPointer<Kelvane> m_kelvane;
    QList<QPointer<QQmlEngine>> m_engines;
};

#endif
