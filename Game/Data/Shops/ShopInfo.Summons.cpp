/*
 * Draws summoned items by weight and hands them to the player. InitData turns the item tables into
 * one list per quality, each with running weight totals. Draw picks a quality by the weights of
 * the line's level, then an item from that quality's list. Summon finishes the whole draw before
 * it grants anything, so an error thrown while drawing leaves the player's items and quests
 * untouched.
 */
#include "Game/Data/Shops/ShopInfo.h"

#include "Engine/Core/Random.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Configs/RowTexts.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/Utility/RewardTexts.h"

namespace Game::inline Data
{
namespace
{

/// What a summon level's weights add up to.
constexpr int WholeWeight = 1'000'000;

// What sets one summon line apart from another. Items is a pointer to a member, so a single static
// table serves whichever ShopInfo it is applied to.
struct Line
{
    RewardType Type;
    const char* Script;
    QuestActiveId Quest;
    ShopInfo::Probabilities ShopInfo::* Items;
};

const Line& LineOf(int type)
{
    static constexpr Line Lines[] = {
        {RewardType::Gear, "First_Gear_Summon", QuestActiveId::SummonGear, &ShopInfo::GearProbabilities},
        {RewardType::Skill, "First_Skill_Summon", QuestActiveId::SummonSKill, &ShopInfo::SkillProbabilities},
        {RewardType::Partner, "First_Partner_Summon", QuestActiveId::SummonPartner, &ShopInfo::PartnerProbabilities}};
    // Types 0 to 5 wrap by the line count, so 4 becomes 1, the skill line. A type outside that
    // range falls back to gear.
    return Lines[type >= 0 && type < 2 * ShopInfo::LineCount ? type % ShopInfo::LineCount : 0];
}

ShopInfo::Probabilities ByQuality(const auto& table)
{
    ShopInfo::Probabilities lists;
    for (const auto& [id, item] : table)
    {
        std::vector<ProbabilityData>& list = lists.FindOrAdd(item.Quality);
        // Rates are stored as running totals: weights 10, 30 and 60 are kept as 10, 40 and 100.
        // GetReward depends on this rising order. The sum is made in double so that it cannot
        // overflow an int before ToInt sees it.
        list.push_back({id, ToInt((list.empty() ? 0.0 : list.back().Rate) + item.Rate)});
    }
    return lists;
}

}

void ShopInfo::InitData()
{
    m_lvUpCosts = IntList(ConstText("SUMMON_LVUP_COUNTS"));
    GearProbabilities = ByQuality(Tables().GetGearConfig());
    SkillProbabilities = ByQuality(Tables().GetSkills());
    PartnerProbabilities = ByQuality(Tables().GetPartners());
}

std::vector<Reward> ShopInfo::Summon(int type, int count, bool /*isAD*/, int pathType)
{
    std::vector<Reward> rewards = Draw(type, count);
    std::vector<int> ids;
    ids.reserve(rewards.size());
    for (const Reward& reward : rewards)
        ids.push_back(reward.Id);

    const Line& line = LineOf(type);
    if (line.Type == RewardType::Gear)
        Player().GearInfo->AddGears(ids, pathType);
    else if (line.Type == RewardType::Skill)
        Player().SkillInfo->AddSkills(ids, pathType);
    else
        Player().PartnerInfo->AddPartners(ids, pathType);
    // One summon counts towards two quests, that of its own line and the one shared by all lines.
    Player().QuestInfo->QuestAdd(line.Quest, count);
    Player().QuestInfo->QuestAdd(QuestActiveId::Summon, count);
    return rewards;
}

std::vector<Reward> ShopInfo::Draw(int type, int count) const
{
    int level = 0;
    int exp = 0;
    int cur = 0;
    GetShopLevel(type, level, exp, cur);
    const std::vector<int>& weights = Tables().GetSummonWidget(level)->Probabilitys;
    const Line& line = LineOf(type);
    const std::vector<Reward> script = CommonUtils::GetRewardByString(level == 1 ? ConstText(line.Script) : "");

    // The summon is paid for, so picks beyond the script's end are drawn by the odds.
    std::vector<Reward> rewards;
    for (int pick = 0; pick < count; ++pick)
    {
        // Script entries are taken by position, starting from the first on each call. Only the id
        // is used; the amount is fixed at 1.
        if (pick < std::ssize(script))
            rewards.push_back({line.Type, script[pick].Id, 1});
        else
        {
            const int quality = GetQuality(Random::Get().Range(0, WholeWeight), weights);
            rewards.push_back(GetReward(type, GetProbabilities(type, quality)));
        }
    }
    return rewards;
}

int ShopInfo::GetQuality(int random, const std::vector<int>& values)
{
    int64_t sum = 0;
    for (int index = 0; index < std::ssize(values); ++index)
    {
        sum += values[index];
        // With weights 700000, 250000 and 50000, a random of 699999 gives quality 1 and 700000
        // gives quality 2. The comparison is strict because random starts at 0. A quality of
        // weight 0 cannot be picked, as it does not raise the sum.
        if (sum > random)
            return index + 1;
    }
    return 0;
}

const std::vector<ProbabilityData>& ShopInfo::GetProbabilities(int type, int quality) const
{
    const auto* list = (this->*LineOf(type).Items).Find(quality);
    if (!list)
        throw Error(Format("summon line {0} has no item of quality {1}", type, quality));
    return *list;
}

Reward ShopInfo::GetReward(int type, const std::vector<ProbabilityData>& list)
{
    const int random = Random::Get().Range(0, list.empty() ? 0 : list.back().Rate);
    for (const ProbabilityData& item : list)
    {
        // For totals 10, 40, 40 and 100, a random of 40 picks the fourth item. The third has
        // weight 0, and whatever is below its total is already caught by the second. An empty list
        // skips the loop and ends in the error below.
        if (item.Rate > random)
            return {LineOf(type).Type, item.Id, 1};
    }
    throw Error(Format("summon line {0} has a quality in which no item has a weight", type));
}

}
