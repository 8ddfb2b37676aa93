/*
 * Carries a button event from an item up to the view's handlers. An item first lets UIContainer
 * handle the event, then Forward passes the sender and the item's index to the owning control, and
 * CallView there turns them into a handler name and a call on the parent view. SetParent and
 * BindData must have run before that, since the parent and the index come from them.
 */
#include "Framework/Runtime/UI/Lists/UIItem.h"

#include "Framework/Runtime/UI/LocalizedUIItem.h"
#include "Framework/Runtime/UI/UIEventNames.h"
#include "Framework/Runtime/UI/UIView.h"

namespace Framework::Runtime::inline UI
{

DORVO_COMPONENT(UIGridItem);
DORVO_COMPONENT(UIScrollRectItem);

void UIItemsControl::OnChildButtonClick(const Ref<SceneObject>& sender, int index)
{
    CallView(UIEventNames::OnClicked, sender, index, Twin::Go);
}

void UIItemsControl::OnChildButtonPressed(const Ref<SceneObject>& sender, int index)
{
    CallView(UIEventNames::OnPressed, sender, index);
}

void UIItemsControl::OnChildButtonReleased(const Ref<SceneObject>& sender, int index)
{
    CallView(UIEventNames::OnReleased, sender, index);
}

void UIItemsControl::OnChildButtonLongPressed(const Ref<SceneObject>& sender, int index)
{
    CallView(UIEventNames::OnLongPressed, sender, index);
}

void UIItemsControl::OnChildButtonLongReleased(const Ref<SceneObject>& sender, int index)
{
    CallView(UIEventNames::OnLongReleased, sender, index);
}

// A button "Buy" in a control "Shop" gives the name "ShopBuy", and "ShopBuyGo" for the twin. With
// no view, sender or record nothing is called.
void UIItemsControl::CallView(std::string_view format, const Ref<SceneObject>& sender, int index, Twin twin)
{
    // Asked twice: the first handler may shorten the list.
    const auto isListed = [&] {
        return m_parentView && sender && Entries() && index >= 0 && std::cmp_less(index, Entries()->Datas.size());
    };
    if (!isListed())
        return;
    const std::string name = ControlName() + sender->Name;
    m_parentView->CallHandler(format, name, index);
    if (twin == Twin::Go && isListed())
        m_parentView->CallHandler(format, name + "Go",
                                  UIGridClickedData{index, sender, Entries()->Datas[index].SerialNumber});
}

void UIItem::OnCacheComponent()
{
    LocalizedUIItem::LocalizeAll(Node());
}

// ProvideData calls this before BindData, so the item is cached before its view is refreshed.
void UIItem::SetParent(Component& parent)
{
    CacheComponent();
    m_parent = parent;
}

// The index is stored before the refresh, so an event raised while the view is being filled
// already carries the new one.
void UIItem::BindData(int index, const UIBindableContainerData& bindableData)
{
    m_index = index;
    RefreshView(bindableData);
}

// The parent is held as a plain Component, so the cast looks for its control part; if there is
// none, the event ends here. The index is read at this moment, after the container's own handling.
void UIItem::Forward(void (UIItemsControl::*operation)(const Ref<SceneObject>&, int),
                     const Ref<SceneObject>& sender) const
{
    if (auto* control = dynamic_cast<UIItemsControl*>(m_parent.Get()))
        (control->*operation)(sender, m_index);
}

void UIItem::OnButtonClick(Ref<SceneObject> sender)
{
    UIContainer::OnButtonClick(sender);
    Forward(&UIItemsControl::OnChildButtonClick, sender);
}

void UIItem::OnButtonPressed(Ref<SceneObject> sender)
{
    UIContainer::OnButtonPressed(sender);
    Forward(&UIItemsControl::OnChildButtonPressed, sender);
}

void UIItem::OnButtonReleased(Ref<SceneObject> sender)
{
    UIContainer::OnButtonReleased(sender);
    Forward(&UIItemsControl::OnChildButtonReleased, sender);
}

void UIItem::OnButtonLongPressed(Ref<SceneObject> sender)
{
    UIContainer::OnButtonLongPressed(sender);
    Forward(&UIItemsControl::OnChildButtonLongPressed, sender);
}

void UIItem::OnButtonLongReleased(Ref<SceneObject> sender)
{
    UIContainer::OnButtonLongReleased(sender);
    Forward(&UIItemsControl::OnChildButtonLongReleased, sender);
}

void UIItem::OnButtonPointerEntered(Ref<SceneObject> sender)
{
    UIContainer::OnButtonPointerEntered(sender);
    Forward(&UIItemsControl::OnChildButtonPointerEntered, sender);
}

void UIItem::OnButtonPointerExited(Ref<SceneObject> sender)
{
    UIContainer::OnButtonPointerExited(sender);
    Forward(&UIItemsControl::OnChildButtonPointerExited, sender);
}

}
