/*
 * Runs a dungeon from its set-up to the return to the main line. BeginRun takes the prepared waves
 * and subscribes to the battle, then StartBattle loads the first wave and starts the fight and the
 * countdown. Each cleared wave comes back through OnBattleWinStep, which starts the next or calls
 * OnWon. Defeat, time-out and a tutorial all pass through ExitLevel, which undoes what BeginRun
 * set up.
 */
#include "Game/BattleLogic/Dungeons/DorvoDungeonSystem.h"

#include "Engine/Core/Clock.h"
#include "Framework/Runtime/Audio/AudioManager.h"
#include "Framework/Runtime/TimeManager.h"
#include "Game/BattleLogic/Modes/BattleShows.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/UnitTexts.h"
#include "Game/Views/Main/DorvoMainView.h"

namespace Game::inline BattleLogic
{

void DorvoDungeonSystem::SetView(DorvoMainView& view)
{
    m_view = view;
}

void DorvoDungeonSystem::BeginRun()
{
    // There must be at least one wave: with none, the index wraps around and at() throws.
    m_enemyGroup.at(m_enemyGroup.size() - 1).IsLast = true;
    m_curWarIndex = 1;
    RefreshLevelInfoUI();
    // Set before the refresh, which measures the time left from it.
    m_tickerStartTime = Clock::Get().Time();
    RefreshTimeDown();

    // Only the main line listens for the end of a pause, so one that it left behind would never end.
    Battle().ContinueBattle();
    Battle().ReviveRole();
    // ExitLevel removes these same four handlers. The object is used again for later runs, so one
    // left behind would answer twice.
    Battle().OnBattleWinStep += {this, &DorvoDungeonSystem::OnBattleWinStep};
    Battle().OnBattleFail += {this, &DorvoDungeonSystem::OnBattleFail};
    Battle().OnRoleDeadEvent += {this, &DorvoDungeonSystem::OnRoleDead};
    Events().Subscribe(GameDataEvents::GUIDE_START, {this, &DorvoDungeonSystem::OnGuideStart});
}

void DorvoDungeonSystem::ExitLevel()
{
    m_view->Shows().Stop();
    Timers().StopTimer(TickerName());
    m_view->RefreshView(Bind().Show("_BattleTimeDownPanel", false).Show(PanelName(), false));
    Battle().StopBattle();
    // Comes after the stop, and ends a fall that is still under way, whose end would otherwise
    // report a death to the battle.
    Battle().ReviveRole();
    m_view->ResetSKillCD(DorvoMainView::AllSkills);
    Battle().OnBattleWinStep -= {this, &DorvoDungeonSystem::OnBattleWinStep};
    Battle().OnBattleFail -= {this, &DorvoDungeonSystem::OnBattleFail};
    Battle().OnRoleDeadEvent -= {this, &DorvoDungeonSystem::OnRoleDead};
    Events().Unsubscribe(GameDataEvents::GUIDE_START, {this, &DorvoDungeonSystem::OnGuideStart});
}

Task<> DorvoDungeonSystem::ExitAsync()
{
    ExitLevel();
    co_await m_view->ReturnToMainLineAsync(true);
}

void DorvoDungeonSystem::StartBattle(bool showEnterMask, bool skipMove)
{
    InitWave();
    Battle().ChangeBg(m_rules.Scene);
    // Behind the mask the fight starts only from the callback, while the wave's data and the
    // background are already set.
    if (showEnterMask)
        m_view->Shows().PlayCommonMaskShow({this, [this, skipMove] { StartFight(skipMove); }});
    else
        StartFight(skipMove);
}

void DorvoDungeonSystem::StartFight(bool skipMove)
{
    // A tutorial may already be running when the fight is due, so the run is left before any wave
    // or countdown starts.
    if (Player().GuideInfo->IsGuiding())
    {
        ExitAsync().Forget();
        return;
    }
    StartWave(skipMove);
    StartTimeDownTicker();
}

void DorvoDungeonSystem::InitWave()
{
    // The wave number counts from 1 and the list from 0.
    Battle().InitEnemyData(m_dorvoEnemyMul, m_enemyGroup.at(m_curWarIndex - 1), m_storeKey);
}

void DorvoDungeonSystem::StartWave(bool skipMove)
{
    Battle().StartBattleAsync(skipMove, m_rules.BgMoveSpeed, m_rules.SkillDistanceSub, m_rules.BattleType).Forget();
}

void DorvoDungeonSystem::OnBattleWinStep()
{
    // With three waves, the third win raises the number to 4, which is past the end, so the run is
    // won.
    if (++m_curWarIndex > std::ssize(m_enemyGroup))
    {
        OnWon();
        return;
    }
    RefreshLevelInfoUI();
    InitWave();
    StartWave(false);
}

void DorvoDungeonSystem::OnBattleFail(BattleFailType type)
{
    if (type == BattleFailType::TimeOut)
        Audio().PlaySound("etfx_timebend");
    // Must come before the defeat show, because leaving the level stops the shows.
    ExitLevel();
    OnLost();
    m_view->Shows().PlayBattleFailShow({this, [this] { m_view->ReturnToMainLineAsync(false).Forget(); }});
}

void DorvoDungeonSystem::OnRoleDead()
{
    // The defeat comes when the hero has fallen, and the time must not run out meanwhile.
    Timers().StopTimer(TickerName());
}

void DorvoDungeonSystem::StartTimeDownTicker()
{
    OnTick();
    // The limit is in seconds and the timer takes milliseconds, so 60 becomes 60000.
    Timers().AddCountdownTicker(TickerName(), ConstInt(m_rules.TimeLimit) * int64_t{1000},
                                {this, &DorvoDungeonSystem::OnTick},
                                {this, [this] { OnBattleFail(BattleFailType::TimeOut); }}, 100);
}

void DorvoDungeonSystem::RefreshTimeDown()
{
    // With a limit of 60, a start at 100 and the clock at 112.5, 47.5 seconds are left.
    const double left = ConstInt(m_rules.TimeLimit) - (Clock::Get().Time() - m_tickerStartTime);
    const Binding time = Bind().Text("_BattleTimeDownTxt", CommonUtils::MinutesAndSeconds(left));
    m_view->RefreshView(Bind().Panel("_BattleTimeDownPanel", time).Shown(true));
}

void DorvoDungeonSystem::RefreshLevelInfoUI()
{
    m_view->RefreshView(Bind().Panel(PanelName(), Caption()).Shown(true));
}

void DorvoDungeonSystem::UseKey(const std::function<void()>& before) const
{
    // Listeners are told last, so that they see both the spent key and whatever `before` changed.
    Player().UseRes(m_dungeon.Key, 1, m_dungeon.SpendCode);
    if (before)
        before();
    Events().Broadcast(GameDataEvents::DUNGEON_CHANGE);
}

}
