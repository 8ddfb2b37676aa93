/*
 * Adds or replaces the record of a named child, and reports a name that does not fit the call.
 */
#include "Framework/Runtime/UI/BindableComponents/UIBindableData.h"

#include "Engine/Core/Log.h"

namespace Framework::Runtime::inline UI
{

void AddChild(ChildDatas& children, std::string_view name, std::shared_ptr<UIBindableData> data)
{
    // Checked before the Set, so the map is unchanged when this throws.
    if (children.Contains(name))
        throw Error(Format("duplicate key \"{0}\"", name));
    children.Set(name, std::move(data));
}

void ChangeChild(ChildDatas& children, std::string_view name, std::shared_ptr<UIBindableData> data)
{
    if (!children.Contains(name))
        Log::Error(Format("{0} is nil, please check!!!", name));
    children.Set(name, std::move(data));
}

}
