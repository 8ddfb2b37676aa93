/*
 * Puts the chosen hero and partners on the field and applies the relics' bonuses to partners and
 * enemies. Actors that leave are parked in free pools by id, and those pools are asked before
 * anything is loaded. A load suspends the task and the formation may change meanwhile, so each
 * load is followed by a second look at what is wanted. Whoever enters or leaves is also entered in
 * or struck from m_entiyList, which SortRender orders.
 */
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"
#include "Game/BattleLogic/Actors/DorvoPartnetActor.h"
#include "Game/BattleLogic/Actors/DorvoRoleActor.h"
#include "Game/BattleLogic/Relics/DorvoRelicSkillSystem.h"
#include "Game/BattleLogic/Stage/DorvoBattleBackground.h"
#include "Game/BattleLogic/TemplateCache.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Items/PartnerInfo.h"

namespace Game::inline BattleLogic
{

Task<> DorvoBattleManager::ApplyFormation()
{
    co_await ChangeRoleAsync();
    co_await BornPartnerAsync();
    SortRender();
}

Task<> DorvoBattleManager::ChangeRoleAsync()
{
    return BornRoleAsync(Player().RoleInfo->RoleId);
}

Task<> DorvoBattleManager::BornRoleAsync(int roleId)
{
    // Asked twice: before the load, to do nothing when the hero already stands there, and after
    // it, because a second task for the same hero may have finished first.
    const auto isOnField = [this, roleId] { return m_roleActor && m_roleActor->GetHeroConfig().Id == roleId; };
    if (isOnField())
        co_return;
    Ref<DorvoRoleActor> role = m_freeRoleActor.Take(roleId);
    if (!role)
        role = co_await TemplateCache::Get().SpawnAsync<DorvoRoleActor>(Tables().GetHero(roleId)->ViewUrl,
                                                                        m_background->GetPoolRoot());
    if (isOnField() || Player().RoleInfo->RoleId != roleId) // Another change overtook this one during the load.
    {
        m_freeRoleActor.Put(roleId, *role);
        co_return;
    }

    if (m_roleActor)
    {
        m_roleActor->StopAllBuff();
        // The old hero is filed under the id it carries, not under roleId, which already names its
        // successor.
        m_freeRoleActor.Put(m_roleActor->GetHeroConfig().Id, *m_roleActor);
        m_roleActor->Node().SetParent(m_background->GetPoolRoot());
        std::erase(m_entiyList, m_roleActor);
    }
    // Nothing suspends between the check after the load and the end, so the old hero's leaving and
    // the new one's entry are one step to other tasks.
    role->Place(m_background->GetBattleRoot(), m_background->GetRolePos());
    role->InitActor(DorvoRoleData(), m_background);
    m_roleActor = role;
    m_entiyList.emplace_back(role);
    SortRender();
}

Task<> DorvoBattleManager::BornPartnerAsync()
{
    // Every slot is cleared before the first one is filled. If a partner moves from slot 1 to slot
    // 0, a single pass would fill slot 0 while the partner still stood in slot 1, find nobody in
    // the free pool and load a second copy.
    for (int slot = 0; slot < PartnerSlots; ++slot)
        ChangePartnerCache(slot);
    for (int slot = 0; slot < PartnerSlots; ++slot)
        co_await BornPerPartnerAsync(slot);
    OnRelicChanged();
}

// Notes who belongs in the slot, and parks whoever else stands there, who is then free for another slot.
void DorvoBattleManager::ChangePartnerCache(int posIndex)
{
    const int* placed = Player().PartnerInfo->SiteInfos.Find(posIndex);
    // An empty slot is noted as 0. That matches no placed partner, so whoever stands there is
    // parked, and BornPerPartnerAsync skips the slot.
    const int wanted = m_partnerDic.Set(posIndex, placed ? *placed : 0);
    const Ref<DorvoPartnetActor> leaving = PartnerAt(posIndex);
    if (!leaving || leaving->GetPartnerId() == wanted)
        return;
    std::erase(m_partner, leaving);
    std::erase(m_entiyList, leaving);
    m_freePartner.Put(leaving->GetPartnerId(), *leaving);
    leaving->Node().SetParent(m_background->GetPoolRoot());
    leaving->InFree();
}

Task<> DorvoBattleManager::BornPerPartnerAsync(int posIndex)
{
    const int partnerId = m_partnerDic.At(posIndex);
    if (partnerId <= 0 || PartnerAt(posIndex))
        co_return;
    Ref<DorvoPartnetActor> partner = m_freePartner.Take(partnerId);
    if (!partner)
        partner = co_await TemplateCache::Get().SpawnAsync<DorvoPartnetActor>(Tables().GetPartner(partnerId)->ViewUrl,
                                                                              m_background->GetPoolRoot());
    // The id alone is not enough: two tasks may load the same partner for the same slot, and the
    // second must find the slot taken and park its copy.
    if (m_partnerDic.At(posIndex) != partnerId || PartnerAt(posIndex)) // The formation changed during the load.
    {
        m_freePartner.Put(partnerId, *partner);
        co_return;
    }

    partner->Place(m_background->GetBattleRoot(), m_background->GetPartnerPos().at(posIndex));
    partner->InitActor(DorvoPartnerData(partnerId), partnerId, posIndex, m_background);
    // Uses the relic values cached by the last OnRelicChanged, so a partner who arrives between
    // relic changes has them from the start.
    PartnerChangePartnerProp(*partner);
    partner->PlayIdleAnimation();
    m_partner.push_back(partner);
    m_entiyList.emplace_back(partner);
    SortRender();
}

// Looks for the slot index that each partner carries. The place in m_partner only tells the order
// of arrival and must not be used as a slot.
Ref<DorvoPartnetActor> DorvoBattleManager::PartnerAt(int posIndex) const
{
    const auto partner =
        std::ranges::find(m_partner, posIndex, [](const auto& each) { return each->GetBattleIndex(); });
    return partner == m_partner.end() ? nullptr : *partner;
}

// Caches the relics' values first and then gives them to everyone on the field, so it has to run
// again whenever the relics or the formation change what the values should be.
void DorvoBattleManager::OnRelicChanged()
{
    const DorvoRelicSkillSystem& relics = RelicSkills();
    m_relicChangeEnemyDic = relics.ForAllPartnerChangeEnemyProps();
    m_relicChangeAllPartnerDic = relics.ForAllPartnerChangeProps(RelicChangeProp::ToPartner);
    m_relicChangeTagPartnerDic = relics.TagPartnerChangeProps(RelicChangeProp::ToPartner);
    for (const auto& enemy : m_enemyList)
        PartnerChangeEnemyProp(*enemy);
    for (const auto& partner : m_partner)
        PartnerChangePartnerProp(*partner);
}

void DorvoBattleManager::PartnerChangeEnemyProp(DorvoEnemyActor& enemy) const
{
    // The reset comes first, so that this can run any number of times: what former relics gave is
    // dropped before the present values go in.
    enemy.ResetPartnerChangeProps();
    for (const auto& [propType, value] : m_relicChangeEnemyDic)
        enemy.PartnerChangeProp(propType, value);
}

void DorvoBattleManager::PartnerChangePartnerProp(DorvoPartnetActor& partner) const
{
    partner.ResetPartnerChangeProps();
    PropValues forAll = m_relicChangeAllPartnerDic;
    for (const auto& [tag, changes] : m_relicChangeTagPartnerDic)
    {
        if (!partner.HasFlag(tag))
            continue;
        for (const auto& [propType, value] : changes)
        {
            // A tagged value is passed together with the value for all partners, and its type is
            // then struck from forAll. With 10 for all and 5 for the tag, the partner gets 15
            // here, and the last loop does not pass the 10 again.
            partner.PartnerChangeProps(propType, value + ValueOf(m_relicChangeAllPartnerDic, propType));
            forAll.Erase(propType);
        }
    }
    for (const auto& [propType, value] : forAll)
        partner.PartnerChangeProps(propType, value);
}

}
