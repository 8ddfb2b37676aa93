/*
 * Runs the main-line stage battle through the level system: a start waits for the level to
 * initialise before the fight begins, while leaving and challenging the boss are passed straight
 * on.
 */
#include "Game/Views/Main/DorvoMainView.h"
#include "Game/BattleLogic/Modes/BattleShows.h"
#include "Game/BattleLogic/Modes/DorvoLevelSystem.h"

namespace Game::inline Views
{

Task<> DorvoMainView::StartLevelBattleAsync(bool showEnterMask, bool skipMove)
{
    co_await StartLevelSystem(showEnterMask, skipMove);
    RefreshFingerView();
}

Task<> DorvoMainView::StartLevelSystem(bool showEnterMask, bool skipMove)
{
    RefreshBlessTime();
    co_await m_levelSystem->InitLevelAsync();
    m_levelSystem->StartBattle(showEnterMask, skipMove);
    m_levelSystem->TogglePauseFlyBox();
    m_levelSystem->FlyBox();
    // Passing false for onlyRefresh brings the quest button back, which the start of a dungeon
    // hides.
    RefreshMainLineView(true, false);
}

BattleShows& DorvoMainView::Shows() const
{
    return *m_shows;
}

void DorvoMainView::ExitLevelBattle()
{
    m_levelSystem->ExitLevel();
}

void DorvoMainView::OnViewBattleBossBtnClicked()
{
    m_levelSystem->ChallengeBoss();
}

}
