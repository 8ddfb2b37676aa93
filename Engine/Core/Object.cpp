/*
 * Takes an object from its link into the ObjectStore to its end in Destroy, which expires its Refs
 * but leaves freeing the memory to the store.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectStore.h"

namespace Engine
{

Object::Object()
{
    ObjectStore::Get().Link(*this);
    m_life = new Life;
}

Object::~Object()
{
    if (!m_dying) // A constructor threw.
        ObjectStore::Get().Unlink(*this);
    m_life->Alive = false;
    ReleaseLife(m_life);
}

void Object::ReleaseLife(Life* life)
{
    if (--life->Users == 0)
        delete life;
}

void Destroy(Object* object)
{
    // The flag is set before OnDestroy runs, so that a Destroy from within it does nothing.
    if (!object || std::exchange(object->m_dying, true))
        return;
    Guarded([&] { object->OnDestroy(); });
    object->m_life->Alive = false;
    ObjectStore::Get().Bury(*object);
}

}
