/*
 * Hands out the boxes in turn and keeps the timed buffs that come from them. EffectProp stores a
 * buff with its end time, but no timer removes it: SubCD and GetCd first drop a cooldown buff that
 * has ended and then read what is left.
 */
#include "Game/Data/Progress/FlyBoxInfo.h"

#include "Engine/Core/Clock.h"
#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/GameDataEvents.h"

namespace Game::inline Data
{

void FlyBoxInfo::Initialize()
{
    LastFlyTime = 0;
    SetBoxId(1);
}

void FlyBoxInfo::Deserialize(const JsonData& data)
{
    GameData::Deserialize(data);
    Save();
}

int FlyBoxInfo::OpenFlyBox()
{
    const int id = m_boxId;
    // With 3 boxes the ids run 1, 2, 3, 1. This relies on ids without gaps from 1; an id beyond
    // the table also returns to 1.
    SetBoxId(id < std::ssize(Tables().GetFlyBoxConfigDic()) ? id + 1 : 1);
    return id;
}

void FlyBoxInfo::EffectProp(std::string_view prop)
{
    const std::vector<std::string> parts = Split(prop, ',');
    if (parts.size() < 2)
        throw Error(Format("\"{0}\" is not a stat and a value", prop));
    const auto stat = static_cast<PropType>(ParseInt(parts[0]));
    m_effectDic.Set(stat, {stat, ParseDouble(parts[1]), Clock::Get().Time() + ConstDouble("FlyBox_Skill_Time")});
    Events().Broadcast(GameDataEvents::COMBAT_CHANGED);
}

float FlyBoxInfo::SubCD(float cd)
{
    RemoveEndedCooldownBuff();
    return (1 - CooldownBuff()) * cd;
}

float FlyBoxInfo::GetCd()
{
    if (RemoveEndedCooldownBuff())
        Events().Broadcast(GameDataEvents::COMBAT_CHANGED);
    return CooldownBuff();
}

bool FlyBoxInfo::RemoveEndedCooldownBuff()
{
    const FlyBoxProp* buff = m_effectDic.Find(PropType::SkillCD);
    // True only if a buff had ended and was erased now.
    return buff && buff->DeleteTime <= Clock::Get().Time() && m_effectDic.Erase(PropType::SkillCD);
}

float FlyBoxInfo::CooldownBuff() const
{
    const FlyBoxProp* buff = m_effectDic.Find(PropType::SkillCD);
    // A value of 30 gives 0.3, so SubCD(10) answers 7.
    return buff ? static_cast<float>(buff->PropValue) / 100 : 0;
}

}
