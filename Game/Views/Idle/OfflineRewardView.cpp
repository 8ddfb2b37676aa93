/*
 * Runs the idle reward screen on three tickers: one counts down to the claim, one waits for the
 * reward to grow, one counts down to the next ad. InitView gathers the reward anew, draws it and
 * arms one of the first two, whose ends lead back to it. The result stays in m_cachedData, from
 * which the claim is paid and the ad screen is opened. A claim stamps the time that IdleSeconds
 * counts from, and so starts the next reward.
 */
#include "Game/Views/Idle/OfflineRewardView.h"

#include "Engine/Core/Clock.h"
#include "Framework/Runtime/TimeManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/CommonUtils.h"
#include "Game/Utility/GoldRate.h"
#include "Game/Utility/UnitTexts.h"
#include "Game/Views/Idle/OfflineVideoRewardView.h"

#include <cmath>

namespace Game::inline Views
{
namespace
{

constexpr auto AdTicker = "OfflineRewardViewTicker";
constexpr auto GetTicker = "OfflineRewardViewGetTicker";
constexpr auto PerGetTicker = "OfflineRewardViewPerGetTicker";

// EXTRA_OBTAIN is in minutes: at 5, with 120 idle seconds, 180 are left. At zero or below the
// reward can be claimed.
double SecondsToClaim()
{
    return ConstDouble("EXTRA_OBTAIN") * 60 - IdleSeconds();
}

double SecondsToAd()
{
    const auto last = DateTime::FromFileTime(Player().LevelInfo->LastOffLineVideoTime());
    return ConstDouble("EXTRA_OBTAINCD") * 60 - Now().SecondsSince(last);
}

bool HaveReward()
{
    return SecondsToClaim() <= 0;
}

bool HaveAdBonus()
{
    return HaveReward() && SecondsToAd() <= 0;
}

std::string CountdownText(double seconds)
{
    // The added second keeps the text from reading zero while a fraction is left: 0.4 is passed on
    // as 1.4.
    return seconds > 0 ? CommonUtils::MinutesAndSeconds(seconds + 1) : "";
}

/// Ends just after `seconds`, so that what it waits for has surely come.
void Restart(const char* ticker, double seconds, Action looping, Action finished)
{
    Timers().StopTimer(ticker);
    Timers().AddCountdownTicker(ticker, (ToLong(std::max(seconds, 0.0)) + 1) * 1000, std::move(looping),
                                std::move(finished), 100, true);
}

}

DORVO_COMPONENT(OfflineRewardView);

void OfflineRewardView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewSureBtnClicked);
    DORVO_HANDLER(handlers, OnViewADPreBtnClicked);
}

void OfflineRewardView::OnViewOpenAnimationBegin()
{
    // A claim leaves the flag set, and without this the next opening could not pay.
    m_paid = false;
    InitView();
    StartAdTimeCount();
}

void OfflineRewardView::OnViewClosed()
{
    UIView::OnViewClosed();
    for (const char* ticker : {AdTicker, GetTicker, PerGetTicker})
        Timers().StopTimer(ticker);
    RefreshView(Bind().Text("TimeCountTxt", "").Text("GetTimeCountTxt", ""));
    Events().Broadcast(GameDataEvents::REFRESH_MAIN_RED);
}

OfflineRewardViewData OfflineRewardView::GetOfflineViewData()
{
    auto data = OfflineRewardViewData::Gather();
    // The ad screen runs this once it has paid, so that the ad button is drawn again under the new
    // cooldown.
    data.OnTargetViewClosed = {this, &OfflineRewardView::InitView};
    return data;
}

void OfflineRewardView::InitView()
{
    auto data = GetOfflineViewData();
    // Gather rolls the gear on each call. While the number of rolls is the same, the gear already
    // shown is kept, or it would change at each refresh. When the number goes from 2 to 3, three
    // new rolls replace it all.
    if (data.GearEventCount == m_cachedData.GearEventCount)
        data.GrearDic = m_cachedData.GrearDic;
    m_cachedData = std::move(data);

    const double obtain = CommonUtils::ConfigStringToDouble(Tables().GetLevel(m_cachedData.OffLineLevelId)->Obtain);
    const double rate = CommonUtils::GetAddRateGold(obtain, true);
    RefreshView(m_cachedData.Loot()
                    .Text("RateTxt", rate > 0 ? CommonUtils::DoubleToString(rate) + "/M" : "")
                    .Text("TimeTxt", m_cachedData.OffLineMin)
                    .Button("ADPreBtn")
                    .Gray(!HaveAdBonus()));
    StartGetTimer();
}

// Before the claim is due, the ticker ends in InitView, which comes back here and then finds the
// reward ready.
void OfflineRewardView::StartGetTimer()
{
    RefreshGetTime();
    if (HaveReward())
        StartPerGetTimer();
    else
        Restart(GetTicker, SecondsToClaim(), {this, &OfflineRewardView::RefreshGetTime},
                {this, &OfflineRewardView::InitView});
}

void OfflineRewardView::StartPerGetTimer()
{
    // Stopped ahead of the check, because the return at the cap arms nothing in its place.
    Timers().StopTimer(PerGetTicker);
    const double minutes = IdleSeconds() / 60;
    if (minutes >= ConstDouble("IDLE_REWARD_MAX_TIME"))
        return;
    const double growth = ConstDouble("EXTRA_OBTAIN") * std::ceil(minutes) * 60;
    Restart(PerGetTicker, growth - IdleSeconds() + 1, {}, {this, &OfflineRewardView::InitView});
}

void OfflineRewardView::StartAdTimeCount()
{
    RefreshAdTime();
    // The wait ends by the calendar: an end that comes before it, after the clock was put back, counts down again.
    if (SecondsToAd() > 0)
        Restart(AdTicker, SecondsToAd(), {this, &OfflineRewardView::RefreshAdTime},
                {this, &OfflineRewardView::StartAdTimeCount});
}

void OfflineRewardView::RefreshGetTime()
{
    RefreshView(Bind().Text("GetTimeCountTxt", CountdownText(SecondsToClaim())).Button("SureBtn").Gray(!HaveReward()));
}

// The bonus needs both waits to be over, so the button can stay gray after this countdown has run
// out.
void OfflineRewardView::RefreshAdTime()
{
    RefreshView(Bind().Text("TimeCountTxt", CountdownText(SecondsToAd())).Button("ADPreBtn").Gray(!HaveAdBonus()));
}

void OfflineRewardView::OnViewSureBtnClicked()
{
    // The order matters: a tap that comes too early must not set m_paid, while a second tap on the
    // closing screen must find it set.
    if (!HaveReward() || std::exchange(m_paid, true))
        return;
    Player().LevelInfo->SetLastOfflineTime(Now().ToFileTime());
    // Pays what was last shown and empties the cache in one step, so that the next reward does not
    // inherit this gear.
    std::exchange(m_cachedData, {}).Grant(Child("Gold").WorldPosition());
    Player().QuestInfo->QuestAdd(QuestActiveId::ObtainIdleReward, 1);
    Events().Broadcast(GameDataEvents::MAIN_BTN_REFRESH);
    Close();
}

void OfflineRewardView::OnViewADPreBtnClicked()
{
    if (HaveAdBonus())
        Screens().OpenView<OfflineVideoRewardView>(m_cachedData);
}

}
