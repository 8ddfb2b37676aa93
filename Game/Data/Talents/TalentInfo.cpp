/*
 * Holds the talent levels and turns them into property additions. AddLevel and Reset change
 * levels, and both then publish the additions and save. CollectAdditions works from the levels
 * alone and keeps no running total.
 */
#include "Game/Data/Talents/TalentInfo.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Common/MsgPopView.h"

namespace Game::inline Data
{
namespace
{

constexpr int TalentGate = 42;

}

void TalentInfo::ResetRecords()
{
    Talents = NewTree(Tables().GetMasterys());
}

void TalentInfo::MapJson(JsonFields& fields)
{
    // Only the level is saved. The rest of a node comes from the tree that ResetRecords builds
    // from the table.
    MapRows(fields, Talents, "id", [](JsonFields& row, TalentData& talent) { row("level", talent.Level); });
}

void TalentInfo::CollectAdditions()
{
    for (const auto& [id, talent] : Talents)
    {
        // Additions grow in a straight line: level 3 with a PropAdd of 0.5 adds 1.5.
        if (talent.Level > 0)
            AddProp(talent.Config->PropType, static_cast<double>(talent.Level) * talent.Config->PropAdd);
    }
}

TalentInfo::Status TalentInfo::GetStatus(int id) const
{
    return StatusOf(Talents, id);
}

bool TalentInfo::RedPoint() const
{
    const double points = Player().GetRes(ResourceType::SP);
    return CommonUtils::GetLevelUnlockValue(TalentGate) && std::ranges::any_of(Talents, [&](const auto& entry) {
               return entry.second.Config->CostSp <= points && GetStatus(entry.first) == Status::Unlock;
           });
}

void TalentInfo::AddLevel(int id, int level)
{
    TalentData& talent = Talents.At(id);
    ShowToast(Word("MasterySuccess"));
    talent.Level = level;
    PublishAdditions();
    Save();
}

void TalentInfo::Reset()
{
    double refund = 0;
    for (auto& [id, talent] : Talents)
        refund += static_cast<double>(std::exchange(talent.Level, 0)) * talent.Config->CostSp;
    Player().OnGetResource(ResourceType::SP, refund, GainSource::TalentReset);
    PublishAdditions();
    Save();
}

}
