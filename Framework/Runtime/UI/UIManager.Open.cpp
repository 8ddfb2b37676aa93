/*
 * Takes a request to open a view from its name to the end of its animation. OpenViewByName queues
 * it, hands new data to an open view, shows a closed one again or has CreateView load one; the
 * last two ways meet in OnViewOpened. m_processingView holds the name meanwhile and makes other
 * requests wait. A request that ends, well or badly, must reach ClearProcessingView, or the queue
 * stands still.
 */
#include "Framework/Runtime/UI/UIManager.h"

#include "Engine/Assets/Template.h"
#include "Engine/Core/Log.h"
#include "Framework/Runtime/ResourceManagement/AssetPreloadManager.h"
#include "Framework/Runtime/UI/Components/UIButton.h"
#include "Framework/Runtime/UI/LocalizedUIItem.h"
#include "Framework/Runtime/UI/UIAudit.h"

#include <algorithm>

namespace Framework::Runtime::inline UI
{
namespace
{

void AddMask(UIView& view)
{
    const auto mask = Preloaded().GetPreloadedGameObject("UIMask");
    if (!mask || !view.Mask() || view.GetLayer() == UILayer::Child || view.GetLayer() == UILayer::Navigation)
        return;
    SceneObject& copy = mask->Instantiate(view.Node());
    copy.Name = "UIMask";
    copy.SetAsFirstSibling();
}

}

void UIManager::OpenViewByName(const std::string& viewName, AnyUIData data, ViewCallback<UIView> callback)
{
    if (HaveProcessingView())
    {
        // The name enters with the action and leaves when it runs. Queued openings keep their
        // order, so the front name is this one; a queued close adds no name.
        m_awaitedViews.push_back(viewName);
        m_delayActions.emplace_back([this, viewName, data, callback] {
            m_awaitedViews.pop_front();
            OpenViewByName(viewName, data, callback);
        });
        return;
    }
    m_processingView = viewName;

    if (const Ref<UIView> view = GetOpenedViewByName(viewName); view && view->TakesTurns())
    {
        // Parked until OnViewClosed moves it to the front of m_delayActions. The turn is given up
        // at once, because CloseView ignores the view that m_processingView names.
        m_waitingForClose.FindOrAdd(viewName).emplace_back(
            [this, viewName, data, callback] { OpenViewByName(viewName, data, callback); });
        ClearProcessingView();
    }
    else if (view)
    {
        // Starts the next queued request before this one sets its data and calls back.
        ClearProcessingView();
        Guarded([&] {
            view->SetData(std::move(data));
            callback(view);
        });
    }
    else if (const Ref<UIView>* kept = m_closedViews.Find(viewName))
    {
        (*kept)->SetData(std::move(data));
        // A kept view is shown again without SetUpView and OnViewInitialized, which are for a
        // newly loaded one.
        OnViewOpened(**kept, std::move(callback));
    }
    else
        CreateView(viewName, std::move(data), std::move(callback));
}

bool UIManager::IsOpenOrAwaited(std::string_view viewName) const
{
    // Requests parked in m_waitingForClose need no test of their own: while they are parked, their
    // view is open.
    return GetOpenedViewByName(viewName) || viewName == m_processingView ||
           std::ranges::count(m_awaitedViews, viewName) > 0;
}

void UIManager::CreateView(const std::string& name, AnyUIData data, ViewCallback<UIView> callback)
{
    const auto giveUp = [this, name](const std::string& reason) {
        Log::Error(Format("{0} cannot open: {1}", name, reason));
        ClearProcessingView();
    };
    // The failure is thrown again only to sort it by type. After Cancelled the name stays in
    // m_processingView, so no queued request starts.
    const auto onFailed = [giveUp](const std::exception_ptr& failure) {
        try
        {
            std::rethrow_exception(failure);
        }
        catch (const Cancelled&)
        {
            return; // The game is shutting down.
        }
        catch (const std::exception& error)
        {
            giveUp(error.what());
        }
    };
    const auto onArrived = [=, this](const std::string& /*assetName*/, const Ref<SceneObject>& gameObject) {
        try
        {
            // The data is set before OnViewInitialized, so that hook can read it. The object is
            // then inactive until OnViewOpened shows it.
            UIView& view = SetUpView(name, *gameObject);
            view.SetData(data);
            view.RunHook(&UIView::OnViewInitialized);
            gameObject->SetActive(false);
        }
        catch (const std::exception& error)
        {
            // The view is in neither map yet, so OnViewDestroyed ignores it, and giveUp alone lets
            // the queue go on.
            Engine::Destroy(gameObject);
            return giveUp(error.what());
        }
        OnViewOpened(*gameObject->GetComponent<UIView>(), callback);
    };
    if (Assets().InstantiateGameObject(name, {this, onArrived}, {this, onFailed}) == AssetManager::InvalidTaskId)
        giveUp("it has no layout");
}

UIView& UIManager::SetUpView(const std::string& name, SceneObject& gameObject)
{
    UIView* view = gameObject.FindComponent<UIView>();
    if (!view || view->GetName() != name)
        throw Error("its layout is not a <View> of that name");
    gameObject.Name = name;
    const Ref<SceneObject>* layer = m_layers.Find(view->GetLayer());
    // A layer value that Startup made no node for puts the view directly under the root.
    gameObject.SetParent(layer ? *layer : *m_uiRoot);

    LocalizedUIItem::LocalizeAll(gameObject);
    view->CacheComponent();
    UIAudit::Get().CheckHandlers(*view);
    // Comes after CacheComponent; OnViewOpened binds the mask's click itself.
    AddMask(*view);
    return *view;
}

void UIManager::OnViewOpened(UIView& view, ViewCallback<UIView> callback)
{
    const Ref<UIView> opening = view;
    // Called before the animation if the layer's stack is empty, and again after it has started.
    // For an empty stack, A is pushed first; if its animation ends at once and the queue opens B,
    // the stack is A, B, and the second call finds A there and adds nothing.
    const auto push = [&] {
        // With no animation the view may have been closed, and even opened again, before its own opening returns.
        ViewStack& stack = m_stacks.FindOrAdd(view.GetLayer());
        if (opening && m_openedViews.Contains(view.GetName()) && std::ranges::count(stack, opening) == 0)
            stack.push_back(opening);
    };
    const auto finish = [this, opening, callback = std::move(callback)] {
        if (const auto mask = opening->Node().Find("UIMask"); mask && mask->GetComponent<UIButton>())
            UIContainer::BindUIMaskClick(*mask->GetComponent<UIButton>(), *opening);
        ClearProcessingView();
        Guarded([&] { callback(opening); });
    };

    // The view counts as open from here, before its animation. Its name moves from one map to the
    // other, so a later request finds it in just one.
    m_openedViews.Set(view.GetName(), opening);
    m_closedViews.Erase(view.GetName());
    if (m_stacks.FindOrAdd(view.GetLayer()).empty())
        push();
    view.Node().SetAsLastSibling();
    view.Node().SetActive(true);
    view.DoOpenAnimation({&view, finish});
    push();
}

}
