/*
 * Opens a box by splitting its item count into three random shares, one a summon line, and drawing
 * each share at the line's current level. The draws for all lines finish before the first item is
 * handed to the player, so no gain from this box can affect its own odds. The line order gear,
 * skills, partners ties together the shares, the drawn maps and the answer.
 */
#include "Game/Utility/Boxes.h"

#include "Engine/Core/Random.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Data/Shops/ShopInfo.h"

namespace Game::inline Utility
{
namespace
{

constexpr int Million = 1'000'000;

std::array<int, ShopInfo::LineCount> RefCount(int total)
{
    // The upper bounds lie one past the largest share. With a total of 10 and 4 gear, skills take
    // 0 to 6 and partners the rest, so the shares add up to the total.
    const int gear = Random::Get().Range(0, total + 1);
    const int skills = gear < total ? Random::Get().Range(0, total - gear + 1) : 0;
    return {gear, skills, total - gear - skills};
}

/// Unlike a summon, a box holds each weight against the draw on its own, and takes the best quality that reaches it.
Reward RandomItem(int line, int level)
{
    const std::vector<int>& weights = Tables().GetSummonWidget(level)->Probabilitys;
    const int draw = Random::Get().Range(1, Million + 1);
    // Quality 1 needs no weight: it is what remains when no better one reaches the draw. With
    // weights 900000, 300000, 20000 and a draw of 250000, quality 3 fails and quality 2 is taken.
    int quality = static_cast<int>(weights.size());
    while (quality > 1 && weights[quality - 1] < draw)
        --quality;
    return ShopInfo::GetReward(line, Player().ShopInfo->GetProbabilities(line, quality));
}

/// Answers the copies by item, and lists them too.
OrderedMap<int, int> Draw(int line, int count, std::vector<Reward>& rewards)
{
    int level = 0;
    int exp = 0;
    int cur = 0;
    Player().ShopInfo->GetShopLevel(line, level, exp, cur);

    OrderedMap<int, int> copies;
    RewardType type{};
    for (int i = 0; i < count; ++i)
    {
        const Reward item = RandomItem(line, level);
        type = item.Type;
        ++copies.FindOrAdd(item.Id);
    }
    // The type of the last draw labels the whole line, which holds as long as a line yields one
    // type of item.
    for (const auto& [id, number] : copies)
        rewards.push_back({type, id, static_cast<double>(number)});
    return copies;
}

}

std::vector<Reward> CommonUtils::OpenBox(int boxId, int pathType)
{
    const auto counts = RefCount(Tables().GetAsset(boxId)->Param);
    std::vector<Reward> rewards;
    std::array<OrderedMap<int, int>, ShopInfo::LineCount> drawn;
    for (int line = 0; line < ShopInfo::LineCount; ++line)
        drawn.at(line) = Draw(line, counts.at(line), rewards);

    const auto& [gear, skills, partners] = drawn;
    Player().GearInfo->AddGrearsByDic(gear, pathType);
    Player().SkillInfo->AddSkillsByDic(skills, pathType);
    Player().PartnerInfo->AddPartnersByDic(partners, pathType);
    return rewards;
}

}
