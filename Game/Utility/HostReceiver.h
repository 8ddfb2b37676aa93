#pragma once

#include "Engine/Scene/Scene.h"
#include "Game/Namespaces.h"

namespace Game::inline Utility
{

/// The component that takes the host's messages, on the persistent scene object of that name; made if need be.
template <class Receiver>
Receiver& HostReceiver(const std::string& objectName)
{
    Ref<SceneObject> object = Scene::Get().Find(objectName);
    if (!object)
    {
        object = Scene::Get().Create(objectName);
        object->Persistent = true;
    }
    return object->GetOrAddComponent<Receiver>();
}

}
