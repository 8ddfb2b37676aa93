/*
 * Plays the dungeons by touches. The four plain habits differ only in the names and ids they pass
 * to Enter, and the fifth picks one of three of them by the main line's quest, with a shorter
 * pause so that a quest is not kept waiting.
 */
#include "Game/Utility/Unlocks.h"
#include "Tests/Driver/Autoplay/Habit.h"

namespace Driver
{
namespace
{

/// With a key, or with an ad for one. After a defeat the key is still there, for a level lower.
void Enter(Hands& hands, const std::string& run, LevelUnlockId gate, ResourceType key)
{
    if (!CommonUtils::GetLevelUnlockValue(static_cast<int>(gate)) || !hands.OpenTab(MainTab::Dungeon))
        return;
    const std::string challenge = Format("DungeonView/{0}ChallengeBtn", run);
    if (Player().GetRes(key) < 1 && hands.Tap(challenge))
        hands.ClearTheWay();

    // The count of keys tells the outcome: 2 before and 1 after is a win, and the habit ends;
    // still 2 is a defeat, so the level is lowered and tried once more. A second defeat lowers it
    // again, for the next turn.
    for (int tries = 0; tries < 2; ++tries)
    {
        const double keys = Player().GetRes(key);
        if (keys < 1 || !hands.Tap(challenge))
            return;
        // Waits while the run's view is open, for 180 rounds of a second at most, so a run that
        // never ends cannot hold up the other habits.
        for (int seconds = 0; seconds < 180 && Screens().GetOpenedViewByName("DungeonExitView"); ++seconds)
            hands.Wait(1);
        hands.ClearTheWay();
        if (Player().GetRes(key) < keys || !hands.Tap(Format("DungeonView/Pre{0}Btn", run)))
            return;
    }
}

void EnterBoss(Hands& hands)
{
    Enter(hands, "Boss", LevelUnlockId::BossDungeon, ResourceType::BossKey);
}

void EnterGold(Hands& hands)
{
    Enter(hands, "Gold", LevelUnlockId::GoldDungeon, ResourceType::GoldKey);
}

void EnterCave(Hands& hands)
{
    Enter(hands, "Cave", LevelUnlockId::CaveDungeon, ResourceType::CaveKey);
}

void EnterSnow(Hands& hands)
{
    Enter(hands, "Snow", LevelUnlockId::SnowDungeon, ResourceType::SnowKey);
}

void EnterForQuest(Hands& hands)
{
    if (QuestAsksFor(QuestActiveId::BossRush))
        EnterBoss(hands);
    else if (QuestAsksFor(QuestActiveId::GoldRush))
        EnterGold(hands);
    else if (QuestAsksFor(QuestActiveId::ClearCaveRush))
        EnterCave(hands);
}

const bool Added = AddHabits({
    {"enter the boss rush", 420, EnterBoss},
    {"enter the gold rush", 420, EnterGold},
    {"enter the cave rush", 900, EnterCave},
    {"enter the snow rush", 900, EnterSnow},
    {"enter what the quest asks for", 90, EnterForQuest},
});

}
}
