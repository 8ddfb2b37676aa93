/*
 * Turns a tier's drop text into random gear and skills. AddOtherReward splits each count between
 * the two kinds, the pickers collect the ids of the wanted quality, and Share divides the copies
 * among some of them. Each result is both granted to the player and appended for display.
 */
#include "Game/BattleLogic/Dungeons/SnowDrops.h"

#include "Engine/Core/Random.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/Data/Items/SkillInfo.h"

#include <algorithm>

namespace Game::inline BattleLogic::SnowDrops
{
namespace
{

// From 1 to `most`, both included; `most` must be at least 1, which Share's early return ensures.
int UpTo(int most)
{
    return Random::Get().Range(0, most) + 1;
}

/// The number of different items is drawn from 1 to `mostKinds`, and then cut to what `count` allows.
OrderedMap<int, int> Share(int count, std::vector<int> candidates, int mostKinds)
{
    OrderedMap<int, int> picks;
    if (count <= 0 || candidates.empty())
        return picks;
    for (int later = std::min(UpTo(mostKinds), count) - 1; later >= 0; --later)
    {
        const auto pick = candidates.begin() + Random::Get().Range(0, static_cast<int>(candidates.size()));
        // Leaves at least one copy for each later item, and the last takes the rest. For 5 copies
        // over 3 items, the first gets 1 to 3; if it gets 2, the second gets 1 or 2.
        count -= picks.Set(*pick, later == 0 ? count : UpTo(count - later));
        // Removed so that no id is picked twice, which would overwrite its copies.
        candidates.erase(pick);
    }
    return picks;
}

}

void AddOtherReward(std::vector<Reward>& rewards, std::string_view drops)
{
    for (const std::string& entry : Split(drops, ';', EmptyPieces::Skip))
    {
        const auto fields = Split(entry, ',');
        const int quality = ParseInt(fields.at(0));
        const int count = ParseInt(fields.at(1));
        // A count of 5 makes 2 gear and 3 skills; a count of 1 makes a single skill and no gear.
        for (const auto& [id, copies] : GetRandomGear(count / 2, quality))
        {
            rewards.push_back({RewardType::Gear, id, static_cast<double>(copies)});
            Player().GearInfo->AddGear(id, copies, GainSource::SnowDungeon);
        }
        for (const auto& [id, copies] : GetRandomSkill(count - count / 2, quality))
        {
            rewards.push_back({RewardType::Skill, id, static_cast<double>(copies)});
            Player().SkillInfo->AddSkill(id, copies, GainSource::SnowDungeon);
        }
    }
}

OrderedMap<int, int> GetRandomGear(int count, int quality)
{
    std::vector<int> candidates;
    for (const auto& [id, gear] : Tables().GetGearConfig())
    {
        if (gear.Quality == quality)
            candidates.push_back(id);
    }
    return Share(count, candidates, std::min(static_cast<int>(candidates.size()), count));
}

OrderedMap<int, int> GetRandomSkill(int count, int quality)
{
    std::vector<int> candidates;
    for (const auto& [id, skill] : Tables().GetSkills())
    {
        if (skill.Quality == quality && skill.Type != SkillType::RoleWith)
            candidates.push_back(id);
    }
    // Unlike gear, the draw is not capped at `count` first. With 10 candidates and 2 copies, a
    // draw of 2 to 10 is cut to 2, so two different skills are far likelier than one.
    return Share(count, candidates, static_cast<int>(candidates.size()));
}

}
