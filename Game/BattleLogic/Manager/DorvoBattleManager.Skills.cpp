/*
 * Releases the hero's skills as a buff, a bullet or an effect that strikes an area.
 * ReleaseSkillAsync chooses the way and, after a successful release, lets the relics react. An
 * area skill takes an effect from the pool, places it, and deals its damage through
 * RangeSkillDamage and RangeEffectHurt when the animation calls back. The targets come from the
 * lists that FindTargets refills, so they are read again after every wait and not kept across it.
 */
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Engine/Tasks/Waits.h"
#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"
#include "Game/BattleLogic/Actors/DorvoRoleActor.h"
#include "Game/BattleLogic/Effects/DorvoEffect.h"
#include "Game/BattleLogic/Relics/DorvoRelicSkillSystem.h"
#include "Game/BattleLogic/Stage/DorvoBattleBackground.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/SkillInfo.h"

namespace Game::inline BattleLogic
{
namespace
{

constexpr int RepeatMilliseconds = 200;
constexpr int WholeFieldSearch = 999;
constexpr int WholeFieldRadius = 9999;

/// An area effect never lands nearer to the hero than this.
constexpr float LeftmostStrike = -40;

}

Task<bool> DorvoBattleManager::ReleaseSkillAsync(int skillId)
{
    if (IsPauseing() || m_battleState != DorvoBattleState::SBS_Battle)
        co_return false;

    const SkillConfig& skill = *Tables().GetSkill(skillId);
    if (skill.BulletType == SkillBulletType::Buff)
        m_roleActor->ReleaseBuffSkillAsync(skillId).Forget();
    else
    {
        // This asks for an enemy in the hero's range that is not already booked to die. The
        // release itself aims at FirstSkillTarget, from a list with another range, and can still
        // fail for want of a target.
        if (!NextTarget())
            co_return false;
        // A FireId of 1 or more makes a skill fly as a bullet, whatever its type, buffs excepted.
        const bool isBullet = skill.BulletType == SkillBulletType::Bullet || skill.FireId >= 1;
        // Any other type reports success here without touching the release count or the relics.
        if (!isBullet && skill.BulletType != SkillBulletType::RangeDamage)
            co_return true;
        if (!co_await (isBullet ? BornBulletSkillEffectAsync(skillId) : BornRangeSkillEffectAsync(skillId)))
            co_return false;
        ++m_skillReleaseCount;
    }

    RelicSkills().SkillChangePartnerProp(skillId);
    RelicSkills().SkillUsePartnerMoreAttack(skillId);
    co_return true;
}

Ref<DorvoEnemyActor> DorvoBattleManager::FirstSkillTarget() const
{
    return m_fremeWillAllHutEnemy.empty() ? nullptr : m_fremeWillAllHutEnemy.front();
}

Task<bool> DorvoBattleManager::BornBulletSkillEffectAsync(int skillId)
{
    if (!FirstSkillTarget())
        co_return false;
    double damage = Player().SkillInfo->GetSkillAtk(skillId);
    // RoleCanCritical takes the damage by reference and may change it, so it has to run before the
    // damage is handed to the bullet.
    const bool isCritical = RoleCanCritical(damage);
    const int bulletId = Tables().GetSkill(skillId)->FireId;
    co_return co_await BornBulletAsync(m_roleActor, FirstSkillTarget(), bulletId, damage, isCritical, skillId);
}

Task<bool> DorvoBattleManager::BornRangeSkillEffectAsync(int skillId)
{
    const Ref<DorvoEffect> effect = co_await GetOneSkillEffectAsync(skillId);
    // The effect may have taken time to load, so the target is looked up only now. Without one,
    // the effect goes back to the pool and the skill counts as not released.
    if (!FirstSkillTarget())
    {
        PoolEffect(*effect);
        co_return false;
    }

    const SkillConfig& skill = *Tables().GetSkill(skillId);
    SkillEffectPlay(*effect, skillId, FirstSkillTarget());
    // With a TiggerCnt of 3, the play above is the first and two more follow. This holds only for
    // effects with a single event and a Duration of at most 1.
    if (skill.TiggerCnt >= 2 && skill.Duration <= 1 && effect->EventCount() == 1)
        MoreSkillEffectPlayAsync(skill.TiggerCnt - 1, skillId).Forget();
    co_return true;
}

Task<Ref<DorvoEffect>> DorvoBattleManager::GetOneSkillEffectAsync(int skillId)
{
    return TakeEffectAsync(Tables().GetSkill(skillId)->SkillPrefab);
}

Task<> DorvoBattleManager::MoreSkillEffectPlayAsync(int moreCount, int skillId)
{
    // A skill with a negative Range repeats on the nearest living enemy of the whole field. Any
    // other repeats on the first skill target of the moment.
    const auto findTarget = [this, wholeField = Tables().GetSkill(skillId)->Range < 0] {
        if (!wholeField)
            return FirstSkillTarget();
        Enemies nearest;
        GetMinDistanceEnemy(nearest, 1, WholeFieldSearch, true);
        return nearest.empty() ? nullptr : nearest.front();
    };

    for (; moreCount > 0; --moreCount)
    {
        co_await Delay(RepeatMilliseconds);
        // Asked before the load, to spare it when nobody is left, and again after it, because the
        // target may have died meanwhile. Either way a missing target ends all remaining repeats.
        if (!findTarget())
            co_return;
        const Ref<DorvoEffect> effect = co_await GetOneSkillEffectAsync(skillId);
        const Ref<DorvoEnemyActor> target = findTarget();
        if (!target)
        {
            PoolEffect(*effect);
            co_return;
        }
        SkillEffectPlay(*effect, skillId, target);
    }
}

void DorvoBattleManager::SkillEffectPlay(DorvoEffect& effect, int skillId, const Ref<DorvoEnemyActor>& target)
{
    const bool aimed = Tables().GetSkill(skillId)->Range > 0;
    effect.Place(aimed ? m_background->GetEnemyRoot() : m_background->GetScreenEffectParent(), {0, 0});
    // Must follow Place, which sets the parent and the position {0, 0}: the position set here is
    // local to that parent.
    ResetEffectLocalPos(effect, skillId, target);
    CacheEffect(effect);
    AddOnce(m_entiyList, effect);
    SortRender();

    // The centre is read when the strike happens, not when the effect is placed.
    const auto strike = [this, &effect, skillId] { RangeSkillDamage(effect.Position(), skillId); };
    effect.PlaySkillEffectAnimation(skillId, {&effect, strike}, aimed ? target : nullptr);
}

void DorvoBattleManager::ResetEffectLocalPos(DorvoEffect& effect, int skillId, const Ref<DorvoEnemyActor>& target) const
{
    Vec2 position{0, 0};
    if (target && Tables().GetSkill(skillId)->Range >= 1)
    {
        // Aims ahead of a walking enemy, towards smaller x. With a PreTime of 0.5 and a Speed of
        // 20 the lead is 10, so an enemy at x 100 is struck at 90, and one at x -35 at -40 instead
        // of -45.
        const double lead = target->IsMoving() ? effect.PreTime() * target->GetEnemyConfig().Speed : 0;
        position = target->Position() - Vec2(lead, 5);
        position.x = std::max(position.x, LeftmostStrike);
    }
    effect.Node().SetLocalPosition(position);
}

void DorvoBattleManager::RangeSkillDamage(Vec2 center, int skillId)
{
    const int range = Tables().GetSkill(skillId)->Range;
    RangeEffectHurt(GetRangeEnemy(center, range < 0 ? WholeFieldRadius : range, MaxTargets, true), skillId);
}

void DorvoBattleManager::RangeEffectHurt(const Enemies& targetList, int skillId)
{
    for (const auto& enemy : targetList)
    {
        if (!enemy)
            continue;
        // Worked out anew for each enemy, since the boss bonus and the critical roll both change
        // it. A bonus of 0.5 turns 100 into 150 before the roll.
        double damage = Player().SkillInfo->GetSkillAtk(skillId);
        damage *= enemy->IsBoss() ? 1 + HeroStat(PropType::BossAtk) : 1;
        const bool isCritical = RoleCanCritical(damage);
        // A critical hit shakes the background at once, other hits only when enough skills have
        // been released since the last shake. The count is reset inside the loop, so that one
        // strike on many enemies does not shake for each of them.
        if (isCritical || m_skillReleaseCount >= SHAKE_MAX)
        {
            m_background->StartShake();
            m_skillReleaseCount = 0;
        }
        enemy->PreDead(damage);
        enemy->OnHurt(damage, isCritical, skillId);
        BornHurtEffectAsync(enemy, Tables().GetSkill(skillId)->HurtEffect).Forget();
    }
}

}
