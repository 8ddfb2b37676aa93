#pragma once

#include "Engine/Core/Callback.h"
#include "Framework/Runtime/EventBus.h"
#include "Framework/Runtime/UI/Components/UIContainer.h"
#include "Framework/Runtime/UI/UIData.h"
#include "Framework/Runtime/UI/UIEnums.h"

namespace Framework::Runtime::inline UI
{

class UIAnimator;

/// A screen or a pop-up; docs/screens.md shows how to write one. It is made at its first opening and then kept.
/// A hook that throws is logged, and the opening or closing goes on.
class UIView : public UIContainer
{
public:
    /// What it was last opened with.
    AnyUIData Data;

    void SetData(AnyUIData data);

    /// Empty when the view was opened with something else. Good for this frame, even if the view is opened anew.
    template <class T>
    Checked<T> DataAs() const
    {
        return Data.As<T>();
    }

    /// These four answer the layout's `layer`, `mask`, `open` and `close`.
    virtual UILayer GetLayer() const { return m_layer; }
    virtual bool Mask() const { return m_mask; }
    virtual UIAnimationType GetOpenViewAnimationType() const { return m_openAnimation; }
    virtual UIAnimationType GetCloseWViewAnimationType() const { return m_closeAnimation; }
    virtual bool ChildTypeMask() const { return false; }

    /// Whether a request that finds it open waits until it has closed, instead of replacing its data.
    virtual bool TakesTurns() const { return false; }

    /// Acts once for each opening, and not before the open animation has ended.
    virtual void Close();

    /// From the open animation's start to the end of OnViewOpened: a close asked meanwhile is dropped.
    bool IsOpening() const { return m_opening; }

    void Describe(Fields& fields) override;

protected:
    /// Both are registered already.
    virtual void OnViewCloseBtnClicked() { Close(); }
    virtual void OnViewUIMaskClicked() { Close(); }

    /// Once, with the first data set, before the first opening.
    virtual void OnViewInitialized() {}

    /// The place to subscribe and to fill the controls.
    virtual void OnViewOpenAnimationBegin() {}
    virtual void OnViewOpenAnimationEnd() {}
    virtual void OnViewOpened() {}
    virtual void OnViewCloseAnimationBegin() {}
    virtual void OnViewCloseAnimationEnd() {}

    /// An override that does not call this keeps its subscriptions.
    virtual void OnViewClosed() { UnSubscribeView(); }

    void SubscribeView(std::string_view eventId, const EventHandler& callback);
    void UnSubscribeView();

    void OnCacheComponent() override;
    void OnDestroyed() override;

private:
    friend class UIManager;

    void RegisterCommonHandlers(HandlerTable& handlers) final;
    void DoOpenAnimation(Action callback);
    void DoCloseAnimation(Action callback);
    void RunHook(void (UIView::*hook)());

    Ref<UIAnimator> m_animator;
    OrderedMap<int, std::string> m_eventKeys;
    bool m_closeClick = false;
    bool m_opening = false;

    UILayer m_layer = UILayer::Default;
    UIAnimationType m_openAnimation = UIAnimationType::None;
    UIAnimationType m_closeAnimation = UIAnimationType::None;
    bool m_mask = true;
};

}
