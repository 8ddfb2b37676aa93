#pragma once

#include "Game/Configs/Records/QuestConfigs.h"
#include "Game/Data/GameData.h"

namespace Game::inline Data
{

struct TaskData
{
    int Id = 0;
    bool IsGet = false;
    Row<Configs::QuestConfig> QuestConfig;
    Row<Configs::SevenChallengeConfig> SevenChallengeConfig;

    void MapJson(JsonFields& fields) { fields.Optional("isGet", IsGet); }
};

struct ChestData
{
    int Id = 0;
    bool IsGet = false;
    Row<SevenRewardConfig> Config;

    void MapJson(JsonFields& fields) { fields.Optional("isGet", IsGet); }
};

/// Which tasks and chests of the seven-day challenge were claimed. Its screen claims: it sets IsGet and saves.
class SevenChallengeInfo : public GameData
{
public:
    void Initialize() override;
    void Deserialize(const JsonData& data) override;

    /// Unclaimed, finished, and of a day that has come.
    bool CanClaim(const TaskData& task) const;

    /// Unclaimed, with enough tasks claimed.
    bool CanClaim(const ChestData& chest) const;

    bool GetIsRedPoint() const;
    bool GetChestRedPoint() const;

    /// `dayList` names each day with a task to claim once, in the table's order.
    void GetTaskRedPoint(bool& isRedPoint, std::vector<int>& dayList) const;

    OrderedMap<int, TaskData> TaskList;
    OrderedMap<int, ChestData> ChestRewardList;

private:
    Kinds SavedKinds() const override { return Kinds::SavedOrZero; }
    void MapJson(JsonFields& fields) override;
};

}
