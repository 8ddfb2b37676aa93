#pragma once

#include "Game/Configs/Records/QuestConfigs.h"
#include "Game/Data/GameData.h"

namespace Game::inline Data
{

struct SevenLoginData
{
    int Id = 0; ///< Its day.
    bool IsGet = false;
    Row<SevenLoginConfig> Config;

    void MapJson(JsonFields& fields) { fields.Optional("isGet", IsGet); }
};

/// A reward for each of the player's first seven days, which keeps until it is taken. Its screen claims: it sets IsGet
/// and saves.
class SevenLoginInfo : public GameData
{
public:
    static constexpr int Gate = 53;

    void Initialize() override;
    void Deserialize(const JsonData& data) override;

    /// 1 on the first day.
    int GetLoginDay() const;
    bool IsDue(const SevenLoginData& reward) const { return !reward.IsGet && reward.Id <= GetLoginDay(); }
    bool GetIsRedPoint() const;

    OrderedMap<int, SevenLoginData> RewardList;
    int64_t BeginDay = 0; ///< The file time of the first day's midnight.

private:
    Kinds SavedKinds() const override { return Kinds::SavedOrZero; }
    void MapJson(JsonFields& fields) override;
    void ResetRecords();
};

}
