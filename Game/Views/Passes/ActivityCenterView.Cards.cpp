/*
 * Shows the month card and life card pages and pays out their daily rewards. InitCardPanels fills
 * only the page in view and then lets RefreshTime write the time left on the month card. Both
 * claim buttons lead to ClaimCard, which grants, stamps the day, saves and redraws.
 */
#include "Game/Views/Passes/ActivityCenterView.h"

#include "Engine/Core/Clock.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Offers/CardInfo.h"
#include "Game/Utility/Grants.h"
#include "Game/Utility/ItemUtils.h"
#include "Game/Utility/UnitTexts.h"

namespace Game::inline Views
{
namespace
{

constexpr double SecondsADay = 24 * 60 * 60;

/// `number` is in the names of the page's controls.
Binding CardPage(int number, const CardData& card, const std::string& price)
{
    // The buy button shows until the card is owned, then the claim button takes its place, enabled
    // only while CanClaim holds.
    const ChargevipConfig& row = *Tables().GetChargevipConfig(card.Id);
    const auto cell = [](const Reward& reward) { return ItemUtils::BuildData(reward); };
    return Bind()
        .Text(Format("Coin{0}CountTxt", number), ToText(row.Reward.Count))
        .Grid(Format("Reward{0}Grid", number), row.DailyRewards, cell)
        .Button(Format("Buy{0}Btn", number), price)
        .Shown(!card.IsHave)
        .Button(Format("Get{0}Btn", number), Word(card.CanClaim() ? "GetReward" : "CardBackTomorrow"))
        .Shown(card.IsHave)
        .Enabled(card.CanClaim());
}

}

void ActivityCenterView::InitCardPanels()
{
    using enum ActivityCenterPage;
    const CardInfo& cards = *Player().CardInfo;
    // A page is filled when it is shown, which every change of page refreshes: its rewards cost the opening of a fund's
    // page nothing.
    const auto page = [this](ActivityCenterPage card, const auto& fill) { return m_curPage == card ? fill() : Bind(); };
    RefreshView(
        Bind()
            .Panel("_Card1Panel", page(MonthCard, [&] { return CardPage(1, cards.MonthCard, PriceOf(MonthCard)); }))
            .Shown(m_curPage == MonthCard)
            .Panel("_Card2Panel", page(LifeCard, [&] { return CardPage(2, cards.LifeCard, PriceOf(LifeCard)); }))
            .Shown(m_curPage == LifeCard));
    RefreshTime();
}

void ActivityCenterView::RefreshTime()
{
    if (m_curPage != ActivityCenterPage::MonthCard)
        return;
    // The time is shown for the month card alone; without the card the text is empty and its image
    // hidden.
    const CardData& card = Player().CardInfo->MonthCard;
    std::string text;
    if (card.IsHave)
    {
        const double left = card.End().SecondsSince(Now());
        // With 3600 seconds left a clock is shown; with 172800 left the text says 2 days.
        text = left < SecondsADay ? CommonUtils::ClockText(left) : Word("HaveDays", ToInt(left / SecondsADay));
    }
    RefreshView(Bind().Panel("_Card1Panel", Bind().Text("TimeTxt", text).Show("TimeImg", card.IsHave)));
}

void ActivityCenterView::OnViewGet1BtnClicked()
{
    ClaimCard(CardType::MonthCard);
}

void ActivityCenterView::OnViewGet2BtnClicked()
{
    ClaimCard(CardType::LifeCard);
}

void ActivityCenterView::ClaimCard(CardType type)
{
    CardInfo& cards = *Player().CardInfo;
    const bool isMonth = type == CardType::MonthCard;
    CardData& card = isMonth ? cards.MonthCard : cards.LifeCard;
    // Checked again here, so that a click on a button drawn earlier cannot pay twice.
    if (!card.CanClaim())
        return;
    OrderedMap<ResourceType, double> amounts;
    CommonUtils::AddUpGoods(Tables().GetChargevipConfig(type)->DailyRewards, amounts);
    CommonUtils::GetAssets(amounts, isMonth ? GainSource::MonthCard : GainSource::LifeCard);
    // The date is stored without the time of day, so the hour of a claim leaves no trace in the
    // stamp.
    card.RewardTime = Now().Date().ToFileTime();
    cards.Save();
    // Runs after the stamp, so the button is redrawn from the new claim state.
    RefreshPages();
}

}
