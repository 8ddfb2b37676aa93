/*
 * Keeps the view in step with time. Two day clocks carry day changes into the player data and
 * broadcast them, while a countdown in one-second steps advances the blessings. RefreshBlessTime
 * draws the icons and sees that the countdown runs; its steps call RefreshBless, which adds time
 * to the blessings that are running.
 */
#include "Game/Views/Main/DorvoMainView.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Framework/Runtime/TimeManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Blessings/BlessInfo.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Institute/InstituteInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Views/Main/DayClock.h"

namespace Game::inline Views
{
namespace
{

constexpr const char* BlessTicker = "DorvoMainViewBlessTicker";

constexpr std::pair<BlessType, const char*> BlessIcons[] = {
    {BlessType::CoolDown, "_BuffCDImg"}, {BlessType::Atk, "_BuffAtkImg"}, {BlessType::Gold, "_BuffCoinImg"}};

// A negative time means that the blessing is not running; 0 already counts as blessed.
bool IsBlessed(BlessType type)
{
    return Player().BlessInfo->BlessAlreadyTimeByType(type) >= 0;
}

}

void DorvoMainView::StartCommonDayTicker()
{
    const auto everySecond = [this] {
        RefreshLineRed();
        InitOtherBtn();
    };
    // The player data crosses the day before the event goes out, so listeners that read it find
    // the new day's values.
    const auto rollOver = [this](int days) {
        Player().InstituteInfo->UpdateAdTimes();
        Player().DayCross(days, true);
        InitSpeedBtn(); // The month card may just have run out.
        Events().Broadcast(GameDataEvents::DAY_SPAN, days);
    };
    // InitView comes here again after every shop change; a second clock would roll the same day
    // over twice.
    if (!m_midnight)
        m_midnight = New<DayClock>("CommonDayTicker", 0, Callback<int>(this, rollOver), Action(this, everySecond));
}

void DorvoMainView::StartSixClockTicker()
{
    const auto rollOver = [](int days) {
        Player().SixClockCross(days, true);
        Events().Broadcast(GameDataEvents::SIX_COLICK_SPAN, days);
    };
    if (!m_sixClock)
        m_sixClock = New<DayClock>("SixClockTicker", 6, rollOver);
}

void DorvoMainView::RefreshBlessTime()
{
    const BlessInfo& blessings = *Player().BlessInfo;
    RefreshView(Bind()
                    .Show("_RedGameObj", blessings.HaveRed())
                    .Show("_BlessGuideGameObj", blessings.HaveRed() && IsNewUntil("GUIDE_BLESS_COUNT")));
    for (const auto& [type, icon] : BlessIcons)
    {
        RefreshView(Bind().Control(icon).Gray(!IsBlessed(type)));
        ClipPlayer& animation = Child<ClipPlayer>(icon);
        if (!IsBlessed(type))
            animation.Rewind();
        else if (!animation.IsPlaying())
            animation.Play();
    }

    // Seconds here, milliseconds for the ticker: 90 becomes 90000, in steps of 1000.
    const int64_t seconds = blessings.MinTime();
    if (seconds == BlessInfo::NotRunning)
        return;
    // The last tick counts its second like the others, then refreshes, which redraws the icons and
    // starts another countdown if MinTime still reports one.
    const auto lastTick = [this] {
        RefreshBless();
        RefreshBlessTime();
    };
    // One that is running goes on: starting it anew at every kill would lose the second that has begun.
    Timers().AddCountdownTicker(BlessTicker, seconds * 1000, {this, &DorvoMainView::RefreshBless}, {this, lastTick},
                                1000, true);
}

void DorvoMainView::RefreshBless()
{
    for (const auto& [id, blessing] : Tables().GetBlessTypeConfig())
    {
        if (IsBlessed(blessing.Type))
            Player().BlessInfo->AddTimeByType(blessing.Type);
    }
}

}
