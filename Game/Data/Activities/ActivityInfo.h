#pragma once

#include "Game/Data/GameData.h"

namespace Game::inline Data
{

enum class ActivityType
{
    SevenChallenge = 1
};

struct ActivityData
{
    int Id = 0;
    int64_t BeginTime = -1; ///< The file time of a midnight; 0 or less until it begins.

    void MapJson(JsonFields& fields) { fields("beginTime", BeginTime); }
};

/// When each timed activity began: on the day that its gate was found open. Its screens decide when it is over.
class ActivityInfo : public GameData
{
public:
    static constexpr int SevenChallengeGate = 52;

    void Initialize() override;
    void Deserialize(const JsonData& data) override;
    void DayCross(int /*crossDay*/, bool /*isInLine*/) override { UpdateActivityInfo(); }

    /// Begins the activities whose gates have opened.
    void UpdateActivityInfo();

    /// 1 on the day that the activity began, 2 on the next; 0 while it has not begun.
    int GetDay(ActivityType type) const;

    OrderedMap<int, ActivityData> ActivityList;

private:
    Kinds SavedKinds() const override { return Kinds::SavedOrZero; }
    void MapJson(JsonFields& fields) override { MapRows(fields, ActivityList); }
    void ResetRecords();
    bool BeginDueActivities();
};

}
