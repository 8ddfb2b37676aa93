/*
 * Runs a research against the calendar by storing just its id and start time; the time left is
 * worked out on each query. AddLevelUp starts the clock, SpeedUp moves the start back, and LevelUp
 * raises the level, clears the running research and publishes the new additions. No timer here
 * completes a research, so a caller has to invoke LevelUp. A separate day stamp tells when the
 * count of ads starts anew.
 */
#include "Game/Data/Institute/InstituteInfo.h"

#include "Engine/Core/Clock.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/Data/Rollover.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Common/MsgPopView.h"

namespace Game::inline Data
{
namespace
{

constexpr int InstituteGate = 31;

// ResearchTimes holds minutes and the speed is in percentage points: 30 minutes at 60 per minute
// and a speed of 50 give 60 * 30 / 1.5 = 1200. Time and gem price share this formula.
int ScaleByResearchTime(double perMinute, const ResearchData& research)
{
    const double speed = Player().HeroInfo->HeroPropInfo.GetPropAddRateByType(PropType::ResearchSpeed);
    return ToInt(perMinute * research.Config->ResearchTimes.at(research.NextIndex()) / (1 + speed / 100));
}

}

void InstituteInfo::ResetRecords()
{
    Researchs = NewTree(Tables().GetMineResearchs());
    Time = InstituteTime = 0;
    LvUpID = ShowAdTime = 0;
}

void InstituteInfo::Initialize()
{
    GrowthInfo::Initialize();
    InstituteTime = Rollover::SixClock().AddDays(1).ToFileTime();
}

void InstituteInfo::Deserialize(const JsonData& data)
{
    GrowthInfo::Deserialize(data);
    // Runs after the base has loaded the stamp that UpdateAdTimes compares; a stamp recognised as
    // a new store's is left alone.
    if (!Rollover::IsNewStoresStamp(InstituteTime))
        UpdateAdTimes();
}

void InstituteInfo::MapJson(JsonFields& fields)
{
    MapRows(fields, Researchs, "id", [](JsonFields& row, ResearchData& research) { row("level", research.Level); });
    fields("time", Time)("levelUpId", LvUpID)
        .Optional("showAdTime", ShowAdTime)
        .Optional("instituteTime", InstituteTime);
}

void InstituteInfo::CheckRecords() const
{
    for (const auto& [id, research] : Researchs)
        CheckRange(Format("the level of research {0}", id), research.Level, 0, research.Config->MaxLevel);
    if (LvUpID > 0)
        CheckRow(Tables().GetMineResearch(LvUpID));
}

void InstituteInfo::CollectAdditions()
{
    for (const auto& [id, research] : Researchs)
    {
        // Values starts with level 1, so level 3 reads entry 2, and level 0 has no entry to read.
        if (research.Level > 0)
            AddProp(research.Config->PropType, research.Config->Values.at(research.Level - 1));
    }
}

ResearchStatus InstituteInfo::GetStatus(int id) const
{
    return StatusOf(Researchs, id);
}

int InstituteInfo::GetResearchSeconds(int id) const
{
    return ScaleByResearchTime(60, Researchs.At(id));
}

double InstituteInfo::GetSecondsLeft() const
{
    // The duration is recomputed at the present speed, so a speed gained midway shortens a running
    // research. Of 1200 seconds begun 300 seconds ago, 900 are left. Ask only while LvUpID is set,
    // as RedPoint does.
    return GetResearchSeconds(LvUpID) - Now().SecondsSince(DateTime::FromFileTime(Time));
}

int InstituteInfo::GetFinishPrice() const
{
    return LvUpID > 0 ? ScaleByResearchTime(ConstInt("MINE_RESEARCH_Complete_Price"), Researchs.At(LvUpID)) : 0;
}

bool InstituteInfo::RedPoint() const
{
    if (!CommonUtils::GetLevelUnlockValue(InstituteGate))
        return false;
    // A running research alone decides the badge; affordable ones matter only when none runs.
    if (LvUpID > 0)
        return GetSecondsLeft() <= 0;

    const double cubes = Player().GetRes(ResourceType::MineCube);
    return std::ranges::any_of(Researchs, [&](const auto& entry) {
        const auto& [id, research] = entry;
        return GetStatus(id) == ResearchStatus::Unlock && research.Config->Expends.at(research.Level) <= cubes;
    });
}

void InstituteInfo::AddLevelUp(int id)
{
    // Neither charges nor looks for a running research: a second call replaces it and restarts the
    // clock.
    LvUpID = Researchs.At(id).Id;
    Time = Now().ToFileTime();
    Save();
}

void InstituteInfo::SpeedUp()
{
    // An earlier start is the same as less time left: with 900 seconds left, a skip of 600 leaves
    // 300.
    Time = DateTime::FromFileTime(Time).AddSeconds(-ConstDouble("MINE_RESEARCH_AD_SkipTime")).ToFileTime();
    ++ShowAdTime;
    Save();
}

void InstituteInfo::LevelUp()
{
    // LvUpID is cleared below, so a repeated call ends here and grants no second level.
    if (LvUpID <= 0)
        return;
    ResearchData& research = Researchs.At(LvUpID);
    ShowToast(Word("MineResearch", research.Config->Name));
    if (!research.IsMax()) // A level beyond the table could not be loaded again.
        ++research.Level;
    if (research.Config->TaskId > 0)
        Player().QuestInfo->QuestAdd(QuestActiveId::MineResearch, 1, false, research.Config->TaskId);

    LvUpID = 0;
    Time = 0;
    PublishAdditions();
    Save();
}

void InstituteInfo::UpdateAdTimes()
{
    const int64_t today = Rollover::SixClock().ToFileTime();
    if (InstituteTime == today)
        return;
    InstituteTime = today;
    ShowAdTime = 0;
    Save();
}

}
