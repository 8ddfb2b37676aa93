#pragma once

#include "Framework/Runtime/UI/UIView.h"

#include <deque>

namespace Framework::Runtime::inline UI
{

/// Opens and closes the views, one at a time; requests that come meanwhile wait their turn. A view is known by its
/// class's name, which is also its layout's. A request that fails is logged, and the queue goes on.
class UIManager : public SingletonGameModule<UIManager>
{
public:
    template <class T>
    using ViewCallback = Callback<Ref<T>>;

    Task<> Startup() override;
    Task<> Shutdown() override;

    template <class T>
    static const std::string& GetViewName()
    {
        return ShortName(typeid(T));
    }

    /// The callback runs when the open animation has ended and the next request has started. A view that is open
    /// already only takes the new data and calls back, unless it TakesTurns.
    template <class T>
    void OpenView(AnyUIData data = {}, ViewCallback<T> callback = {})
    {
        const auto typed = [callback = std::move(callback)](const Ref<UIView>& view) { callback(view.As<T>()); };
        OpenViewByName(GetViewName<T>(), std::move(data), {this, typed});
    }

    void OpenViewByName(const std::string& viewName, AnyUIData data = {}, ViewCallback<UIView> callback = {});

    /// Does nothing while that view's own opening or closing is in progress.
    void CloseView(const Ref<UIView>& view);

    template <class T>
    void CloseView()
    {
        CloseView(GetOpenedViewByName(GetViewName<T>()));
    }

    /// Asks every view of the layer to close, but for the combat power pop-up.
    void CloseOtherView(UILayer uiLayer);

    template <class T>
    Ref<T> GetOpenedView() const
    {
        return GetOpenedViewByName(GetViewName<T>()).template As<T>();
    }

    Ref<UIView> GetOpenedViewByName(std::string_view viewName) const;

    /// Whether the view is open, is being loaded, or waits for its turn to open.
    bool IsOpenOrAwaited(std::string_view viewName) const;

    /// In the order of their opening.
    std::vector<Ref<UIView>> OpenedViews() const { return m_openedViews.Values(); }
    bool HaveProcessingView() const { return !m_processingView.empty(); }

private:
    friend class UIView;

    using ViewStack = std::vector<Ref<UIView>>;

    void CreateLayer(UILayer layer);
    void CreateView(const std::string& name, AnyUIData data, ViewCallback<UIView> callback);
    UIView& SetUpView(const std::string& name, SceneObject& gameObject);
    void OnViewOpened(UIView& view, ViewCallback<UIView> callback);
    void OnViewClosed(UIView& view);
    void OnViewDestroyed(UIView& view);
    void ClearProcessingView();
    void CheckDelayActions();

    Ref<SceneObject> m_uiRoot;
    OrderedMap<UILayer, Ref<SceneObject>> m_layers;
    OrderedMap<UILayer, ViewStack> m_stacks;
    OrderedMap<std::string, Ref<UIView>> m_openedViews;
    OrderedMap<std::string, Ref<UIView>> m_closedViews;
    std::deque<std::function<void()>> m_delayActions;
    OrderedMap<std::string, std::vector<std::function<void()>>> m_waitingForClose;
    std::deque<std::string> m_awaitedViews; ///< Those whose opening is among m_delayActions.
    std::string m_processingView;
};

inline UIManager& Screens()
{
    return *UIManager::Instance();
}

}
