/*
 * Strings the living objects into a doubly linked list through their own pointers, oldest first.
 * Destroyed ones leave it and wait in a vector until the Free phase deletes those that no Pin
 * holds.
 */
#include "Engine/Core/ObjectStore.h"

namespace Engine
{

ObjectStore::ObjectStore()
{
    RunIn(Phase::Free, [this] { FreeDestroyed(); });
}

void ObjectStore::DestroyAll()
{
    // Starts again at the head each time, because an OnDestroy may destroy or make other objects.
    while (m_first)
        Destroy(m_first);
}

void ObjectStore::FreeDestroyed()
{
    // Freeing one object may take the last pin off another.
    for (bool freed = !m_destroyed.empty(); freed;)
    {
        freed = false;
        // The vector is emptied before the walk, since a destructor may bury further objects in
        // it.
        for (Object* object : std::exchange(m_destroyed, {}))
        {
            if (object->m_pins > 0)
            {
                m_destroyed.push_back(object);
                continue;
            }
            delete object;
            freed = true;
        }
    }
}

void ObjectStore::Link(Object& object)
{
    object.m_previous = m_last;
    (m_last ? m_last->m_next : m_first) = &object;
    m_last = &object;
    ++m_living;
}

void ObjectStore::Unlink(Object& object)
{
    (object.m_previous ? object.m_previous->m_next : m_first) = object.m_next;
    (object.m_next ? object.m_next->m_previous : m_last) = object.m_previous;
    --m_living;
}

void ObjectStore::Bury(Object& object)
{
    Unlink(object);
    m_destroyed.push_back(&object);
}

}
