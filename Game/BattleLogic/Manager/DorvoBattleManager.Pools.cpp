/*
 * Hands out bullets, effects and damage numbers from free pools, spawns one when the pool has
 * none, and takes them back when they are done. Each kind has a list of those in use beside its
 * pool, and a return moves the object from one to the other and parks it out of sight. ClearScene
 * does not pool: it stops the battle and destroys what the lists in use hold. Spawning suspends,
 * so what was true before it may have to be checked again.
 */
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"
#include "Game/BattleLogic/Actors/DorvoPartnetActor.h"
#include "Game/BattleLogic/Actors/DorvoRoleActor.h"
#include "Game/BattleLogic/Effects/DorvoBullet.h"
#include "Game/BattleLogic/Effects/DorvoEffect.h"
#include "Game/BattleLogic/Hud/DorvoDamageHUD.h"
#include "Game/BattleLogic/Relics/DorvoRelicSkillSystem.h"
#include "Game/BattleLogic/Stage/DorvoBattleBackground.h"
#include "Game/BattleLogic/TemplateCache.h"

namespace Game::inline BattleLogic
{
namespace
{

// Names the template to spawn and is also the one key under which all damage numbers are pooled.
constexpr const char* DamageHudName = "DamageHud";

/// Empties the list and destroys what it held.
template <class Entity>
void ClearEntiyList(std::vector<Ref<Entity>>& entities)
{
    // The member list is emptied before the walk begins, so a ForceDead or Clear that reaches back
    // into the manager cannot change the list being walked.
    for (const auto& entity : std::exchange(entities, {}))
    {
        if (!entity)
            continue;
        if constexpr (requires { entity->ForceDead(); })
            entity->ForceDead();
        entity->Clear();
    }
}

}

Task<bool> DorvoBattleManager::BornBulletAsync(Ref<DorvoActorBase> mother, Ref<DorvoActorBase> target, int bulletId,
                                               double damage, bool isCritical, int skillId)
{
    Ref<DorvoBullet> bullet = m_freeBulletDic.Take(bulletId);
    if (!bullet)
    {
        bullet = co_await TemplateCache::Get().SpawnAsync<DorvoBullet>(Tables().GetBullet(bulletId)->ViewUrl,
                                                                       m_background->GetEnemyRoot());
        bullet->SetBulletId(bulletId);
    }
    // Shooter, target or battle may have ended during the load. The bullet is then pooled for a
    // later shot instead of being lost, and false tells the caller that nothing was fired.
    if (!mother || !target || m_battleState != DorvoBattleState::SBS_Battle)
    {
        bullet->ForceDead();
        PoolBullet(*bullet);
        co_return false;
    }

    bullet->Node().SetLocalPosition(mother->BulletPosition());
    bullet->Node().SetAsLastSibling();
    bullet->SetTarget(*mother, *target, bulletId, damage, isCritical, skillId);
    m_bulletDic.push_back(bullet);
    // Only a skill's bullet is sorted among the actors by its height on the screen. The others are
    // left where SetAsLastSibling put them.
    if (skillId > 0)
    {
        AddOnce(m_entiyList, bullet);
        SortRender();
    }
    co_return true;
}

Task<> DorvoBattleManager::BornHurtEffectAsync(Ref<DorvoActorBase> parent, std::string effectName, Action onFinish)
{
    // An actor shows one hit at a time: the effect that hangs on it plays again, even if it was parked there.
    Ref<DorvoEffect> effect;
    if (parent && !effectName.empty())
    {
        effect = parent->HurtTrans->GetComponentInChildren<DorvoEffect>();
        // PoolEffect parks an effect without changing its parent, so the one found here may also
        // lie in the free pool. Left there, it could be handed to another actor while it plays on
        // this one.
        if (effect)
            m_freeEffectDic.Remove(effect->GetEffectName(), *effect);
        else
            effect = co_await TakeEffectAsync(effectName);
    }
    // Reached when there was no parent or no name, or when the parent went during the load.
    // onFinish is called here too, so whoever waits for the effect's end still hears of it.
    if (!parent || !effect)
    {
        if (effect)
            PoolEffect(*effect);
        onFinish();
        co_return;
    }

    effect->Place(parent->HurtTrans, {0, 0});
    CacheEffect(*effect);
    effect->PlayEffectAnimation(std::move(onFinish));
}

Task<> DorvoBattleManager::BornDanmageTextBarAsync(Vec2 position, double damage, bool isCritical)
{
    Ref<DorvoDamageHUD> hud = m_freeDamgeHUDList.Take(DamageHudName);
    if (!hud)
        hud =
            co_await TemplateCache::Get().SpawnAsync<DorvoDamageHUD>(DamageHudName, m_background->GetDamageHUDParent());
    hud->Node().SetAsLastSibling();
    hud->Node().SetLocalPosition(position);
    hud->ShowDamage(damage, isCritical);
    m_damgeHUDList.push_back(hud);
}

Task<Ref<DorvoEffect>> DorvoBattleManager::TakeEffectAsync(std::string effectName)
{
    Ref<DorvoEffect> effect = m_freeEffectDic.Take(effectName);
    if (!effect)
    {
        effect = co_await TemplateCache::Get().SpawnAsync<DorvoEffect>(effectName, m_background->GetPoolRoot());
        // PoolEffect files an effect under its own name, so the name must be set before the effect
        // can go back.
        effect->SetEffectName(effectName);
    }
    co_return effect;
}

void DorvoBattleManager::CacheEffect(DorvoEffect& effect)
{
    AddOnce(m_effectDic, effect);
}

// The node keeps its parent and is only moved far away. Leaving m_entiyList keeps SortRender from
// ordering it while it is unused.
void DorvoBattleManager::Park(DorvoEntiyBase& entity)
{
    entity.Node().SetLocalPosition(m_faraway);
    std::erase(m_entiyList, Ref(entity));
}

void DorvoBattleManager::PoolBullet(DorvoBullet& bullet)
{
    Park(bullet);
    std::erase(m_bulletDic, Ref(bullet));
    m_freeBulletDic.Put(bullet.GetConfig().Id, bullet);
}

void DorvoBattleManager::PoolEffect(DorvoEffect& effect)
{
    Park(effect);
    std::erase(m_effectDic, Ref(effect));
    m_freeEffectDic.Put(effect.GetEffectName(), effect);
}

void DorvoBattleManager::RetrieveEffect(DorvoEffect& effect)
{
    // Unlike PoolEffect alone, this also takes the effect off the actor it hung on, so
    // BornHurtEffectAsync no longer finds it there.
    effect.Node().SetParent(m_background->GetPoolRoot());
    PoolEffect(effect);
}

void DorvoBattleManager::DamageHUDDead(DorvoDamageHUD& hud)
{
    Park(hud);
    std::erase(m_damgeHUDList, Ref(hud));
    m_freeDamgeHUDList.Put(DamageHudName, hud);
}

void DorvoBattleManager::ClearScene()
{
    // Stopping comes first: a bullet still loading sees after its load that the battle is over and
    // goes to the pool. The hero and the partners stay on the field and lose only their buffs.
    m_battleState = DorvoBattleState::SBS_Stop;
    ++m_waveSerial;
    m_missingEnemies = 0;
    RelicSkills().ResetStoreKey();
    if (m_roleActor)
        m_roleActor->StopAllBuff();
    for (const auto& partner : m_partner)
        partner->StopAllBuff();

    ClearEntiyList(m_enemyList);
    ClearEntiyList(m_bulletDic);
    ClearEntiyList(m_effectDic);
    ClearEntiyList(m_damgeHUDList);
}

// Enemies of a won wave wait in this list from RetireEnemies until the walk to the next wave is
// over, when EndWalkIn calls this.
void DorvoBattleManager::DestoryLastBattleEnemy()
{
    ClearEntiyList(m_willDestoryEnemyList);
}

}
