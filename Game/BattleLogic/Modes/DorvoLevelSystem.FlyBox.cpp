/*
 * Sends a box flying across the main screen at intervals. A ticker keeps asking FlyBox whether one
 * is due; FlyBox shows it and books StartFlight a few frames later, and the landing hides it
 * again. LastFlyTime holds the schedule, and StopFlyBox is the common way back to rest, from a
 * booked launch as well as from a flight.
 */
#include "Game/BattleLogic/Modes/DorvoLevelSystem.h"
#include "Engine/Tween/SceneTweens.h"
#include "Framework/Runtime/TimeManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/FlyBoxInfo.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Main/DorvoMainView.h"

namespace Game::inline BattleLogic
{
namespace
{

constexpr int FlyBoxGate = 41;
constexpr int BoxKinds = 3;
constexpr int SecondsPerLeg = 10;

float RealTime()
{
    return static_cast<float>(Clock::Get().Time(TimeBase::Real));
}

}

// Polls instead of booking the next flight, as the configured interval and the unlock are read
// afresh on each tick.
void DorvoLevelSystem::TimerFlyBox()
{
    constexpr int64_t Forever = 99999999999000;
    Timers().AddCountdownTicker(FlyBoxTicker, Forever, {this, &DorvoLevelSystem::FlyBox}, {}, 1000, true);
}

void DorvoLevelSystem::FlyBox()
{
    FlyBoxInfo& boxes = *Player().FlyBoxInfo;
    // The fraction is cut off before multiplying: 2.5 gives 120, not 150.
    const double interval = std::trunc(ConstDouble("FlyBox_CD")) * 60;
    if (RealTime() < boxes.LastFlyTime + interval || !CommonUtils::GetLevelUnlockValue(FlyBoxGate))
        return;

    StopFlyBox();
    // Stamped at the launch too, so that the ticks during the flight find no new box due until the
    // interval has passed. The landing stamps it again, and the wait counts from there.
    boxes.LastFlyTime = RealTime();
    ShowHideFlyBox(true, boxes.BoxId());
    Screens().CloseView(Screens().GetOpenedViewByName("FlyBoxView"));
    Timers().AddFrameDelayedAction(5, {this, &DorvoLevelSystem::StartFlight}, FlyBoxLaunch);
}

void DorvoLevelSystem::StartFlight()
{
    // Whole legs only: 45 gives 4 legs, or 40 seconds, and anything below 10 still gives one.
    const int legs = std::max(1, ToInt(ConstDouble("FlyBox_Time")) / SecondsPerLeg);
    const auto land = [this] {
        Player().FlyBoxInfo->LastFlyTime = RealTime();
        StopFlyBox();
    };
    // Bobs without end; only StopFlyBox, called on landing, ends it.
    m_flyBoxUpDownTweener =
        TweenLocalMoveY(*m_flyTrans, 40, 1).SetEase(Ease::InOutSine).SetLoops(Tween::Endless, LoopType::Yoyo);
    m_flyBoxTweener = TweenLocalMoveX(*m_flyTrans, 250, SecondsPerLeg)
                          .SetEase(Ease::Linear)
                          .SetLoops(legs, LoopType::Yoyo)
                          .OnComplete({this, land});

    // The main line was left between the launch and now.
    if (!m_isRunning)
        TogglePauseFlyBox();
}

// The tweens die before the position is reset, or they would move the box away again. The id -1
// matches no kind, so every box is hidden.
void DorvoLevelSystem::StopFlyBox()
{
    Timers().StopTimer(FlyBoxLaunch);
    m_flyBoxTweener.Kill();
    m_flyBoxUpDownTweener.Kill();
    m_flyTrans->SetLocalPosition(m_flyBoxPos);
    ShowHideFlyBox(false, -1);
}

// Flips both tweens together, so calls must come in pairs. On a flight that has just started it
// means a pause.
void DorvoLevelSystem::TogglePauseFlyBox()
{
    m_flyBoxTweener.TogglePause();
    m_flyBoxUpDownTweener.TogglePause();
}

// Kinds run from 1 to 3: `boxId` 2 switches on 2GameObj and switches off the other two.
void DorvoLevelSystem::ShowHideFlyBox(bool show, int boxId)
{
    m_flyTrans->Parent()->SetActive(show);
    for (int kind = 1; kind <= BoxKinds; ++kind)
        m_flyTrans->Require(Format("{0}GameObj", kind)).SetActive(kind == boxId);

    // Every wave shows the panel again, where a button without a box must not lie in wait.
    m_flyTrans->SetActive(show);
}

}
