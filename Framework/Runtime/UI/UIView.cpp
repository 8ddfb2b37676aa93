/*
 * Runs a view's part of opening and closing: the hooks, the animation between them, its data and
 * its event subscriptions. UIManager calls DoOpenAnimation or DoCloseAnimation and learns of the
 * end from the callback, which comes after the last hook. The end of an opening sets m_closeClick
 * and Close uses it up, so a second click on a close button does nothing.
 */
#include "Framework/Runtime/UI/UIView.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Tasks/Scheduler.h"
#include "Framework/Runtime/GameQueries.h"
#include "Framework/Runtime/UI/Effects/UIAnimator.h"
#include "Framework/Runtime/UI/UIComponentHolder.h"
#include "Framework/Runtime/UI/UIManager.h"
#include "Framework/Runtime/UI/UIViewControl.h"

namespace Framework::Runtime::inline UI
{

void UIView::Describe(Fields& fields)
{
    fields("layer", m_layer)("mask", m_mask)("open", m_openAnimation)("close", m_closeAnimation);
}

void UIView::RegisterCommonHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewCloseBtnClicked);
    DORVO_HANDLER(handlers, OnViewUIMaskClicked);
}

void UIView::OnCacheComponent()
{
    // This animator reports the end of both animations, so it must exist before the first opening.
    m_animator = Node().AddComponent<UIAnimator>();
    for (UIViewControl* control : Holder().Controls<UIViewControl>())
        control->SetParentView(this);
}

void UIView::OnDestroyed()
{
    UIContainer::OnDestroyed();
    // At shutdown a view may outlive the manager.
    if (!UIManager::Destoryed())
        Screens().OnViewDestroyed(*this);
}

void UIView::SetData(AnyUIData data)
{
    // A handler that is reading the old data may be the one that opens the view again.
    if (Data)
        Scheduler::Get().Post([retired = Data] {});
    Data = std::move(data);
}

void UIView::Close()
{
    if (std::exchange(m_closeClick, false))
        Screens().CloseView(this);
}

void UIView::SubscribeView(std::string_view eventId, const EventHandler& callback)
{
    // A negative key means that there is no subscription to remember.
    if (const int key = Events().SubscribeView(eventId, callback); key >= 0)
        m_eventKeys.Set(key, std::string(eventId));
}

void UIView::UnSubscribeView()
{
    // The map is emptied before the loop, so a second call finds nothing to undo.
    for (const auto& [key, eventId] : std::exchange(m_eventKeys, {}))
        Events().UnsubscribeView(eventId, key);
}

void UIView::DoOpenAnimation(Action callback)
{
    const auto finish = [this, callback = std::move(callback)] {
        RunHook(&UIView::OnViewOpenAnimationEnd);
        RunHook(&UIView::OnViewOpened);
        // Set after OnViewOpened, so a Close from inside that hook is dropped. Both flags must be
        // right before the callback, which starts the next request.
        m_closeClick = true;
        m_opening = false;
        callback();
    };
    m_opening = true;
    RunHook(&UIView::OnViewOpenAnimationBegin);
    if (m_animator)
        m_animator->DoAnimation(GetOpenViewAnimationType(), {this, finish});
}

void UIView::DoCloseAnimation(Action callback)
{
    const auto finish = [this, callback = std::move(callback)] {
        RunHook(&UIView::OnViewCloseAnimationEnd);
        RunHook(&UIView::OnViewClosed);
        // Leads to UIManager::OnViewClosed, which hides the node; the hooks above still find it
        // active.
        callback();
    };
    RunHook(&UIView::OnViewCloseAnimationBegin);
    const auto type = GameQueries::Current().IsGuiding() ? UIAnimationType::None : GetCloseWViewAnimationType();
    if (m_animator)
        m_animator->DoAnimation(type, {this, finish});
}

void UIView::RunHook(void (UIView::*hook)())
{
    // A call through a member pointer is virtual, so the subclass's override runs.
    Guarded([&] { (this->*hook)(); });
}

}
