#pragma once

#include "Engine/Assets/Template.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Service.h"
#include "Engine/Tasks/Task.h"
#include "Game/Namespaces.h"

namespace Game::inline BattleLogic
{

/// Loads each of the battle's templates once: an awaited load is held until shutdown, and a fight spawns without end.
class TemplateCache : public Service<TemplateCache>
{
public:
    /// Answers inside the call once the template is there. A load that failed is tried again.
    Task<std::shared_ptr<Template>> LoadAsync(std::string name);

    /// A new instance below `parent`, named like its template; answers its T.
    template <class T>
    Task<Ref<T>> SpawnAsync(std::string name, Ref<SceneObject> parent)
    {
        const std::shared_ptr<Template> prefab = co_await LoadAsync(name);
        if (!prefab->Prototype().FindComponent<T>())
            throw Error(Format("the template {0} has no {1}", name, ShortName(typeid(T))));
        if (!parent)
            throw Cancelled();
        SceneObject& instance = prefab->Instantiate(parent);
        instance.Name = name;
        co_return instance.GetComponent<T>();
    }

private:
    OrderedMap<std::string, Task<std::shared_ptr<Template>>> m_loads;
};

}
