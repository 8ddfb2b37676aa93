#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/OrderedMap.h"
#include "Game/Namespaces.h"

#include <algorithm>

namespace Game::inline BattleLogic
{

/// Adds an entity to a list that does not hold it yet.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, const std::type_identity_t<Ref<T>>& entity)
{
    if (std::ranges::find(list, entity) == list.end())
        list.push_back(entity);
}

/// Idle entities by their kind. One is never held twice, and a destroyed one is never handed out.
template <class Key, class T>
class FreeLists
{
public:
    void Put(const Key& kind, T& entity) { AddOnce(m_lists.FindOrAdd(kind), entity); }
    void Remove(const Key& kind, T& entity) { std::erase(m_lists.FindOrAdd(kind), Ref(entity)); }

    /// The one that has waited longest, or none.
    Ref<T> Take(const Key& kind)
    {
        auto& list = m_lists.FindOrAdd(kind);
        std::erase(list, Ref<T>());
        if (list.empty())
            return nullptr;
        Ref<T> entity = list.front();
        list.erase(list.begin());
        return entity;
    }

private:
    OrderedMap<Key, std::vector<Ref<T>>> m_lists;
};

}
