#include "Game/Data/Offers/CardInfo.h"

#include "Engine/Core/Clock.h"
#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/SourceCodes.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Grants.h"

namespace Game::inline Data
{
namespace
{

/// The running clock may cross midnight a moment early.
constexpr int EarlySeconds = 60;

}

DateTime CardData::End() const
{
    return DateTime::FromFileTime(BeginTime).AddDays(Tables().GetChargevipConfig(Id)->Days);
}

bool CardData::CanClaim() const
{
    return IsHave && RewardTime < Now().Date().ToFileTime();
}

void CardData::MapJson(JsonFields& fields)
{
    if (!fields.IsReading())
        fields("Id", Id);
    fields("IsHave", IsHave)("BeginTime", BeginTime)("RewardTime", RewardTime);
}

void CardInfo::Deserialize(const JsonData& data)
{
    GameData::Deserialize(data);
    UpdateTime(0);
}

void CardInfo::DayCross(int /*crossDay*/, bool isInLine)
{
    // Only the running clock's cross may come early; the catch-up at a load runs at any hour, and the margin
    // would cut paid time.
    UpdateTime(isInLine ? EarlySeconds : 0);
}

void CardInfo::Deliver(CardType type)
{
    if (type == CardType::MonthCard)
    {
        UpdateTime(0);
        MonthCard.BeginTime = (MonthCard.IsHave ? MonthCard.End() : Now().Date()).ToFileTime();
        MonthCard.IsHave = true;
    }
    else
        LifeCard.IsHave = true;
    Save();
    Events().Broadcast(GameDataEvents::BUY_CARD);

    const Reward& reward = Tables().GetChargevipConfig(type)->Reward;
    CommonUtils::GetAsset(reward.Id, reward.Count, GainSource::CardPurchase);
}

void CardInfo::UpdateTime(int add)
{
    const bool wasBought = MonthCard.IsHave || MonthCard.BeginTime > 0;
    if (wasBought && MonthCard.End() <= Now().AddSeconds(add).Date())
        Change(MonthCard, {.Id = MonthCard.Id});
}

}
