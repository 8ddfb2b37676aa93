/*
 * Keeps the player's resource amounts and passes on what the assets table can grant. A grant is
 * checked, cut to a whole number and sent by its row's type either to the wallet or to the store
 * that owns such items. Spending makes the same check, counts the tools used for quests and ends
 * in the same Add with the sign turned.
 */
#include "Game/Data/Wallet/AssetsInfo.h"

#include "Engine/Core/Log.h"
#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/CommonUtils.h"

#include <algorithm>
#include <cmath>

namespace Game::inline Data
{
namespace
{

bool Accepts(int itemId, double value)
{
    // An infinity or NaN in the wallet would stay there: no later grant or spend could bring the
    // sum back to a finite number.
    if (!std::isfinite(value))
        Log::Error(Format("Refused an amount of asset {0} that is not finite", itemId));
    return std::isfinite(value);
}

void CountToolUse(ResourceType type, int count)
{
    // Other resources count towards no quest here.
    if (type == ResourceType::Pix)
        Player().QuestInfo->QuestAdd(QuestActiveId::UseShovel, count);
    else if (type == ResourceType::Drill)
        Player().QuestInfo->QuestAdd(QuestActiveId::UseDrill, count);
    else if (type == ResourceType::Bomb)
        Player().QuestInfo->QuestAdd(QuestActiveId::UseBomb, count);
}

}

void AssetsInfo::Initialize()
{
    using enum ResourceType;
    const double pickaxes = ConstInt("PICKAX_INITIAL_NUMBER");
    // Types left out, such as HookCoin, have no entry and read as 0 through GetRes.
    m_gameResources = {{Gold, 0},     {Gem, 0},        {Exp, 2},     {SP, 0},          {BossKey, 2},
                       {CaveKey, 2},  {SnowKey, 2},    {GoldKey, 2}, {TraitCoin, 100}, {TreasureCoin, 20},
                       {MineCube, 0}, {Pix, pickaxes}, {Drill, 2},   {Bomb, 2},        {PassExp, 0}};
}

void AssetsInfo::MapJson(JsonFields& fields)
{
    // An amount that is no number reads as 0; one in any form of number, a whole one beyond 32 bits too, as itself.
    fields.OrZero("Assets", m_gameResources, Absent::Fails);
}

double AssetsInfo::GetRes(ResourceType type) const
{
    const double* amount = m_gameResources.Find(type);
    return amount ? *amount : 0;
}

bool AssetsInfo::OnGetAssets(int itemId, double value, int pathType)
{
    if (!Accepts(itemId, value))
        return false;
    // Cut before the branches, so that the wallet, the other stores and the reports see the same
    // whole amount: 2 for 2.7.
    value = CommonUtils::DoubleRemoveDecimal(value);
    switch (static_cast<RewardType>(Tables().GetAsset(itemId)->Type))
    {
    case RewardType::Resource: GrantResource(static_cast<ResourceType>(itemId), value, pathType); break;
    case RewardType::Role:
        // The amount is not passed on: a grant of 3 still makes one AddHero call, though the
        // report carries 3.
        Player().RoleInfo->AddHero(itemId);
        Player().ReportGetAssets(itemId, value, pathType);
        break;
    case RewardType::Gear: Player().GearInfo->AddGear(itemId, ToInt(value), pathType); break;
    case RewardType::Skill: Player().SkillInfo->AddSkill(itemId, ToInt(value), pathType); break;
    case RewardType::Partner: Player().PartnerInfo->AddPartner(itemId, ToInt(value), pathType); break;
    // An ignored type still answers true, because false stands only for a refused amount.
    default: break;
    }
    return true;
}

void AssetsInfo::GrantResource(ResourceType type, double value, int pathType)
{
    // Exchanged before both the sum and the report, so 50 HookCoin are stored and reported as 50
    // Gold.
    if (type == ResourceType::HookCoin)
        type = ResourceType::Gold;
    Add(type, value);
    // A path of 0 or less credits the wallet without a report.
    if (pathType > 0)
        Player().ReportGetAssets(static_cast<int>(type), value, pathType);
    Save();
    Events().Broadcast(GameDataEvents::GAME_RESOURCE_CHANGED);
}

void AssetsInfo::UseRes(ResourceType rewardType, double value)
{
    // An amount of 0 changes no balance, yet the event and the save below still happen, which is
    // what closes a run of unsaved spends.
    UseResAndNotSave(rewardType, value);
    Events().Broadcast(GameDataEvents::GAME_RESOURCE_CHANGED);
    Save();
}

void AssetsInfo::UseResAndNotSave(ResourceType rewardType, double value)
{
    if (!Accepts(static_cast<int>(rewardType), value))
        return;
    CountToolUse(rewardType, ToInt(value));
    Add(rewardType, -value);
}

void AssetsInfo::SetResourcesCount(int itemId, double count, int getPath)
{
    if (!Accepts(itemId, count))
        return;
    // Replaces the balance instead of adding to it, without the cut and the HookCoin exchange of a
    // grant: 2.5 is stored as 2.5.
    m_gameResources.Set(static_cast<ResourceType>(itemId), count);
    Player().ReportGetAssets(itemId, count, getPath);
    Save();
}

void AssetsInfo::Add(ResourceType type, double value)
{
    constexpr double Largest = std::numeric_limits<double>::max();
    // Two finite amounts can still add up to infinity; the clamp turns that into the largest
    // double, of the same sign.
    m_gameResources.Set(type, std::clamp(GetRes(type) + value, -Largest, Largest));
}

}
