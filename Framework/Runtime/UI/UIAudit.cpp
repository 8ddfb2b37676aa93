/*
 * Compares the handler names that a view's layout can call with those in the view's handler table,
 * and logs the differences in both directions. CheckHandlers first walks the layout to gather the
 * names, overall and by button, then tests each side against the other. Nothing is reported before
 * Enable, and each finding passes through Report, which drops repeats.
 */
#include "Framework/Runtime/UI/UIAudit.h"

#include "Engine/Core/Log.h"
#include "Framework/Runtime/UI/Components/UIButton.h"
#include "Framework/Runtime/UI/UIComponentHolder.h"
#include "Framework/Runtime/UI/UIEventNames.h"
#include "Framework/Runtime/UI/UIView.h"
#include "Framework/Runtime/UI/UIViewControl.h"

#include <algorithm>

namespace Framework::Runtime::inline UI
{
namespace
{

using namespace UIEventNames;

/// The handler calls that a layout can make.
struct Calls
{
    // These two count as callable in every view, whatever controls the walk finds.
    std::set<std::string> Names{"OnViewCloseBtnClicked", "OnViewUIMaskClicked"};
    OrderedMap<std::string, std::vector<std::string>> ByButton;

    // A button Buy in the items of a list Shop is entered as ShopBuy, and its click and long press
    // may also be handled under ShopBuyGo. The view's own Buy has just the seven names formed from
    // Buy. Buttons that end up with the same key share one entry.
    void AddButton(const std::string& list, const std::string& button)
    {
        auto& calls = ByButton.FindOrAdd(list + button);
        for (const auto format :
             {OnClicked, OnPressed, OnReleased, OnLongPressed, OnLongReleased, OnPointerEntered, OnPointerExited})
            calls.push_back(Format(format, list + button));
        if (!list.empty())
            calls.insert(calls.end(),
                         {Format(OnClicked, list + button + "Go"), Format(OnLongPressed, list + button + "Go")});
        Names.insert(calls.begin(), calls.end());
    }

    /// `list` names the list or grid whose item this is, and is empty for the view's own controls.
    void Collect(const SceneObject& parent, const std::string& list)
    {
        for (const SceneObject* child : parent.Children())
        {
            // An object with its own holder is left out with everything below it. The starting
            // object is not tested, so a view's own holder does not end the walk.
            if (child->FindComponent<UIComponentHolder>())
                continue;
            if (child->FindComponent<UIButton>())
                AddButton(list, child->Name);
            if (const auto* control = child->FindComponent<UIViewControl>(); control && control->ItemTemplate())
            {
                Names.insert({std::string(OnBeginDrag), std::string(OnEndDrag)});
                // The template's controls take this list's name alone: a list within another
                // list's item does not add the outer name.
                Collect(*control->ItemTemplate(), child->Name);
            }
            else if (control)
                Names.insert(Format(OnToggleEnabled, child->Name));
            // Objects placed below the list itself are not its items, so they keep the name that
            // applied outside it.
            Collect(*child, list);
        }
    }
};

}

void UIAudit::Enable(std::set<std::string> meant)
{
    m_enabled = true;
    // Replaces the set, so enabling again also forgets what has been logged and lets it be logged
    // once more.
    m_known = std::move(meant);
}

void UIAudit::ReportUnbound(const SceneObject& parent, std::string_view name)
{
    if (!m_enabled)
        return;
    // Outside a view, the parent's name stands in for the view's.
    const auto view = parent.GetComponentInParent<UIView>();
    Report(view ? view->GetName() : parent.Name, name, "is bound, but is no control of " + parent.Path());
}

void UIAudit::CheckHandlers(UIView& view)
{
    if (!m_enabled)
        return;
    Calls calls;
    calls.Collect(view.Node(), "");

    const HandlerTable& handlers = view.Handlers();
    for (const std::string& name : handlers.Names())
    {
        // Handlers without this prefix are passed over, even when no control in the layout calls
        // them.
        if (name.starts_with("OnView") && !calls.Names.contains(name))
            Report(view.GetName(), name, "is a handler that no control calls");
    }
    for (const auto& [button, names] : calls.ByButton)
    {
        // One registered name is enough: a button with only a long-press handler is not reported.
        if (std::ranges::none_of(names, [&](const std::string& name) { return handlers.Find(name) != nullptr; }))
            Report(view.GetName(), button, "is a button without a registered handler");
    }
}

void UIAudit::Report(std::string_view view, std::string_view name, std::string_view finding)
{
    // Meant and already logged findings share this set, so a failed insert covers both. The
    // finding's text is not in the key: a second, different finding on the same view and name
    // stays silent.
    if (m_known.insert(Format("{0}/{1}", view, name)).second)
        Log::Error(Format("{0}/{1} {2}", view, name, finding));
}

}
