/*
 * Runs the timers of the timed blessings. BlessAddExp starts one, AddTimeByType advances it by a
 * second per call, and StopTimeByType ends it. Starts and stops go through SetAlreadyTime, which
 * publishes, broadcasts and saves. Once the lasting blessings are bought, a blessing that ends
 * starts again at once, and the purchase itself starts those that are idle.
 */
#include "Game/Data/Blessings/BlessInfo.h"
#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Unlocks.h"

#include <algorithm>

namespace Game::inline Data
{
namespace
{

constexpr int BlessGate = 49;

}

BlessInfo::BlessInfo()
{
    Events().Subscribe(GameDataEvents::SHOP_DATA_CHANGED, {this, &BlessInfo::OnShopDataChanged});
}

void BlessInfo::OnShopDataChanged(const Payload& payload)
{
    // A payload without an int, or with another item's id, is ignored.
    if (const int* bought = payload.Find<int>(); !bought || *bought != ShopDataInfo::LastingBlessings)
        return;
    for (const BlessType type : TimedTypes)
        BlessAddExp(type);
}

// In seconds, from the constants table; a blessing without a timer gives 0.
int64_t BlessInfo::GetDurationTime(BlessType type)
{
    switch (type)
    {
    case BlessType::Gold: return ConstInt("BLESS_CoinAdd_DURATION");
    case BlessType::Atk: return ConstInt("BLESS_ATK_DURATION");
    case BlessType::CoolDown: return ConstInt("BLESS_SkillCD_DURATION");
    default: return 0;
    }
}

int64_t BlessInfo::MinTime() const
{
    // Stays empty when nothing runs, which gives -1. With 30 and 12 seconds left and the third
    // stopped, the answer is 12.
    std::optional<int64_t> least;
    for (const BlessType type : TimedTypes)
    {
        if (Of(type).IsRunning() && (!least || SecondsLeft(type) < *least))
            least = SecondsLeft(type);
    }
    return least.value_or(-1);
}

bool BlessInfo::HaveRed() const
{
    return CommonUtils::GetLevelUnlockValue(BlessGate) &&
           std::ranges::any_of(TimedTypes, [this](BlessType type) { return !Of(type).IsRunning(); });
}

void BlessInfo::BlessAddExp(BlessType type)
{
    // A running blessing is neither restarted nor paid for twice, so callers may pass every type.
    if (Of(type).IsRunning())
        return;
    Player().QuestInfo->QuestAdd(QuestActiveId::ReceiveBlessing, 1);
    EarnExp(type);
    // Comes last, so that what it publishes and saves already has the experience.
    SetAlreadyTime(type, 0);
}

void BlessInfo::AddTimeByType(BlessType type)
{
    if (!Of(type).IsRunning())
        return;
    // With 2 seconds left this call counts one more; with 1 left it stops the blessing instead of
    // counting down to 0.
    if (SecondsLeft(type) > 1)
    {
        ++Of(type).AlreadyTime;
        Save();
    }
    else
        StopTimeByType(type);
}

void BlessInfo::StopTimeByType(BlessType type)
{
    // Must precede the restart, because BlessAddExp returns at once for a running blessing. Each
    // restart earns experience and counts the quest again.
    SetAlreadyTime(type, NotRunning);
    if (Player().ShopDataInfo->GetShopBuyCount(ShopDataInfo::LastingBlessings) > 0)
        BlessAddExp(type);
}

void BlessInfo::SetAlreadyTime(BlessType type, int64_t seconds)
{
    Of(type).AlreadyTime = seconds;
    // Published before the broadcast, so that listeners to BLESS_CHANGED run after the additions
    // have been updated.
    PublishAdditions();
    Events().Broadcast(GameDataEvents::BLESS_CHANGED);
    Save();
}

}
