#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Maths.h"
#include "Game/BattleLogic/Actors/DorvoSelfActorDataBase.h"
#include "Game/BattleLogic/BattleTypes.h"
#include "Game/BattleLogic/Cooldown.h"
#include "Game/BattleLogic/FreeLists.h"
#include "Game/BattleLogic/Manager/BattleEvent.h"
#include "Game/BattleLogic/Waves/DorvoEnemyGroup.h"
#include "Game/Data/Types/ResourceType.h"

namespace Engine
{
class SceneObject;
}

namespace Game::inline Views
{
class DorvoMainView;
}

namespace Game::inline BattleLogic
{

class DorvoActorBase;
class DorvoBattleBackground;
class DorvoBullet;
class DorvoDamageHUD;
class DorvoEffect;
class DorvoEnemyActor;
class DorvoEntiyBase;
class DorvoPartnetActor;
class DorvoRoleActor;

/// Runs the fight, one wave at a time, and owns everything on the field. A battle mode hands it a wave, starts it and
/// listens to its three events, from which the mode may stop the battle or start the next.
class DorvoBattleManager : public SingletonGameModule<DorvoBattleManager>
{
public:
    using Enemies = std::vector<Ref<DorvoEnemyActor>>;
    using Partners = std::vector<Ref<DorvoPartnetActor>>;

    static constexpr int PartnerSlots = 5;

    BattleEvent OnBattleWinStep;
    BattleEvent OnRoleDeadEvent;

    /// Carries a BattleFailType.
    BattleEvent OnBattleFail;

    Task<> Startup() override;
    Task<> Shutdown() override;
    bool IsUpdatable() const override { return true; }
    bool IsLateUpdatable() const override { return true; }
    bool IsFixedUpdatable() const override { return true; }
    void Update() override { UpdateLogic(); }

    // For the main screen and the battle modes.

    void InitManager(const Ref<DorvoMainView>& view, const Ref<DorvoBattleBackground>& bg);

    /// Before every StartBattleAsync. Once-a-level relics fire once for each `levelStoreKey`.
    void InitEnemyData(const DorvoEnemyMul& dorvoEnemyMul, DorvoEnemyGroup enemyGroup,
                       const std::string& levelStoreKey);
    void UpdateDorvoEnemyMul(const DorvoEnemyMul& dorvoEnemyMul);

    /// Above 0, `bgMoveSpeed` keeps the stage scrolling in the fight. Skills reach `skillDistanceSub` less far than
    /// shots.
    Task<> StartBattleAsync(bool skipMove, float bgMoveSpeed, int skillDistanceSub, DorvoBattleType battleType);
    void StopBattle();

    /// Stops the fight and removes all but the hero and the partners.
    void ClearScene();

    /// A pause stops the tick; tweens, animations and waits run on.
    void PauseBattle() { m_pauseState = DorvoBattleState::SBS_Pause; }
    void ContinueBattle() { m_pauseState = DorvoBattleState::SBS_None; }
    bool IsPauseing() const { return m_pauseState == DorvoBattleState::SBS_Pause; }

    void ReviveRole();

    /// Puts the player's hero and partners on the field.
    Task<> ApplyFormation();
    Task<> ChangeRoleAsync();

    /// Answers whether the skill was cast; a refusal spends nothing.
    Task<bool> ReleaseSkillAsync(int skillId);

    void ChangeBg(const std::string& bgName) { SetBg(bgName); }
    void BgMove(float speed);
    void FlyMainLineGem();
    void FlyMainLineKey(ResourceType resourceType);

    DorvoBattleType GetBattleType() const { return m_battleType; }
    DorvoBattleState GetBattleState() const { return m_battleState; }
    const Ref<DorvoRoleActor>& GetRoleActor() const { return m_roleActor; }

    /// Partner ids by slot; 0 is an empty slot.
    const OrderedMap<int, int>& GetPartnerDic() const { return m_partnerDic; }
    const Partners& GetPartnerList() const { return m_partner; }
    const Enemies& GetCurEnemy() const { return m_enemyList; }

    // Targets. The two lists are this frame's, nearest first, and an entry may have died since.

    /// Those in the hero's range that are not booked to die.
    const Enemies& GetFremaHurtEnemy() const { return m_fremeWillHutEnemy; }

    /// Those in the skills' range that are still alive.
    const Enemies& GetFremaAllHurtEnemy() const { return m_fremeWillAllHutEnemy; }

    /// Whom to shoot at; none when the wave is beaten or nobody is in range.
    Ref<DorvoEnemyActor> NextTarget() const;

    /// Appends the visible enemies within `range` of the hero: none, or `count`, filled up with the nearest.
    void GetMinDistanceEnemy(Enemies& result, int count, int range, bool containPreDead);

    /// The visible enemies around a point, in the wave's order.
    Enemies GetRangeEnemy(Vec2 center, int range, int count, bool containPreDead) const;

    /// A wave that is still spawning is not beaten; an empty field is.
    bool IsAllEnemyHpLessZero() const;

    // For the actors, bullets and effects.

    /// The hero has died, and has finished falling.
    void RoleDead();
    void OnRoleDead();

    void OnEnemyDead(double goldCount);
    void FlyGold(Vec2 worldPosition);
    bool RoleCanCritical(double& damage) const;

    /// Answers whether it was launched. A `skillId` above 0 makes it that skill's.
    Task<bool> BornBulletAsync(Ref<DorvoActorBase> mother, Ref<DorvoActorBase> target, int bulletId, double damage,
                               bool isCritical, int skillId);

    /// Done when the effect has begun to play.
    Task<> BornHurtEffectAsync(Ref<DorvoActorBase> parent, std::string effectName, Action onFinish = {});
    Task<> BornDanmageTextBarAsync(Vec2 position, double damage, bool isCritical);

    void RangeSkillDamage(Vec2 center, int skillId);
    void ResetEffectLocalPos(DorvoEffect& effect, int skillId, const Ref<DorvoEnemyActor>& target) const;

    /// Back to the free lists; a second time changes nothing.
    void BulletDead(DorvoBullet& bullet) { PoolBullet(bullet); }
    void EntiyEffectDead(DorvoEffect& effect) { PoolEffect(effect); }
    void DamageHUDDead(DorvoDamageHUD& hud);

    /// Pools an effect and takes it off the enemy that it hangs on, with which it would be destroyed.
    void RetrieveEffect(DorvoEffect& effect);

private:
    /// The target lists' length, and the most that an area strike hits.
    static constexpr int MaxTargets = 99;

    struct Candidate
    {
        float Distance;
        double Hp;
        size_t Order;

        auto operator<=>(const Candidate&) const = default;
    };

    void UpdateLogic();
    void FlushKills();
    void FindTargets();
    void StartWalkIn();
    void EndWalkIn();
    void DealDeadCurEnemy();
    void RetireEnemies();
    bool IsWaveSpawned() const;
    bool SpawnsBeforeWalkIn() const;
    void SetBg(const std::string& bgName);
    void SortRender();

    void OnPaternerChanged();
    void OnPropChanged();
    void OnRoleDamaged(double hpFraction);
    void OnRelicChanged();
    void PartnerChangeEnemyProp(DorvoEnemyActor& enemy) const;
    void PartnerChangePartnerProp(DorvoPartnetActor& partner) const;

    Task<> BornEnemyAsync();
    Task<> BornPerEnemyAsync(DorvoEnemyGroup::Entry enemyConfig, Vec2 position, float offset);
    bool IsSpawning(int waveSerial) const;
    void DestoryLastBattleEnemy();

    Task<> BornRoleAsync(int roleId);
    Task<> BornPartnerAsync();
    Task<> BornPerPartnerAsync(int posIndex);
    void ChangePartnerCache(int posIndex);
    Ref<DorvoPartnetActor> PartnerAt(int posIndex) const;

    Task<Ref<DorvoEffect>> TakeEffectAsync(std::string effectName);
    void CacheEffect(DorvoEffect& effect);
    void PoolBullet(DorvoBullet& bullet);
    void PoolEffect(DorvoEffect& effect);
    void Park(DorvoEntiyBase& entity);

    Task<bool> BornBulletSkillEffectAsync(int skillId);
    Task<bool> BornRangeSkillEffectAsync(int skillId);
    Task<Ref<DorvoEffect>> GetOneSkillEffectAsync(int skillId);
    Task<> MoreSkillEffectPlayAsync(int moreCount, int skillId);
    void SkillEffectPlay(DorvoEffect& effect, int skillId, const Ref<DorvoEnemyActor>& target);
    Ref<DorvoEnemyActor> FirstSkillTarget() const;
    void RangeEffectHurt(const Enemies& targetList, int skillId);

    Ref<DorvoMainView> m_view;
    Ref<DorvoBattleBackground> m_background;
    float m_bgMoveSpeed = 0;
    DorvoBattleState m_battleState = DorvoBattleState::SBS_None;
    DorvoBattleState m_pauseState = DorvoBattleState::SBS_None;
    DorvoBattleType m_battleType = DorvoBattleType::Level;
    int m_skillDistanceSub = -100;

    PropValues m_relicChangeEnemyDic;
    PropValues m_relicChangeAllPartnerDic;
    OrderedMap<int, PropValues> m_relicChangeTagPartnerDic;

    DorvoEnemyGroup m_enemyGroup;
    DorvoEnemyMul m_dorvoEnemyMul;

    /// Counts the spawns and the clears, so that a spawn can tell that its wave is over.
    int m_waveSerial = 0;

    /// The wave's enemies that could not be made.
    size_t m_missingEnemies = 0;
    Enemies m_enemyList;
    Enemies m_willDestoryEnemyList;
    Enemies m_fremeWillHutEnemy;
    Enemies m_fremeWillAllHutEnemy;
    std::vector<Candidate> m_candidates;

    Ref<DorvoRoleActor> m_roleActor;
    FreeLists<int, DorvoRoleActor> m_freeRoleActor;
    Partners m_partner;
    OrderedMap<int, int> m_partnerDic;
    FreeLists<int, DorvoPartnetActor> m_freePartner;

    /// Those whose drawing order follows their height on the field.
    std::vector<Ref<DorvoEntiyBase>> m_entiyList;

    /// In the order of their launch, which is the order of their hits.
    std::vector<Ref<DorvoBullet>> m_bulletDic;
    FreeLists<int, DorvoBullet> m_freeBulletDic;
    std::vector<Ref<DorvoEffect>> m_effectDic;
    FreeLists<std::string, DorvoEffect> m_freeEffectDic;
    std::vector<Ref<DorvoDamageHUD>> m_damgeHUDList;
    FreeLists<std::string, DorvoDamageHUD> m_freeDamgeHUDList;

    double m_defeatGoldCount = 0;
    int m_defeatEnemyCount = 0;
    Cooldown m_questPassedTime;
    Cooldown m_goldPassedTime;
    int m_skillReleaseCount = 0;
    int SHAKE_MAX = 10;
    Vec2 m_faraway{-3000, 0};
};

inline DorvoBattleManager& Battle()
{
    return *DorvoBattleManager::Instance();
}

}
