/*
 * Finds objects by what is shown and not by their exact place in the scene. A path is walked from
 * the scene's root, and each step searches everything visible below the object before it, so
 * containers in between need not be named. An index picks among an object's visible items.
 * Inactive children are passed over together with all that lies below them.
 */
#include "Tests/Driver/Paths.h"

#include "Engine/Input/PointerEvents.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Graphics/Text.h"

namespace Driver
{
namespace
{

SceneObject* FirstVisible(const SceneObject& parent, std::string_view name)
{
    for (SceneObject* child : parent.Children())
    {
        if (!child->IsActive())
            continue;
        // The search goes depth first, so a match inside an earlier sibling wins over a later
        // sibling of that name.
        if (SceneObject* found = child->Name == name ? child : FirstVisible(*child, name))
            return found;
    }
    return nullptr;
}

}

SceneObject& FindVisible(std::string_view path)
{
    SceneObject* node = &Scene::Get().Root();
    for (const std::string& step : Split(path, '/'))
    {
        // "Grid[2][0]" loses its closing brackets and splits into Grid, 2 and 0: the name first,
        // then the indexes.
        const auto parts = Split(Replace(step, "]", ""), '[');
        SceneObject* found = FirstVisible(*node, parts.front());
        if (!found)
            throw Error(Format("no visible \"{0}\" in {1}", parts.front(), node->Path()));
        node = found;
        for (size_t i = 1; i < parts.size(); ++i)
        {
            // Listed anew for each index, since the node moves on: in "Grid[2][0]" the 0 counts
            // the items of Grid's third item.
            const auto items = VisibleItems(*node);
            const int index = ParseInt(parts[i]);
            if (index < 0 || index >= std::ssize(items))
                throw Error(Format("{0} shows {1} items", node->Path(), items.size()));
            node = items[index];
        }
    }
    return *node;
}

std::vector<SceneObject*> VisibleItems(const SceneObject& node)
{
    // A scrolling list keeps its items under its first visible "Content"; without one, the node's
    // own children are the items.
    const SceneObject* content = node.FindComponent<IScrollHandler>() ? FirstVisible(node, "Content") : nullptr;
    std::vector<SceneObject*> items = (content ? *content : node).Children();
    std::erase_if(items, [](const SceneObject* item) { return !item->IsActive(); });
    return items;
}

std::vector<std::string> VisibleTexts(const SceneObject& node)
{
    std::vector<std::string> texts;
    for (const Ref<Text>& text : node.GetComponentsInChildren<Text>())
    {
        if (text->IsRunning() && !text->GetText().empty())
            texts.push_back(text->GetText());
    }
    return texts;
}

}
