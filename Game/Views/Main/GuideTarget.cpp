/*
 * Resolves a tutorial step's text path to the control on a view that the step points at. Find
 * looks up the named component and picks by its kind: a button is the target itself, a toggle
 * group gives one toggle, and a list or grid gives an item whose named descendant is the target. A
 * lookup that fails is logged by Missing and yields an empty target.
 */
#include "Game/Views/Main/GuideTarget.h"

#include "Engine/Core/Log.h"
#include "Framework/Runtime/UI/Components/UIButton.h"
#include "Framework/Runtime/UI/Components/UIToggle.h"
#include "Framework/Runtime/UI/Components/UIToggleGroup.h"
#include "Framework/Runtime/UI/ControlKind.h"
#include "Framework/Runtime/UI/Lists/UIGrid.h"

namespace Game::inline Views
{
namespace
{

GuideTarget Missing(std::string_view what, std::string_view path)
{
    Log::Error(Format("guide get {0} is null ? {1}", what, path));
    return {};
}

/// A grid's item is the one in use at that position: the items that a grid keeps for later stay among its children,
/// hidden, before those in use. Of a list, only the cells that are built count.
Ref<SceneObject> ItemAt(const Ref<Component>& control, int index)
{
    if (const auto grid = control.As<UIGrid>())
    {
        const Ref<UIGridItem> item = grid->GetChildByIndex(index);
        return item ? &item->Node() : nullptr;
    }
    const SceneObject& content = control->Node().Require("Content");
    return index >= 0 && index < content.ChildCount() ? &content.Child(index) : nullptr;
}

}

GuideTarget GuideTarget::Find(UIContainer& view, std::string_view path)
{
    std::vector<std::string> parts = Split(path, ',');
    // Pads a short path with empty parts, so parts[1] and parts[2] exist even for a plain
    // "button", whose number then falls back to 0.
    parts.resize(3);
    const std::string& name = parts[0];
    const int number = TryParseInt(parts[1]).value_or(0);
    const Ref<Component> control = view.GetComponentByName(name).Component;

    if (control.As<UIButton>())
        return {control->Node(), number == -1};
    if (const auto toggles = control.As<UIToggleGroup>())
    {
        const Ref<UIToggle> toggle = toggles->GetChildByIndex(number - 1);
        return toggle ? GuideTarget{toggle->Node()} : Missing("toggleItem", name + parts[1]);
    }
    if (!control || !HasItems(KindOfName(name)))
        return Missing("target", name);

    // Paths count from 1 and children from 0: "list,3,child" looks at index 2.
    const Ref<SceneObject> item = ItemAt(control, number - 1);
    if (!item)
        return Missing("childItem", name + parts[1]);
    const Ref<SceneObject> child = item->FindDescendant(parts[2]);
    return child ? GuideTarget{child} : Missing("childItem`s target", name + parts[1] + parts[2]);
}

}
