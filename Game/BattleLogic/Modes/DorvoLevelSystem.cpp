/*
 * Runs the main line from preparation to exit. SetView comes first, then InitLevelAsync caches the
 * level, places the party and subscribes to battle events; it starts no wave, which is left to
 * StartBattle. Each wave passes through StartBattle and BeginWave, and the events bring control
 * back to the handlers. Exit and a change of hero both use StopShows, which cancels the awaited
 * step and the shows so that no late callback starts a wave.
 */
#include "Game/BattleLogic/Modes/DorvoLevelSystem.h"

#include "Engine/UI/Controls/Slider.h"
#include "Framework/Runtime/TimeManager.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/BattleLogic/Modes/BattleShows.h"
#include "Game/BattleLogic/Modes/BossPreShow.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Views/Main/DorvoMainView.h"

namespace Game::inline BattleLogic
{

void DorvoLevelSystem::SetView(DorvoMainView& view)
{
    m_view = view;
    m_bossPreShow = New<BossPreShow>(view.Node());
    m_levelProgress = view.Child<Slider>("_LevelInfoPanel/_LevelPanel/_Slider");
    m_bossTimeProgress = view.Child<Slider>("_LevelInfoPanel/_BossPanel/_Slider");
    m_flyTrans = view.Child("_FlyBoxPanel/FlyBoxBtn");
    m_flyBoxPos = m_flyTrans->LocalPosition();
}

void DorvoLevelSystem::OnDestroy()
{
    m_step.Cancel();
    // The show was created in SetView and belongs to this object.
    Engine::Destroy(m_bossPreShow);
}

Task<> DorvoLevelSystem::InitLevelAsync()
{
    // Set before the wait below, so that ExitLevel also takes effect while the party is still
    // being placed.
    m_isRunning = true;
    TimerFlyBox();

    LevelInfo& progress = *Player().LevelInfo;
    // A saved level beyond the table becomes the last one, and 0 or less becomes 1. The corrected
    // value is written back.
    m_levelId = std::max(1, std::min(progress.LevelId(), Tables().GetLevelCount()));
    if (m_levelId != progress.LevelId())
        progress.SetLevelId(m_levelId);
    CacheLevel();
    ShowHideLevelBattleItem(true);
    RefreshLevelInfoUI();

    m_step.Cancel();
    // The local copy keeps this call's own token. If a later call replaces m_step, this one still
    // sees that it was cancelled.
    const Cancellation step = m_step = {};
    co_await Battle().ApplyFormation();
    if (step.IsCancelled())
        throw Cancelled();
    // Subscribing comes last, so a cancelled preparation adds no handlers.
    Listen(true);
}

// Expects m_levelId to be set already. It rebuilds the five waves in order and goes back to the
// first, so a caller that wants another wave must set the index afterwards.
void DorvoLevelSystem::CacheLevel()
{
    m_curLevelConfig = Tables().GetLevel(m_levelId);
    const LevelConfig& level = *m_curLevelConfig;
    m_dorvoEnemyMul = {level.MultiHP, level.MultiAttack, level.MultiBossHP, level.MultiBossAttack, level.MultiGold};
    m_enemyGroup.clear();
    for (const std::string* wave : {&level.Wave1, &level.Wave2, &level.Wave3, &level.Wave4, &level.Wave5})
        m_enemyGroup.emplace_back(*wave);
    m_curWarIndex = 1;
    ShowProgress(0);
}

// One list serves both directions, so a handler added here is also removed on exit.
void DorvoLevelSystem::Listen(bool listen)
{
    const auto follow = [listen](BattleEvent& event, const EventHandler& handler) {
        listen ? event += handler : event -= handler;
    };
    follow(Battle().OnBattleWinStep, {this, &DorvoLevelSystem::OnBattleWinStep});
    follow(Battle().OnBattleFail, {this, &DorvoLevelSystem::OnBattleFail});
    follow(Battle().OnRoleDeadEvent, {this, &DorvoLevelSystem::OnRoleDead});

    const auto subscribe = [listen](std::string_view key, const EventHandler& handler) {
        listen ? Events().Subscribe(key, handler) : Events().Unsubscribe(key, handler);
    };
    subscribe(GameDataEvents::ENEMY_DEAD, {this, &DorvoLevelSystem::OnEnemyDead});
    subscribe(GameDataEvents::RoleId_CHANGE, {this, &DorvoLevelSystem::OnChangeRole});
    subscribe(GameDataEvents::BATTLE_PAUSE, {this, &DorvoLevelSystem::OnBattlePasue});
    subscribe(GameDataEvents::BATTLE_CONTINUE, {this, &DorvoLevelSystem::OnBattleContinue});
}

void DorvoLevelSystem::StartBattle(bool showEnterMask, bool skipMove)
{
    ShowHideLevelBattleItem(true);
    RefreshLevelUI();
    // The wave index counts from 1 and the vector from 0. The name is the same for all waves of a
    // level, such as "LevelBattle7".
    Battle().InitEnemyData(m_dorvoEnemyMul, m_enemyGroup.at(m_curWarIndex - 1), "LevelBattle" + ToText(m_levelId));
    Battle().ChangeBg(m_curLevelConfig->Scene);
    if (showEnterMask)
        m_view->Shows().PlayCommonMaskShow({this, [this, skipMove] { BeginWave(skipMove); }});
    else
        BeginWave(skipMove);
}

void DorvoLevelSystem::BeginWave(bool skipMove)
{
    constexpr int SkillDistanceSub = 50;
    Battle().StartBattleAsync(skipMove, 0, SkillDistanceSub, DorvoBattleType::Level).Forget();
    // The battle's start is not awaited, so the boss's clock begins at once and not when that task
    // ends.
    EnemyStepTimeDown();
    // A wave can begin while the battle is paused. The clock has just been created running, so the
    // pause is applied again.
    if (Battle().IsPauseing())
        OnBattlePasue();
}

void DorvoLevelSystem::ExitLevel()
{
    if (!std::exchange(m_isRunning, false))
        return;
    // The handlers go before the battle is stopped, so an event on the way out cannot start
    // another wave.
    Listen(false);
    Timers().StopTimer(FlyBoxTicker);
    m_flyBoxTweener.Pause();
    m_flyBoxUpDownTweener.Pause();
    StopShows();
    ShowHideLevelBattleItem(false);
    Battle().StopBattle();
    if (Battle().GetRoleActor())
        Battle().ReviveRole();
    m_view->ResetSKillCD(DorvoMainView::AllSkills);
}

void DorvoLevelSystem::StopShows()
{
    // This cancels whichever step is current, so a caller that begins a new one must create its
    // token after this call.
    m_step.Cancel();
    m_bossTweener.Kill();
    m_bossPreShow->Stop();
    m_view->Shows().Stop();
}

Task<> DorvoLevelSystem::ChangeRoleAsync()
{
    StopShows();
    Battle().StopBattle();
    m_view->Shows().ShowCommonMask();
    Battle().ReviveRole();

    // A second change of hero cancels this token through StopShows, so only the latest change
    // restarts the wave. The cancelled one returns quietly, as its caller does not wait for it.
    const Cancellation step = m_step = {};
    co_await Battle().ChangeRoleAsync();
    if (step.IsCancelled())
        co_return;
    // The wave index is untouched, so the same wave begins again, this time with skipMove set.
    const auto restartWave = [this] {
        Battle().StopBattle();
        StartBattle(false, true);
    };
    m_view->Shows().PlayCommonMaskShow({this, restartWave});
}

void DorvoLevelSystem::OnBattlePasue()
{
    Battle().PauseBattle();
    m_bossTweener.Pause();
}

void DorvoLevelSystem::OnBattleContinue()
{
    Battle().ContinueBattle();
    m_bossTweener.Play();
}

}
