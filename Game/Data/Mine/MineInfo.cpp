/*
 * Keeps the mine's saved state, its daily ad counts and the return of pickaxes with time.
 * Initialize sets up a new mine and Deserialize restores one, while UpdatePixCount turns the time
 * passed since Time into pickaxes held by the player. The ad counts are cleared in StartDayIfNew,
 * which both a load and the 06:00 cross can reach.
 */
#include "Game/Data/Mine/MineInfo.h"

#include "Engine/Core/Clock.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/Data/Rollover.h"
#include "Game/Utility/Unlocks.h"

#include <cmath>

namespace Game::inline Data
{
namespace
{

constexpr int StartMeter = 6;
constexpr int MineUnlockId = 30;

}

void MineInfo::MapJson(JsonFields& fields)
{
    // CurDepth and the two reward maps are not saved. The key "enterMapIndex" holds EnterMapMeter,
    // a depth; saved games carry these spellings, so a renamed key would no longer find its value.
    fields("meter", Meter)("mapIndex", MapIndex);
    MapRows(fields, Bricks);
    fields.Optional("pixShowAdCount", PixShowAdCount).Optional("drillShowAdCount", DrillShowAdCount);
    fields.Optional("dombShowAdCount", BombShowAdCount).Optional("mineTime", MineTime);
    fields("enterMapIndex", EnterMapMeter)("time", Time);
}

void MineInfo::Initialize()
{
    // Meter and MapIndex come before BuildGrid, which picks the second and third pieces by them.
    Meter = StartMeter;
    MapIndex = 0;
    EnterMapMeter = Tables().GetMineConfig(0)->Meter;
    BuildGrid(Tables().GetMineConfig(Meter)->Enter);
    MineTime = Rollover::SixClock().AddDays(1).ToFileTime();
    Time = Now().ToFileTime();
    Save();
}

void MineInfo::Deserialize(const JsonData& data)
{
    for (int index = 0; index < MaxCount; ++index)
        Bricks.Set(index, NewBrick(index, BrickType::None, 0));
    GameData::Deserialize(data);

    // The bound is CycleLength itself, since NextCyclePiece can leave MapIndex at 6 until it is
    // next used.
    CheckRange("mapIndex", MapIndex, 0, CycleLength);
    for (const auto& [index, brick] : Bricks)
    {
        CheckRange(Format("the type of cell {0}", index), static_cast<int>(brick.Type),
                   static_cast<int>(BrickType::Stone), static_cast<int>(BrickType::BrokenStone));
    }
    // CurDepth is not in the save, so it is measured again from the loaded cells.
    MeasureDepth();
    if (!Rollover::IsNewStoresStamp(MineTime))
        StartDayIfNew();
    Save();
}

void MineInfo::SixClockCross(int /*crossDay*/, bool /*isInLine*/)
{
    StartDayIfNew();
    Save();
}

void MineInfo::StartDayIfNew()
{
    const int64_t today = Rollover::SixClock().ToFileTime();
    // The exchange stores the new stamp and compares the old one, so a second call on the same day
    // leaves the counts alone.
    if (std::exchange(MineTime, today) != today)
        PixShowAdCount = DrillShowAdCount = BombShowAdCount = 0;
}

double MineInfo::GetPixMaxCount() const
{
    const double bonus = Player().HeroInfo->GetPropByType(PropType::PixMaxCount);
    return ConstInt("PICKAX_DEFAULT_MAX_CNT") + bonus;
}

int MineInfo::GetRecoverSeconds() const
{
    const double rate = Player().HeroInfo->HeroPropInfo.GetPropAddRateByType(PropType::PixRecovery);
    // The rate is a percentage off the wait: with a base of 600 seconds, a rate of 20 gives 480.
    // At 100 the result is 0, which UpdatePixCount takes as no recovery.
    return ToInt((1 - rate / 100) * ConstInt("PICKAX_DEFAULT_CD"));
}

bool MineInfo::UpdatePixCount()
{
    const double held = Player().GetRes(ResourceType::Pix);
    const double cap = GetPixMaxCount();
    const int secondsEach = GetRecoverSeconds();
    if (held >= cap || secondsEach <= 0)
        return false;

    const DateTime since = DateTime::FromFileTime(Time);
    // Whole intervals only, limited by the room under the cap. With 7 held, a cap of 10.5, 300
    // seconds each and 1000 passed, this is min(3, 10 - 7) = 3; Time then moves on by 900, so the
    // other 100 seconds still count. A clock set back gives a number below 1 and grants nothing.
    const double regained = std::min(std::trunc(Now().SecondsSince(since) / secondsEach), std::trunc(cap) - held);
    if (regained < 1)
        return false;

    // The clock moves first: the grant's listeners may call back.
    Time = since.AddSeconds(regained * secondsEach).ToFileTime();
    Save();
    Player().OnGetResource(ResourceType::Pix, regained, GainSource::Mine);
    return true;
}

bool MineInfo::RedPoint() const
{
    // Looks at the stock already granted; pickaxes that are due but not yet added by
    // UpdatePixCount do not count.
    return CommonUtils::GetLevelUnlockValue(MineUnlockId) && Player().GetRes(ResourceType::Pix) >= 1;
}

}
