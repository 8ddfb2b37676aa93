/*
 * Declares the view for funds and cards, the numbering of its pages and the data that can choose
 * the first page. The pages share one current page, which the refresh methods read and the page
 * buttons change.
 */
#pragma once

#include "Framework/Runtime/UI/Lists/UIGridClickedData.h"
#include "Game/Views/View.h"

namespace Game::inline Data
{
// Declaring a scoped enum without its values already makes it a complete type, so it can be passed
// by value and held in an optional without its header.
enum class CardType;
enum class FundType;
}

namespace Game::inline Views
{

// The numbers are used in arithmetic, as a table position and as a count of buttons to scroll
// past, so they must run from 1 without gaps.
enum class ActivityCenterPage
{
    LevelFunds = 1,
    MineFunds = 2,
    PartnerFunds = 3,
    MonthCard = 4,
    LifeCard = 5
};

struct ActivityCenterViewData : UIData
{
    // When data is given, this page is shown and the search for a red mark is skipped.
    ActivityCenterPage ToType;

    explicit ActivityCenterViewData(ActivityCenterPage toType) : ToType(toType) {}
};

/// The three funds and the two cards. Without data it opens on the first page that has something to take.
class ActivityCenterView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewClosed() override;
    void OnResoucesChange();

    /// None for a card's page.
    static std::optional<FundType> FundOf(ActivityCenterPage page);
    static bool HaveRed(ActivityCenterPage page);
    static std::string PriceOf(ActivityCenterPage page);

    // Defined in the source file only, so it has to be instantiated there, where the handlers are
    // registered.
    template <ActivityCenterPage Page>
    void OnPageBtnClicked();
    void RefreshPages();
    void InitToggleBtn();
    void InitTitleGridPos();

    void OnViewBuyBtnClicked();
    void OnViewBuy1BtnClicked();
    void OnViewBuy2BtnClicked();
    Task<> BuyFundsAsync(ActivityCenterPage page);

    // The funds' page.
    void InitFundsPanel();
    void InitFundsContentPos();
    void OnViewPermitGridLeftRewardBtnGoClicked(const UIGridClickedData& info);
    void OnViewPermitGridRightGetRewardBtnGoClicked(const UIGridClickedData& info);
    void OnViewPermitGridRightRewardBtnGoClicked(const UIGridClickedData& info);
    void OnViewPermitGridRightTwoRewardBtnGoClicked(const UIGridClickedData& info);
    bool ClaimFund(const UIGridClickedData& info, std::initializer_list<int> positions);
    void ShowFundTip(const UIGridClickedData& info, int pos);

    // The cards' pages.
    void InitCardPanels();
    void RefreshTime();
    void OnViewGet1BtnClicked();
    void OnViewGet2BtnClicked();
    void ClaimCard(CardType type);

    // Replaced on opening, before the first refresh reads it.
    ActivityCenterPage m_curPage = ActivityCenterPage::LevelFunds;
};

}
