#pragma once

#include "Game/BattleLogic/Dungeons/DorvoDungeonSystem.h"
#include "Game/Data/Types/QuestType.h"

namespace Game::inline BattleLogic
{

/// A run at a difficulty that the player picks. Only a win costs a key; it pays the level's reward and opens the next.
class DorvoRushSystem : public DorvoDungeonSystem
{
public:
    /// A level without a row counts as the nearest that has one.
    void InitLevel(int levelId);

protected:
    /// A win counts the clear for `quest` and spends a key, in that order unless `spendsKeyFirst`.
    DorvoRushSystem(const Dungeon& dungeon, Rules rules, QuestActiveId quest, bool spendsKeyFirst = false)
        : DorvoDungeonSystem(dungeon, rules), m_quest(quest), m_spendsKeyFirst(spendsKeyFirst)
    {}

    /// For `m_levelId`. The multipliers begin at 1 and pay no gold, and the waves begin empty.
    virtual void CacheEnemyMul() = 0;
    virtual void CacheEnemyGroup() = 0;

    /// The title and the level, to which a run adds its progress.
    Binding Caption() const override;
    std::string WaveProgress() const;

    /// How far from the hero an enemy that never comes closer is in the hero's reach.
    static double StandOffDistance();

    int m_levelId = 1;

private:
    void OnWon() override;
    Task<> GetDungeonRewardAsync();
    const Dungeon::Levels& Levels() const { return m_dungeon.Difficulty.value(); }
    int SavedLevel() const;

    QuestActiveId m_quest;
    bool m_spendsKeyFirst;
};

}
