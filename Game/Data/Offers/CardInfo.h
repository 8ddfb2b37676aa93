#pragma once

#include "Engine/Core/DateTime.h"
#include "Game/Data/GameData.h"

namespace Game::inline Data
{

/// The cards' rows in "chargevip".
enum class CardType
{
    MonthCard = 2001,
    LifeCard = 2002
};

struct CardData
{
    int Id = 0;
    int64_t BeginTime = 0; ///< The midnight from which a month card's days count.
    bool IsHave = false;
    int64_t RewardTime = 0; ///< The midnight of the day whose reward was claimed last.

    /// When a month card runs out.
    DateTime End() const;
    bool CanClaim() const;
    void MapJson(JsonFields& fields);
};

/// The month card and the life card. Either speeds the battle up and pays a reward each day, which the activity centre
/// claims: it sets RewardTime and saves.
class CardInfo : public GameData
{
public:
    void Initialize() override { Save(); }
    void Deserialize(const JsonData& data) override;
    void DayCross(int crossDay, bool isInLine) override;

    /// All that a paid order brings, live or recovered: the card, "BuyCard" and the purchase reward with its pop-up.
    /// A month card that still runs is extended.
    void Deliver(CardType type);

    /// Ends the month card if its days are over `add` seconds from now.
    void UpdateTime(int add);

    bool HaveCard() const { return MonthCard.IsHave || LifeCard.IsHave; }
    float GetBattleTimeScale() const { return HaveCard() ? 1.5F : 1; }
    bool GetMonthCardRedPoint() const { return MonthCard.CanClaim(); }
    bool GetLifeCardRedPoint() const { return LifeCard.CanClaim(); }

    CardData MonthCard{.Id = static_cast<int>(CardType::MonthCard)};
    CardData LifeCard{.Id = static_cast<int>(CardType::LifeCard)};

private:
    Kinds SavedKinds() const override { return Kinds::SavedOrZero; }
    void MapJson(JsonFields& fields) override
    {
        fields.Optional("MonthCard", MonthCard).Optional("LifeCard", LifeCard);
    }
};

}
