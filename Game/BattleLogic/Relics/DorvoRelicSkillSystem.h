#pragma once

#include "Game/BattleLogic/Manager/DorvoBattleManager.h"

namespace Game::inline BattleLogic
{

enum class RelicChangeProp
{
    ToEnemy = 1,
    ToPartner
};

/// What the worn relics do in battle. While relics are locked, every answer is the neutral one.
class DorvoRelicSkillSystem : public SingletonGameModule<DorvoRelicSkillSystem>
{
public:
    Task<> Startup() override;
    Task<> Shutdown() override;
    bool IsUpdatable() const override { return true; }
    bool IsLateUpdatable() const override { return true; }
    bool IsFixedUpdatable() const override { return true; }
    void FixedUpdate() override;

    void SetMainView(const Ref<DorvoMainView>& view) { m_mainView = view; }

    /// The key names the level that is being fought; the cooldown reset fires once for each.
    void SetLevelStoreKey(const std::string& key);
    void ResetStoreKey();

    /// The worn relics' rows of one effect, in the order in which they are worn.
    static std::vector<const RelicConfig*> GetRelicIdByType(RelicSkillType type);

    /// A skill's extra strikes, and its cooldown in seconds.
    static int GetSkillTriggerAdd(int skillId);
    static float GetSkillNewCD(int skillId);

    /// What follows a skill: buffs for the partners, and their volleys.
    static void SkillChangePartnerProp(int roleSkillId);
    static void SkillUsePartnerMoreAttack(int skillId);

    /// `rate` is the fraction of health that the hero has left.
    void RoleHpResetSkillCD(float rate);

    /// The standing changes: by partner flag, for all partners, and for the enemies.
    static OrderedMap<int, PropValues> TagPartnerChangeProps(RelicChangeProp toChange);
    static PropValues ForAllPartnerChangeProps(RelicChangeProp toChange);
    static PropValues ForAllPartnerChangeEnemyProps();

    /// Those on the field that carry the flag.
    static DorvoBattleManager::Partners GetPartnerActorByFlag(int flag);
    static std::vector<int> GetPartnerByFlag(int flag);

    bool TimeCanReleaseSkill(int skillId, double cd) const;

    /// Casts the skills that relics cast by themselves, where they are ready.
    Task<> PartnerReleaseSkillAsync();

private:
    bool m_inited = false;
    int m_frameCount = 0;
    Ref<DorvoMainView> m_mainView;
    OrderedMap<int, Cooldown> m_partnerReleaseSkillDic;
    std::string m_levelStoreKey;
    bool m_isLevelResetCD = false;
};

inline DorvoRelicSkillSystem& RelicSkills()
{
    return *DorvoRelicSkillSystem::Instance();
}

}
