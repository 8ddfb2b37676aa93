/*
 * Makes the layers, closes views and runs the queue of requests. CloseView starts the closing
 * animation; at its end OnViewClosed hides the view and keeps it in m_closedViews for its next
 * opening. While m_processingView is set, new requests go to m_delayActions. ClearProcessingView
 * empties it and has CheckDelayActions start the request at the front.
 */
#include "Framework/Runtime/UI/UIManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/Scheduler.h"

namespace Framework::Runtime::inline UI
{

Task<> UIManager::Startup()
{
    m_uiRoot = Scene::Get().Find("UIRoot");
    if (!m_uiRoot)
        throw Error("the scene has no UIRoot");
    m_uiRoot->Persistent = true;
    // Made in the enumeration's order, so that the layers lie from back to front under the root.
    for (size_t layer = 0; layer < NamesOf(UILayer()).size(); ++layer)
        CreateLayer(static_cast<UILayer>(layer));
    co_return;
}

Task<> UIManager::Shutdown()
{
    // The requests and m_processingView go before the layers are destroyed, so views that die with
    // them neither start a request nor post a ClearProcessingView.
    m_delayActions.clear();
    m_waitingForClose.Clear();
    m_awaitedViews.clear();
    m_processingView.clear();
    for (const Ref<SceneObject>& layer : m_layers.Values())
        Engine::Destroy(layer);
    m_uiRoot = nullptr;
    m_layers.Clear();
    m_stacks.Clear();
    m_openedViews.Clear();
    m_closedViews.Clear();
    co_return;
}

void UIManager::CreateLayer(UILayer layer)
{
    SceneObject& root = m_uiRoot->CreateChild(NamesOf(layer)[static_cast<size_t>(layer)]);
    // Stretches the layer over the whole root.
    root.SetAnchors({0, 0}, {1, 1});
    m_layers.Set(layer, root);
}

Ref<UIView> UIManager::GetOpenedViewByName(std::string_view viewName) const
{
    const Ref<UIView>* view = m_openedViews.Find(viewName);
    return view ? *view : nullptr;
}

void UIManager::CloseView(const Ref<UIView>& view)
{
    if (!view || view->GetName() == m_processingView)
        return;
    if (HaveProcessingView())
    {
        // The name is copied because the view may be gone when the action runs. In that case
        // nothing is opened or closed, so the action itself must pass the turn on.
        m_delayActions.emplace_back([this, view, name = view->GetName()] {
            if (view)
                return CloseView(view);
            Log::Error(name + " was destroyed before it could close");
            CheckDelayActions();
        });
        return;
    }
    m_processingView = view->GetName();
    view->DoCloseAnimation({view.Get(), [this, view] { OnViewClosed(*view); }});
}

void UIManager::OnViewClosed(UIView& view)
{
    // A view that was closed already skips the bookkeeping, but its turn still has to end below.
    if (!m_closedViews.Contains(view.GetName()))
    {
        view.Node().SetActive(false);
        m_openedViews.Erase(view.GetName());
        m_closedViews.Set(view.GetName(), view);

        ViewStack& stack = m_stacks.FindOrAdd(view.GetLayer());
        std::erase(stack, Ref(view));
        // With A, B, C in the stack, closing C brings B to the front of the layer.
        if (!stack.empty())
            stack.back()->Node().SetAsLastSibling();

        // They asked before anyone who is in the queue now.
        const auto waiting = std::exchange(m_waitingForClose.FindOrAdd(view.GetName()), {});
        m_delayActions.insert(m_delayActions.begin(), waiting.begin(), waiting.end());
    }
    ClearProcessingView();
}

void UIManager::CloseOtherView(UILayer uiLayer)
{
    const auto isSpared = [](const Ref<UIView>& view) { return view && view->GetName() == "CombatChangeView"; };
    // A copy, since closing changes the stack. The stack itself is cut down to the spared view
    // first, so that no view about to close is brought to the front; the newest is asked first.
    const ViewStack views = m_stacks.FindOrAdd(uiLayer);
    std::erase_if(m_stacks.At(uiLayer), std::not_fn(isSpared));
    for (auto view = views.rbegin(); view != views.rend(); ++view)
    {
        if (*view && !isSpared(*view))
            (*view)->Close();
    }
}

void UIManager::OnViewDestroyed(UIView& view)
{
    const std::string& name = view.GetName();
    // Compares the object as well as the name, so a view that was never registered cannot remove a
    // registered one of its name.
    const auto isKept = [&](const auto& views) { return views.Contains(name) && views.At(name) == Ref(view); };
    if (!isKept(m_openedViews) && !isKept(m_closedViews))
        return;
    m_openedViews.Erase(name);
    m_closedViews.Erase(name);
    std::erase(m_stacks.FindOrAdd(view.GetLayer()), Ref(view));

    // Its animation ends with it and will never report.
    if (name == m_processingView)
        Scheduler::Get().Post(Action(this, &UIManager::ClearProcessingView));
}

void UIManager::ClearProcessingView()
{
    m_processingView.clear();
    CheckDelayActions();
}

void UIManager::CheckDelayActions()
{
    if (m_delayActions.empty())
        return;
    // Taken out of the queue before it runs, since a request may itself change the queue. One is
    // enough: when it is done, it leads back here through ClearProcessingView.
    const auto request = std::move(m_delayActions.front());
    m_delayActions.pop_front();
    request();
}

}
