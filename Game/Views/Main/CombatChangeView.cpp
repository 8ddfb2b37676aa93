#include "Game/Views/Main/CombatChangeView.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Framework/Runtime/Extensions/RigExtensions.h"
#include "Framework/Runtime/TimeManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/CommonUtils.h"
#include "Game/Views/Common/PlaceClear.h"

namespace Game::inline Views
{
namespace
{

constexpr const char* HideTimer = "CombatChangeTimeKey";

/// In the sky of the battle, under the counters, when no pop-up is in the way.
constexpr float PreferredY = 366;

constexpr int FramesPerPlace = 6;

struct Look
{
    const char* Mark;
    const char* Clip;
    Color Fill;
    Color Outline;
};

constexpr Look Rise{"ui_bg_37", "combatup", {0, 1, 0, 1}, {0.02745098F, 0.20392157F, 0.02745098F, 1}};
constexpr Look Fall{"ui_bg_36", "combatdown", {1, 0, 0, 1}, {0.20392157F, 0.047058824F, 0.02745098F, 1}};

}

DORVO_COMPONENT(CombatChangeView);

void CombatChangeView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::COMBAT_CHANGED, {this, &CombatChangeView::OnCombatChanged});
    RefreshCombatView(false);
    Hide();
}

void CombatChangeView::Update()
{
    if (m_showTop)
        Node().SetAsLastSibling();
}

void CombatChangeView::LateUpdate()
{
    // Looking over every open screen costs, and a tenth of a second is soon enough to give way. Late, so that what
    // shows in the same frame, such as a lost run's defeat tip after its goods, is seen.
    if (m_showTop && ++m_frames % FramesPerPlace == 0)
        Place(true);
}

void CombatChangeView::Place(bool stay)
{
    // Pop-ups come and go while it shows, and it must not lie over their titles.
    PlaceClear(*this, Child("_CombatGameObj"), PreferredY, stay);
}

void CombatChangeView::RefreshCombatView(bool show)
{
    const double power = Player().HeroInfo->GetCombat();
    const double change = power - std::exchange(m_lastCombat, power);
    if (!show || change == 0)
        return;

    const Look& look = change > 0 ? Rise : Fall;
    RefreshView(Bind()
                    .Show("_CombatGameObj")
                    .Image("_DiffImg", look.Mark)
                    .Text("_CombatTxt", CommonUtils::DoubleToString(power))
                    .Text("_ChangeCombatTxt", CommonUtils::DoubleToString(std::abs(change)))
                    .Tint(look.Fill)
                    .Outline(look.Outline));
    const bool fresh = !std::exchange(m_showTop, true);
    if (fresh)
        Unfold();
    Place(!fresh);
    // What comes with a change often shows later in the frame: look again at its end.
    m_frames = FramesPerPlace - 1;
    Child<ClipPlayer>("_CombatTxt").Play(look.Clip);
    Timers().StopTimer(HideTimer);
    Timers().AddDelayedAction(1.5F, {this, &CombatChangeView::Hide}, HideTimer);
}

void CombatChangeView::Unfold()
{
    RigGraphic& plate = Child<RigGraphic>("Plate");
    const auto burn = [&plate] { RigExtensions::PlayAnimation(plate, "loop", true); };
    RigExtensions::PlayAnimation(plate, "born", false, {&plate, burn});
}

void CombatChangeView::Hide()
{
    m_showTop = false;
    RefreshView(Bind().Show("_CombatGameObj", false));
}

}
