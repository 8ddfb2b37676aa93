#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Service.h"

#include <vector>

namespace Engine
{

/// Owns every Object of the runtime, and frees the destroyed ones between frames.
class ObjectStore : public Service<ObjectStore>
{
public:
    ObjectStore();

    /// The objects that still take memory.
    size_t Count() const { return m_living + m_destroyed.size(); }

    /// Oldest first.
    void DestroyAll();
    void FreeDestroyed();

private:
    friend class Object;
    friend void Destroy(Object* object);

    void Link(Object& object);
    void Unlink(Object& object);
    void Bury(Object& object);

    Object* m_first = nullptr;
    Object* m_last = nullptr;
    size_t m_living = 0;
    std::vector<Object*> m_destroyed;
};

}
