/*
 * Takes the view from the main-line battle into one of four dungeons and back. The Start methods
 * share a template that leaves the level battle, creates the dungeon's system on first use and
 * starts it. The Exit methods end that system's level, and ReturnToMainLineAsync starts the level
 * battle again. m_isInDungeon covers the whole trip.
 */
#include "Game/Views/Main/DorvoMainView.h"
#include "Game/BattleLogic/Dungeons/DorvoBossRushSystem.h"
#include "Game/BattleLogic/Dungeons/DorvoCaveRushSystem.h"
#include "Game/BattleLogic/Dungeons/DorvoGoldRushSystem.h"
#include "Game/BattleLogic/Dungeons/DorvoSnowRushSystem.h"
#include "Game/Views/Dungeons/DungeonExitView.h"

namespace Game::inline Views
{

template <class System>
void DorvoMainView::StartDungeonBattle(Ref<DorvoDungeonSystem>& system, auto... level)
{
    // exchange sets the flag and returns its old value, so a second start during a dungeon leaves
    // before it touches any battle.
    if (std::exchange(m_isInDungeon, true))
        return;
    ExitLevelBattle();
    if (!system)
    {
        system = New<System>();
        system->SetView(*this);
    }
    RefreshMainLineView(false, false);
    system.As<System>()->InitLevel(level...);
    system->StartBattle(true, false);
}

void DorvoMainView::StartBossDungeonBattle(int levelId)
{
    StartDungeonBattle<DorvoBossRushSystem>(m_bossRushSystem, levelId);
}

void DorvoMainView::StartGoldDungeonBattle(int levelId)
{
    StartDungeonBattle<DorvoGoldRushSystem>(m_goldRushSystem, levelId);
}

void DorvoMainView::StartCaveDungeonBattle(int levelId)
{
    StartDungeonBattle<DorvoCaveRushSystem>(m_caveRushSystem, levelId);
}

void DorvoMainView::StartSnowDungeonBattle()
{
    StartDungeonBattle<DorvoSnowRushSystem>(m_snowRushSystem);
}

// Requires an earlier start of this dungeon, which creates the system; the same goes for the other
// three exits.
void DorvoMainView::ExitBossDungeonBattle()
{
    m_bossRushSystem->ExitLevel();
}

void DorvoMainView::ExitGoldDungeonBattle()
{
    m_goldRushSystem->ExitLevel();
}

void DorvoMainView::ExitCaveDungeonBattle()
{
    m_caveRushSystem->ExitLevel();
}

void DorvoMainView::ExitSnowDungeonBattle()
{
    m_snowRushSystem->ExitLevel();
}

Task<> DorvoMainView::ReturnToMainLineAsync(bool showEnterMask)
{
    co_await StartLevelBattleAsync(showEnterMask, false);
    // Cleared only after the wait, so no dungeon can start while the level battle is still being
    // set up.
    m_isInDungeon = false;
    Screens().CloseView<DungeonExitView>();
}

void DorvoMainView::DestroyDungeons()
{
    for (const auto& system : {m_bossRushSystem, m_goldRushSystem, m_caveRushSystem, m_snowRushSystem})
        Engine::Destroy(system);
}

}
