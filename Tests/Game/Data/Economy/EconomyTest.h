#pragma once

#include "Engine/Core/Clock.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/GameDataEvents.h"
#include "Tests/Game/Support/PlayerTest.h"

namespace Tests
{

using namespace testing;

/// A new player on Monday the 4th of January, with the calendar in the test's hands.
class EconomyTest : public PlayerTest
{
protected:
    /// The address lets a test start the real login.

    static DateTime January(int day, int hour = 0, int minute = 0)
    {
        return DateTime::Local(2027, 1, 1, hour, minute).AddDays(day - 1);
    }

    static void SetNow(DateTime now) { Clock::Get().SetNow(now); }

    /// The main screen's clock, firing a second early.
    static void RunOverMidnight(int intoDay)
    {
        SetNow(January(intoDay).AddSeconds(-1));
        Player().DayCross(1, true);
        SetNow(January(intoDay));
    }

    /// Opens the gates that ask for a level, for good.
    static void ReachLevel(int level)
    {
        Player().LevelInfo->SetLevelId(level);
        Player().LevelInfo->SetRecordLevelId(level);
    }

    /// Reloads with one member of a store's text replaced.
    void LoadWithMember(const std::string& dataName, std::string_view key, JsonData value)
    {
        JsonData text = Player().FindGameData(dataName)->Serialize();
        text.Set(key, std::move(value));
        LoadWith(dataName, text.ToJson());
    }

    JsonData Saved(const std::string& dataName) { return JsonData::Parse(SavedText(dataName)); }
    static QuestInfo& Quests() { return *Player().QuestInfo; }
    static double Gems() { return Player().GetRes(ResourceType::Gem); }
};

}
