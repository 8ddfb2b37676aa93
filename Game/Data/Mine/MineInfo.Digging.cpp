/*
 * Digs cells by hand or in automatic batches and turns what they held into rewards. Excavate pays
 * each cell's find before it changes the cell, then refreshes the grid and moves on to a new piece
 * at the bottom. Automatic mining spends pickaxes in whole batches, draws one reward for each and
 * leaves the totals in AutoRewards. Both ways read the reward table through GetRewardByType and
 * report destroyed cells to the quests.
 */
#include "Game/Data/Mine/MineInfo.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/GameDataEvents.h"

#include <cmath>
#include <numeric>

namespace Game::inline Data
{
namespace
{

/// The shaft has reached the window's last row.
constexpr int DepthOfNextPiece = 15;

/// An index, each as likely as its weight.
template <class Weight>
size_t Draw(const std::vector<Weight>& weights)
{
    const int drawn = Random::Get().Range(0, ToInt(std::accumulate(weights.begin(), weights.end(), 0.0)));
    double sum = 0;
    for (size_t index = 0; index < weights.size(); ++index)
    {
        sum += weights[index];
        // Strictly greater, so a weight of 0 is never chosen. Weights 2, 0, 3 give index 0 for a
        // draw of 0 or 1, and index 2 for 2 to 4.
        if (sum > drawn)
            return index;
    }
    throw Error("the mine's rewards have no weight to draw by");
}

// Rows without a positive automatic weight are left out. The two vectors stay parallel, so a drawn
// index names the type. With no batches nothing is drawn and the result is empty.
OrderedMap<ResourceType, double> DrawAutomaticRewards(int batches)
{
    std::vector<BrickType> types;
    std::vector<double> weights;
    for (const auto& [id, row] : Tables().GetMineRewards())
    {
        if (row.Autowidgets <= 0)
            continue;
        types.push_back(static_cast<BrickType>(id));
        weights.push_back(row.Autowidgets);
    }

    OrderedMap<ResourceType, double> rewards;
    for (int batch = 0; batch < batches; ++batch)
    {
        const Reward reward = MineInfo::GetRewardByType(types[Draw(weights)]);
        rewards.FindOrAdd(static_cast<ResourceType>(reward.Id)) += reward.Count;
    }
    return rewards;
}

void CountDestroyedCells(int count)
{
    Player().QuestInfo->QuestAdd(QuestActiveId::DestroyMineCell, count);
}

}

bool MineInfo::Excavate(const std::vector<int>& cells, int /*toolType*/)
{
    Save();
    for (const int index : cells)
    {
        BrickData* brick = Bricks.Find(index);
        if (!brick)
            continue;
        // Must run before the type changes, because the type decides the reward.
        SetRewardByType(brick->Type, index);
        // A lone hit only cracks stone, and the next one empties it. A list of two or more cells
        // clears stone at once, even if one of its indexes is not in the grid.
        if (brick->Type == BrickType::Stone && cells.size() < 2)
            brick->Type = BrickType::BrokenStone;
        else if (!brick->IsEmpty())
        {
            brick->Type = BrickType::None;
            CountDestroyedCells(1);
        }
        // Holds for cracked and already empty cells too.
        brick->IsCanExcavate = true;
    }
    RefreshBricks();
    if (!Rewards.empty())
        Events().Broadcast(GameDataEvents::MINE_REWARDS);

    const bool reachedBottom = CurDepth >= DepthOfNextPiece;
    if (reachedBottom)
        ChangeMap();
    return reachedBottom;
}

void MineInfo::SetRewardByType(BrickType type, int index)
{
    using enum BrickType;
    const bool recorded = Rewards.Contains(index);
    // Plain cells hold nothing, and a chest that is already listed for this cell is not paid
    // again.
    if (type == Stone || type == Clod || type == None || type == BrokenStone || (type == Chest && recorded))
        return;

    Reward reward = GetRewardByType(type);
    if (static_cast<ResourceType>(reward.Id) == ResourceType::MineCube)
    {
        const double markup = Player().HeroInfo->HeroPropInfo.GetPropAddRateByType(PropType::MineMarkup);
        // The markup is a percentage: 10 cubes at 25 become 12.5, which are paid in full and
        // listed as 12.
        reward.Count *= 1 + markup / 100;
    }
    Player().OnGetResource(reward.Id, reward.Count, GainSource::Mine);
    // The whole amount is paid; the list of finds shows it in whole cubes.
    reward.Count = std::trunc(reward.Count);
    if (!recorded)
        Rewards.Set(index, reward);
}

Reward MineInfo::GetRewardByType(BrickType type)
{
    const MineRewardConfig& row = *Tables().GetMineReward(static_cast<int>(type));
    // Only a chest draws among its entries; other types take the first. The index serves both
    // reward lists, so they must match the weights in length.
    const size_t entry = type == BrickType::Chest ? Draw(row.WidgetList) : 0;
    return {RewardType::Resource, row.RewardIdList.at(entry), static_cast<double>(row.RewardCountList.at(entry))};
}

void MineInfo::AutomaticMining()
{
    const double held = std::max(Player().GetRes(ResourceType::Pix), 0.0);
    const double batchSize = ConstDouble("AUTO_MINE_COUNT1");
    // Only full batches count; the pickaxes left over stay with the player.
    const int batches = ToInt(Ratio(held, batchSize));
    const double meters = std::trunc(held * ConstDouble("AUTO_MINE_COUNT2"));

    // Whatever can fail comes before the pickaxes are taken.
    AutoRewards = DrawAutomaticRewards(batches);
    Meter = ToInt(Meter + meters);
    BuildGrid(NextPiece());

    // Compares the amount held before the spending. Below the cap, Time keeps its value.
    if (held >= GetPixMaxCount())
        Time = Now().ToFileTime();
    Save();
    Player().UseRes(ResourceType::Pix, batchSize * batches, SpendSource::AutomaticMining);
    // Each pickaxe spent counts as one destroyed cell.
    CountDestroyedCells(ToInt(batchSize * batches));
}

}
