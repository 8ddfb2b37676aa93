/*
 * Runs the tutorial's steps on screen: it waits for the step's view, cuts a hole in a mask over
 * the control and passes the touch on. DoGuide answers the start and step events, and either shows
 * the step at once or leaves m_waitGuide set until OnViewFinished reports the view.
 * RefreshViewData then lays out the step, LateUpdate keeps the hole on the control, and the two
 * click handlers finish the step through GuideInfo. ReleaseTarget lets go of the control before
 * another step and at the end.
 */
#include "Game/Views/Main/GuideView.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Graphics/Canvas.h"
#include "Engine/UI/Graphics/Graphic.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Views/Main/GuideTarget.h"

namespace Game::inline Views
{
namespace
{

// The values of GuideType and ArrowDir.
constexpr int PointerOnly = 1;
constexpr int PointerAndText = 2;
constexpr int TextOnly = 3;
constexpr int FromAbove = 1;
constexpr int FromBelow = 2;

constexpr Color MaskColor{0, 0, 0, 0.6F};
constexpr Color NoMaskColor{0, 0, 0, 0};

const GuideConfig& CurrentStep()
{
    // Needs a row for the present guide id, since the result is dereferenced at once;
    // OnViewFinished asks IsGuiding before it calls this.
    return *Tables().GetGuide(Player().GuideInfo->GetGuideId());
}

}

DORVO_COMPONENT(GuideView);

void GuideView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewCircleBtnClicked);
    DORVO_HANDLER(handlers, OnViewFullBtnClicked);
}

void GuideView::OnViewInitialized()
{
    SubscribeView(GameDataEvents::GUIDE_START, {this, &GuideView::DoGuide});
    SubscribeView(GameDataEvents::DO_GUIDE, {this, &GuideView::DoGuide});
    SubscribeView(GameDataEvents::GUIDE_OVER, {this, &GuideView::GuideOver});
    SubscribeView(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, {this, &GuideView::OnViewFinished});
    Graphic& mask = Child<Graphic>("_CircleMaskImg");
    // The hole is written into the material itself, so the mask gets its own copy; otherwise other
    // graphics with the same material would change too.
    mask.SetMaterial(mask.GetMaterial()->Copy());
    RefreshView(Bind().Show("_BgGameObj"));
}

void GuideView::DoGuide()
{
    m_waitGuide = true;
    ReleaseTarget();

    // Nothing points at the last step's control while the next one's screen is on its way.
    RefreshView(Bind().Show("CircleBtn", false).Show("_TxtImg", false));
    const GuideConfig& step = CurrentStep();
    if (step.GuideType == TextOnly || Screens().GetOpenedViewByName(step.Param1))
        RefreshViewData();
}

void GuideView::OnViewFinished(const Ref<UIView>& view)
{
    if (m_waitGuide && Player().GuideInfo->IsGuiding() && view->GetName() == CurrentStep().Param1)
        RefreshViewData();
}

void GuideView::GuideOver()
{
    ReleaseTarget();
    for (const char* part : {"_BgGameObj", "_CircleMaskImg", "_TxtImg", "_Txt2GameObj", "CircleBtn", "FullBtn"})
        RefreshView(Bind().Show(part, false));
}

void GuideView::RefreshViewData()
{
    Events().Broadcast(GameDataEvents::BATTLE_PAUSE);
    // Cleared before the layout: views that finish opening later do not restart the step, and a
    // fresh step accepts one touch again.
    m_waitGuide = false;
    m_click = false;
    const GuideConfig& step = CurrentStep();
    const bool isText = step.GuideType == TextOnly;
    if (!isText && !PointAt(step))
        return;

    const std::string text = step.GuideType == PointerOnly ? "" : step.CharText;
    RefreshView(Bind()
                    .Show("_CircleMaskImg")
                    .Tint(isText || step.Param1 == "ShopRewardView" ? NoMaskColor : MaskColor)
                    .Show("_TxtImg", step.GuideType == PointerAndText)
                    .Show("_Txt2GameObj", isText)
                    .Text("_DesTxt", text)
                    .Text("_Des2Txt", text)
                    .Show("CircleBtn", !isText)
                    .Show("FullBtn", isText)
                    .Show("_UpFingerGameObj", step.ArrowDir == FromAbove)
                    .Show("_DownFingerGameObj", step.ArrowDir == FromBelow));
}

bool GuideView::PointAt(const GuideConfig& step)
{
    const Ref<UIView> view = Screens().GetOpenedViewByName(step.Param1);
    if (!view)
    {
        Log::Error("guide get view is null or not opened ? " + step.Param1);
        return false;
    }
    const GuideTarget target = GuideTarget::Find(*view, step.Param2);
    if (!target.Control)
        return false;

    m_ignoreClick = target.IsOnlyShown;
    m_targetGameObj = target.Control;
    m_targetGameObj->Parent()->SetActive(true);
    // A canvas of its own gives the control a sorting order apart from the rest of its view;
    // ReleaseTarget destroys the canvas and leaves the control.
    m_targetCanvas = m_targetGameObj->AddComponent<Canvas>();
    m_targetCanvas->SortingOrder = 1;
    PlaceHole();
    return true;
}

// The control may still be sliding into its place.
void GuideView::LateUpdate()
{
    if (!m_targetGameObj)
        return;
    PlaceHole();
    CloseLatePopup();
}

// The claim that starts a tutorial may also raise a pop-up, which is still opening when the others are closed.
void GuideView::CloseLatePopup()
{
    for (const Ref<UIView>& view : Screens().OpenedViews())
    {
        if (!Screens().HaveProcessingView() && view->GetLayer() == UILayer::Tip &&
            view->GetName() != "CombatChangeView" && view->GetName() != CurrentStep().Param1)
            view->Close();
    }
}

void GuideView::PlaceHole()
{
    constexpr float TextDistance = 178;
    constexpr float NoRoomAbove = 360;

    const Rect bounds = m_targetGameObj->ScreenRect();
    SceneObject& hole = Child("CircleBtn");
    hole.SetScreenPosition(bounds.Center());
    hole.SetSize(bounds.Size());
    // The vector holds the centre and half the size: a 200 by 80 control at (300, 500) gives (300,
    // 500, 100, 40).
    Child<Graphic>("_CircleMaskImg").GetMaterial()->SetVector("_Hole", {bounds.Center(), bounds.Size() / 2.F});

    SceneObject& textBox = Child("_TxtImg");
    // The text stands above a control in the lower part and below a higher one: y = 100 puts it at
    // 278, y = 400 at 222.
    const float y = hole.LocalPosition().y;
    textBox.SetLocalPosition({textBox.LocalPosition().x, y < NoRoomAbove ? y + TextDistance : y - TextDistance});
}

void GuideView::ReleaseTarget()
{
    Engine::Destroy(m_targetCanvas);
    m_targetGameObj = nullptr;
    // A hole with no size, so the mask has no gap until PlaceHole runs for a new target.
    Child<Graphic>("_CircleMaskImg").GetMaterial()->SetVector("_Hole", {0, 0, 0, 0});
}

void GuideView::OnViewCircleBtnClicked()
{
    // Set before FinishGuide, because that may show the next step and clear m_click again; set
    // afterwards, the flag would swallow the next step's touch.
    if (std::exchange(m_click, true))
        return;

    // Taken now, because finishing the step shows the next one.
    const GuideConfig& step = CurrentStep();
    const Ref<UIView> view = m_ignoreClick ? nullptr : Screens().GetOpenedViewByName(step.Param1);
    Player().GuideInfo->FinishGuide();
    if (view)
        view->GuideClick(step.Param2);
}

void GuideView::OnViewFullBtnClicked()
{
    if (!std::exchange(m_click, true))
        Player().GuideInfo->FinishGuide();
}

}
