/*
 * Drives the loading screen from its creation on. Create instantiates the template under the
 * scene's root, OnCreated wires the buttons and listens for LOADING_CHANGED, and the reported
 * progress moves the bar. ShowTips and StandBehindViews keep a timer and a saved sorting order
 * between calls, so that repeated calls work.
 */
#include "Game/Views/Main/LoadingTipsView.h"

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Template.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/Slider.h"
#include "Engine/UI/Graphics/Canvas.h"
#include "Engine/UI/Graphics/Text.h"
#include "Framework/Runtime/EventBus.h"
#include "Framework/Runtime/UI/LocalizedUIItem.h"
#include "Game/GameDataEvents.h"

#include <algorithm>

namespace Game::inline Views
{

DORVO_COMPONENT(LoadingTipsView);

void LoadingTipsView::Create()
{
    AssetSystem::Get().Load<Template>(ObjectName)->Instantiate(Scene::Get().Root()).Name = ObjectName;
}

void LoadingTipsView::Describe(Fields& fields)
{
    fields("slider", m_slider)("tipButton", m_tipBtn)("closeButton", m_closeBtn)("ageNotice", m_ageNotice);
}

void LoadingTipsView::OnCreated()
{
    m_tipBtn->Clicked = {this, &LoadingTipsView::OnAgeNoticeBtnClicked};
    m_closeBtn->Clicked = {this, &LoadingTipsView::OnCloseAgeNotice};
    Events().Subscribe(GameDataEvents::LOADING_CHANGED, {this, &LoadingTipsView::OnLoadingChanged});
}

void LoadingTipsView::OnDestroyed()
{
    // The bus may already be gone when the game shuts down, so it is asked for and not assumed.
    if (const auto events = EventBus::Instance())
        events->Unsubscribe(GameDataEvents::LOADING_CHANGED, {this, &LoadingTipsView::OnLoadingChanged});
}

void LoadingTipsView::OnLoadingChanged(float progress)
{
    // The modules do not report in order (the back end's 0.2 comes before the tables' 0.1), and the bar never steps
    // back.
    m_slider->SetValue(std::max(m_slider->Value(), progress));

    // The first progress is the tables', and brings the words.
    if (SceneObject& worded = Node().Require("Worded"); !worded.IsActive())
    {
        worded.SetActive(true);
        LocalizedUIItem::LocalizeAll(worded);
    }
}

void LoadingTipsView::ShowTips(std::string tips)
{
    SceneObject& box = Node().Require("TipsBg");
    box.Require("TipsTxt").GetComponent<Text>()->SetText(std::move(tips));
    box.SetActive(true);
    // Without this, the timer of an earlier tip would hide a later one too soon: with tips at 0
    // and 1.5 seconds the box must close at 3.5, not at 2.
    m_dis.Kill();
    m_dis = Tween::Timer(box, 2).OnComplete({&box, [&box] { box.SetActive(false); }});
}

void LoadingTipsView::StandBehindViews(bool behind)
{
    Canvas& canvas = *Node().GetComponent<Canvas>();
    // The saved order also tells which state holds, so a second call with true does not overwrite
    // it with -1.
    if (behind && !m_ownOrder)
        m_ownOrder = std::exchange(canvas.SortingOrder, -1);
    else if (!behind && m_ownOrder)
        canvas.SortingOrder = *std::exchange(m_ownOrder, std::nullopt);
}

}
