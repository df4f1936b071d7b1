#include "plugin/kelvanesingleton_p.h"

#include "plugin/kelvane.h"

#include <QQmlEngine>

#include <algorithm>

KelvaneSingleton::KelvaneSingleton(QObject* parent)
    : QObject(parent)
{
}

KelvaneSingleton* KelvaneSingleton::self()
{
    // Never destroyed: it only tracks pointers, and engines may outlive any
    // static destruction order we could pick.
    static auto* holder = new KelvaneSingleton();
    return holder;
}

Kelvane* KelvaneSingleton::instance(QQmlEngine* engine)
{
    KelvaneSingleton* holder = self();

    if (!holder->m_kelvane) {
        holder->m_engines.clear();
        holder->m_kelvane = new Kelvane(engine);
        // Without explicit C++ ownership every engine that received the object
        // would delete it on its own destruction.
        QQmlEngine::setObjectOwnership(holder->m_kelvane, QQmlEngine::CppOwnership);
    }

    if (engine && !holder->m_engines.contains(engine)) {
        holder->m_engines.append(engine);
        connect(engine, &QObject::destroyed, holder, &KelvaneSingleton::onEngineDestroyed);
    }
    return holder->m_kelvane;
}

void KelvaneSingleton::onEngineDestroyed(QObject* engine)
{
    // QObject::destroyed arrives before the dying engine deletes its children,
    // so the builder can still be handed to an engine that keeps using it.
    // The dying engine's own QPointer is already null here.
    m_engines.erase(std::remove_if(m_engines.begin(), m_engines.end(),
                                   [](const QPointer<QQmlEngine>& e) { return e.isNull(); }),
                    m_engines.end());
    if (!m_kelvane || m_kelvane->parent() != engine)
        return;
    if (!m_engines.isEmpty())
        m_kelvane->setParent(m_engines.first());
}
