/*
 * Turns the worn relics' table rows into battle effects. Nearly every query starts at
 * GetRelicIdByType, which yields nothing while relics are locked, and then filters the rows by
 * skill, target or partner flag. The meaning of Params1, Params2 and SkillProps depends on the
 * effect, so each method reads them in its own way. Apart from the queries, FixedUpdate casts
 * relic skills on their own cooldowns, and a flag tied to the level key limits the
 * health-triggered reset.
 */
#include "Game/BattleLogic/Relics/DorvoRelicSkillSystem.h"

#include "Game/BattleLogic/Actors/DorvoPartnetActor.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Data/Relics/RelicInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Main/DorvoMainView.h"

namespace Game::inline BattleLogic
{
namespace
{

constexpr int RelicGate = 32;
constexpr int FixedStepsBetweenPasses = 3;

double Bonus(const RelicConfig& relic)
{
    return Player().RelicInfo->GetRelicSkillUp(relic.Id);
}

double Strength(const RelicConfig& relic)
{
    // The wearer's bonus is added to the row's base value: 10 with a bonus of 5 gives 15.
    return Bonus(relic) + relic.PropValues;
}

PropType ChangedProp(const RelicConfig& relic)
{
    return static_cast<PropType>(ToInt(relic.SkillProps));
}

double PropChange(const RelicConfig& relic)
{
    // Percent properties are written as whole percents, so 15 becomes 0.15; other properties pass
    // unchanged.
    return Strength(relic) / (IsPercentProp(ChangedProp(relic)) ? 100 : 1);
}

/// The relics of one effect that answer to this skill, or to any.
std::vector<const RelicConfig*> RelicsForSkill(RelicSkillType type, int skillId)
{
    // A negative Params1 means any skill. 0 is compared like an ordinary id.
    auto relics = DorvoRelicSkillSystem::GetRelicIdByType(type);
    std::erase_if(relics, [=](const RelicConfig* relic) { return relic->Params1 >= 0 && relic->Params1 != skillId; });
    return relics;
}

std::vector<const RelicConfig*> RelicsChanging(RelicChangeProp toChange)
{
    auto relics = DorvoRelicSkillSystem::GetRelicIdByType(RelicSkillType::ParnetChangeProp);
    std::erase_if(relics,
                  [=](const RelicConfig* relic) { return ToInt(relic->Params2) != static_cast<int>(toChange); });
    return relics;
}

}

Task<> DorvoRelicSkillSystem::Startup()
{
    m_inited = true;
    Events().Broadcast(GameDataEvents::LOADING_CHANGED, 0.6F);
    co_return;
}

Task<> DorvoRelicSkillSystem::Shutdown()
{
    m_inited = false;
    co_return;
}

void DorvoRelicSkillSystem::FixedUpdate()
{
    // Steps are counted only after Startup. Two are skipped and the third runs a pass and sets the
    // count back to 0.
    if (!m_inited || ++m_frameCount < FixedStepsBetweenPasses)
        return;
    m_frameCount = 0;
    PartnerReleaseSkillAsync().Forget();
}

void DorvoRelicSkillSystem::SetLevelStoreKey(const std::string& key)
{
    // Setting the same key again keeps the flag, so later waves of a level do not earn a second
    // reset.
    if (std::exchange(m_levelStoreKey, key) != key)
        m_isLevelResetCD = false;
}

void DorvoRelicSkillSystem::ResetStoreKey()
{
    // Clearing the key as well lets the same level count as new when it is fought again.
    m_levelStoreKey.clear();
    m_isLevelResetCD = false;
}

std::vector<const RelicConfig*> DorvoRelicSkillSystem::GetRelicIdByType(RelicSkillType type)
{
    std::vector<const RelicConfig*> relics;
    if (!Player().RelicInfo)
        return relics;
    for (const int id : Player().RelicInfo->GetWearRelic())
    {
        // Ids without a table row are skipped. The pointers refer to the tables' rows and are not
        // owned by the caller.
        if (const auto relic = Tables().GetRelic(id); relic && relic->EffectType == type)
            relics.push_back(relic.Get());
    }
    // The unlock is looked up only when there is something to clear.
    if (!relics.empty() && !CommonUtils::GetLevelUnlockValue(RelicGate))
        relics.clear();
    return relics;
}

Task<> DorvoRelicSkillSystem::PartnerReleaseSkillAsync()
{
    for (const RelicConfig* relic : GetRelicIdByType(RelicSkillType::PartnerReleaseSkill))
    {
        // Here SkillProps holds a partner flag and not a property. Above 0 it needs a partner with
        // that flag on the field; otherwise there is no such condition.
        const int flag = ToInt(relic->SkillProps);
        const int skillId = relic->Params1;
        if ((flag > 0 && GetPartnerByFlag(flag).empty()) || !Player().SkillInfo->IsUnLocked(skillId))
            continue;
        // The cooldown starts only after a successful cast, so a refused one is tried again on a
        // later pass. It is kept by skill, so relics that cast the same skill share it.
        if (TimeCanReleaseSkill(skillId, relic->Params2) && co_await Battle().ReleaseSkillAsync(skillId))
            m_partnerReleaseSkillDic.FindOrAdd(skillId).Start();
    }
}

bool DorvoRelicSkillSystem::TimeCanReleaseSkill(int skillId, double cd) const
{
    const Cooldown* last = m_partnerReleaseSkillDic.Find(skillId);
    // A skill that has not been cast yet has no entry and is ready.
    return !last || last->HasLasted(cd);
}

int DorvoRelicSkillSystem::GetSkillTriggerAdd(int skillId)
{
    for (const RelicConfig* relic : GetRelicIdByType(RelicSkillType::SkillTriggerAdd))
    {
        // Only the first matching relic counts, and a negative Params1 is no wildcard here. The
        // cast to float comes before the floor so that a sum such as 2.9999999999 gives 3 and not
        // 2, while 2.7 still gives 2.
        if (relic->Params1 == skillId)
            return ToInt(std::floor(static_cast<float>(Bonus(*relic) + relic->Params2)));
    }
    return 0;
}

float DorvoRelicSkillSystem::GetSkillNewCD(int skillId)
{
    auto seconds = static_cast<float>(Tables().GetSkill(skillId)->CD);
    for (const RelicConfig* relic : RelicsForSkill(RelicSkillType::SkillCDSub, skillId))
    {
        const auto change = static_cast<float>(Strength(*relic));
        // Changes apply one after another, so the order of wearing matters. From 10 seconds, -20
        // percent and then -1 second gives 7; the other way round gives 7.2.
        seconds = relic->Params2 == 1 ? seconds * (change / 100 + 1) : seconds + change;
    }
    return seconds;
}

void DorvoRelicSkillSystem::SkillChangePartnerProp(int roleSkillId)
{
    // A negative Params2 buffs every partner. 0 is looked up as a flag, unlike in
    // SkillUsePartnerMoreAttack, where 0 also means everyone.
    for (const RelicConfig* relic : RelicsForSkill(RelicSkillType::SkillChangePartnerProp, roleSkillId))
    {
        for (const auto& partner :
             relic->Params2 < 0 ? Battle().GetPartnerList() : GetPartnerActorByFlag(ToInt(relic->Params2)))
            partner->BuffEffect(ChangedProp(*relic), PropChange(*relic), Tables().GetSkill(roleSkillId)->Duration);
    }
}

void DorvoRelicSkillSystem::SkillUsePartnerMoreAttack(int skillId)
{
    for (const RelicConfig* relic : RelicsForSkill(RelicSkillType::SkillToPartnerThree, skillId))
    {
        // DoubleShot asks for 2 and any other property for 3. A strength of 50 is passed on as
        // 0.5.
        for (const auto& partner :
             relic->Params2 > 0 ? GetPartnerActorByFlag(ToInt(relic->Params2)) : Battle().GetPartnerList())
            partner->AttackMore(ChangedProp(*relic) == PropType::DoubleShot ? 2 : 3, Strength(*relic) / 100);
    }
}

void DorvoRelicSkillSystem::RoleHpResetSkillCD(float rate)
{
    if (m_isLevelResetCD)
        return;
    for (const RelicConfig* relic : GetRelicIdByType(RelicSkillType::RoleHpResetSkill))
    {
        // The threshold is a whole percent and includes its own value: with 30, a rate of 0.25
        // passes and 0.31 does not.
        if (rate > static_cast<float>(relic->Params1) / 100)
            continue;
        // The loop goes on after this, so several relics can fire in one call. A relic with a
        // lower threshold that was not met now has to wait for the next level key.
        m_isLevelResetCD = true;
        if (m_mainView)
            m_mainView->ResetSKillCD(ToInt(relic->Params2));
    }
}

OrderedMap<int, PropValues> DorvoRelicSkillSystem::TagPartnerChangeProps(RelicChangeProp toChange)
{
    // The outer key is the partner flag. Relics with the same flag and property add up, so 10 and
    // 5 percent give 0.15.
    OrderedMap<int, PropValues> changes;
    for (const RelicConfig* relic : RelicsChanging(toChange))
    {
        // Once one relic's flag is on the field, every later relic counts.
        if (relic->Params1 > 0 && (!changes.empty() || !GetPartnerByFlag(relic->Params1).empty()))
            changes.FindOrAdd(relic->Params1).FindOrAdd(ChangedProp(*relic)) += PropChange(*relic);
    }
    return changes;
}

PropValues DorvoRelicSkillSystem::ForAllPartnerChangeProps(RelicChangeProp toChange)
{
    PropValues changes;
    for (const RelicConfig* relic : RelicsChanging(toChange))
    {
        // Only a negative Params1 means all partners; positive ones belong to
        // TagPartnerChangeProps, and 0 to neither.
        if (relic->Params1 < 0)
            changes.FindOrAdd(ChangedProp(*relic)) += PropChange(*relic);
    }
    return changes;
}

PropValues DorvoRelicSkillSystem::ForAllPartnerChangeEnemyProps()
{
    PropValues changes;
    for (const RelicConfig* relic : RelicsChanging(RelicChangeProp::ToEnemy))
    {
        // Each relic is judged by its own flag here, whatever was counted before it. 0 or less
        // needs no partner.
        if (relic->Params1 <= 0 || !GetPartnerByFlag(relic->Params1).empty())
            changes.FindOrAdd(ChangedProp(*relic)) += PropChange(*relic);
    }
    return changes;
}

DorvoBattleManager::Partners DorvoRelicSkillSystem::GetPartnerActorByFlag(int flag)
{
    // The erasing works on a local list, so the partners on the field stay as they are.
    auto partners = Battle().GetPartnerList();
    std::erase_if(partners, [flag](const auto& partner) { return !partner->HasFlag(flag); });
    return partners;
}

std::vector<int> DorvoRelicSkillSystem::GetPartnerByFlag(int flag)
{
    std::vector<int> ids;
    for (const auto& partner : GetPartnerActorByFlag(flag))
        ids.push_back(partner->GetPartnerId());
    return ids;
}

}
