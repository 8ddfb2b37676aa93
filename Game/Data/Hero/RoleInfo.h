#pragma once

#include "Game/Data/Growth/GrowthInfo.h"

namespace Game::inline Data
{

/// The heroes. One of them fights, but every owned one adds the stat lines that its level has unlocked.
class RoleInfo : public GrowthInfo
{
public:
    static constexpr int MaxLevel = 100;

    void Initialize() override;
    void SixClockCross(int crossDay, bool isInLine) override;

    int HeroCount() const;

    /// 0 while the hero is not owned.
    int GetHeroLevelById(int heroId) const { return m_heroPlayerInfos.At(heroId).Level; }
    int GetHeroExpById(int heroId) const { return m_heroPlayerInfos.At(heroId).Exp; }

    /// The experience that the next level takes; -1 beyond the table.
    int GetHeroNeedExpById(int heroId) const;

    /// The hero's own skill, or -1 until its level unlocks it. Hero 0 is the equipped one.
    int HeroUnlockSkillId(int heroId) const;

    /// The hero's stat lines: each one's stat, the level that unlocks it, and its amount.
    const std::vector<int>& GetHeroPropsById(int heroId) const;
    const std::vector<int>& GetHeroPropLevelsById(int heroId) const;
    const std::vector<int>& GetHeroPropValuesById(int heroId) const;

    /// Whether the level just reached has unlocked a stat line.
    bool UpUnlockProp(int heroId) const;
    bool RoleViewRed() const;

    /// Does nothing for a hero who is owned already.
    void AddHero(int heroId);
    void ChangeRoleId(int roleId);

    /// Feeds the hero one experience item, which the caller has checked for. Each level gained grants a skill point.
    void UpHero(int heroId);
    void WatchAd();

    int RoleId = 0;  ///< The equipped hero.
    int AdCount = 0; ///< Ads watched for experience since 06:00.

private:
    struct HeroPlayerInfo
    {
        int Level = 0;
        int Exp = 0;
    };

    void MapJson(JsonFields& fields) override;
    void ResetRecords() override;
    void CheckRecords() const override;
    void CollectAdditions() override;

    OrderedMap<int, HeroPlayerInfo> m_heroPlayerInfos;
};

}
