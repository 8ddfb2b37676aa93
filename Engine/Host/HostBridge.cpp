/*
 * Makes host objects through factories registered by class name, and carries the host's answers
 * into the scene as posted tasks.
 */
#include "Engine/Host/HostBridge.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/Scheduler.h"

namespace Engine
{

HostObject& HostBridge::Create(std::string_view className) const
{
    if (const Factory* factory = m_factories.Find(className))
        return (*factory)();
    throw Error(Format("the host has no class {0}", className));
}

void HostBridge::Answer(std::string objectName, std::string message, std::string text)
{
    Scheduler::Get().Post([objectName = std::move(objectName), message = std::move(message), text = std::move(text)] {
        // The name is looked up when the task runs, so the object that exists then gets the
        // message.
        const Ref<SceneObject> receiver = Scene::Get().Find(objectName);
        if (!receiver || !receiver->SendMessage(message, text))
            throw Error(Format("nothing on {0} takes the host's message {1}", objectName, message));
    });
}

}
