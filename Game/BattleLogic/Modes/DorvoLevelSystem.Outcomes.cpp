/*
 * Decides what follows a won or lost wave and moves the player between levels. A win leads to the
 * next wave, back to wave 1 while looping, or from the boss to the next level. A defeat plays its
 * show first, and ResolveDefeat then chooses between looping this level and falling back one.
 * Changes of level go through CacheNewLevel, which has to store the id and its waves before
 * StartBattle uses them.
 */
#include "Game/BattleLogic/Modes/DorvoLevelSystem.h"
#include "Framework/Runtime/Audio/AudioManager.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/BattleLogic/Modes/BattleShows.h"
#include "Game/BattleLogic/Modes/BossPreShow.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/DataReport/DataReportManager.h"
#include "Game/Views/Main/DorvoMainView.h"

namespace Game::inline BattleLogic
{

bool DorvoLevelSystem::IsLooping()
{
    return Player().LevelInfo->LevelBattleModel() == DorvoBattleModel::LoopLevel;
}

void DorvoLevelSystem::OnBattleWinStep()
{
    m_bossTweener.Kill();
    if (IsBossWave())
        return StartNextLevelBattle();

    // While looping, winning wave 4 makes the index 5, which wraps to 1, so the loop does not
    // reach the boss by itself.
    ++m_curWarIndex;
    if (IsLooping() && IsBossWave())
        m_curWarIndex = 1;
    ShowProgress(0.5);
    IsBossWave() ? PlayBossPreShow() : StartBattle(false, false);
}

void DorvoLevelSystem::ChallengeBoss()
{
    // Behind a mask a defeat or a change of hero is being settled, which would start a second wave beside the boss's.
    if (!m_isRunning || !IsLooping() || IsBossWave() || m_view->Shows().IsMasked())
        return;
    m_curWarIndex = WaveCount;
    // The panels are otherwise refreshed in StartBattle, which runs only after the boss's show, so
    // the loop panel is hidden here by hand.
    m_view->Child("_LevelInfoPanel/_LoopPanel").SetActive(false);
    Battle().StopBattle();
    PlayBossPreShow();
}

void DorvoLevelSystem::PlayBossPreShow()
{
    m_view->ResetSKillCD(DorvoMainView::AllSkills);
    Battle().ReviveRole();
    const auto fight = [this] {
        Battle().StopBattle();
        StartBattle(false, false);
    };
    m_bossPreShow->Play(Tables().GetHero(Player().RoleInfo->RoleId)->ViewUrl,
                        Tables().GetEnemy(m_enemyGroup.back().EnemyIdList.at(0))->ViewUrl, {this, fight});
}

void DorvoLevelSystem::StartNextLevelBattle()
{
    ReportPassLevel(m_levelId);
    // The mode has to change before the new level starts, because StartBattle chooses the visible
    // panel by it.
    if (IsLooping())
        Player().LevelInfo->SetLevelBattleModel(DorvoBattleModel::ContinueLevel);
    Audio().PlaySound("etfx_explosion_win");
    StartNewLevelBattle(m_levelId + 1);
    m_view->Shows().PlayWinTipShow();
    Player().GuideInfo->StratGuide();
}

void DorvoLevelSystem::StartNewLevelBattle(int levelId)
{
    Battle().ReviveRole();
    CacheNewLevel(levelId);
    StartBattle(false, false);
    RefreshLevelInfoUI();
}

// The record is the highest level passed. Going on to level 8 with a record of 6 stores 7; falling
// back to 7 afterwards leaves it alone. With 100 levels, passing the last one asks for 101, which
// clamps to 100 and stores 100.
void DorvoLevelSystem::CacheNewLevel(int levelId)
{
    LevelInfo& progress = *Player().LevelInfo;
    m_levelId = std::clamp(levelId, 1, Tables().GetLevelCount());
    progress.SetLevelId(m_levelId);

    // The last level is played again after it is passed.
    if (m_levelId > progress.RecordLevelId())
        progress.SetRecordLevelId(levelId > m_levelId ? m_levelId : m_levelId - 1);
    Player().QuestInfo->QuestAdd(QuestActiveId::ClearStage, progress.RecordLevelId(), true, -1);
    CacheLevel();
}

void DorvoLevelSystem::OnBattleFail(BattleFailType failType)
{
    if (failType == BattleFailType::TimeOut)
        Audio().PlaySound("etfx_timebend");
    m_bossTweener.Kill();
    Battle().ClearScene();
    m_view->ResetSKillCD(DorvoMainView::AllSkills);
    m_view->Shows().PlayBattleFailShow({this, &DorvoLevelSystem::ResolveDefeat});
    Player().ShopDataInfo->LimitPackage(m_levelId, 0);
}

void DorvoLevelSystem::ResolveDefeat()
{
    // A defeat in the loop on level 8 leads to level 7, still looping, and level 1 stays at 1
    // through the clamp. Losing to a boss, or losing before any loop, repeats the same level.
    if (IsLooping() && !IsBossWave())
        StartNewLevelBattle(m_levelId - 1);
    else
        LoopCurLevel();
}

void DorvoLevelSystem::LoopCurLevel()
{
    Player().LevelInfo->SetLevelBattleModel(DorvoBattleModel::LoopLevel);
    m_curWarIndex = 1;
    ShowProgress(0);
    Battle().ReviveRole();
    StartBattle(false, false);
}

void DorvoLevelSystem::ReportPassLevel(int levelId)
{
    if (const std::string* milestone = DataReportEvents::Stages.Find(levelId))
        DataReportManager::Instance()->ReportData(*milestone);
}

void DorvoLevelSystem::OnEnemyDead(double gold)
{
    // Gold from a boss challenged out of the loop still counts as loop gold, since the mode
    // changes only after the win.
    const int source = IsLooping() ? GainSource::LoopLevel : GainSource::ContinueLevel;
    Player().ReportGetAssets(static_cast<int>(ResourceType::Gold), gold, source);
}

}
