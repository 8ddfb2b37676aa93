/*
 * Turns shop rows into what the selling screens show and handles the taps on them. A screen picks
 * its rows with OffersOf, may order them with ShopSort, and binds each through PackageCard, which
 * stores the pay id as the card's serial number. That number comes back with a tap, so Buy can
 * order the row and the tips can look up its goods again.
 */
#include "Game/Views/Shop/OfferView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Utility/ItemCells.h"
#include "Game/Utility/RewardTexts.h"
#include "Game/Views/Rewards/AssetTipsView.h"

#include <algorithm>

namespace Game::inline Views
{
namespace
{

/// A package's ViewType.
enum class Look
{
    Hero = 1,
    Skill = 2,
    Other = 3,
    AllGrid = 4,
};

// Up to this many goods are drawn as large items; a package with more uses a grid.
constexpr size_t MostLargeItems = 2;

}

OfferView::Offers OfferView::OffersOf(ShopType type)
{
    Offers offers;
    for (const auto& [payId, row] : Tables().GetShopConfig())
    {
        // The list holds pointers to the table's own rows, so it must not outlive them. The loop
        // therefore binds by reference; a copy of the row would be gone after each pass.
        if (row.Type == type)
            offers.push_back(&row);
    }
    return offers;
}

OfferView::Offers OfferView::ShopSort(Offers offers)
{
    std::ranges::sort(offers, {}, [](const ShopConfig* offer) {
        // False sorts before true, so (false, 5, 12) comes before (false, 5, 13), and both before
        // (true, 1, 3). The pay id settles equal priorities, because this sort is not stable and
        // cards could otherwise change places between refreshes.
        return std::tuple(Player().ShopDataInfo->IsSoldOut(offer->PayId), offer->Priority, offer->PayId);
    });
    return offers;
}

UIBindableGridData OfferView::GoodsGrid(std::string_view goods)
{
    UIBindableGridData grid;
    CommonUtils::ShopAddRewards(goods, grid);
    return grid;
}

int OfferView::LastOf(const ShopConfig& offer, RewardType type)
{
    int id = 0;
    for (const Reward& reward : CommonUtils::GetRewardByString(offer.Goods))
    {
        // There is no early exit: a later match overwrites an earlier one.
        if (reward.Type == type)
            id = reward.Id;
    }
    return id;
}

Binding OfferView::PackageCard(const ShopConfig& offer, std::string_view buyBtn, std::string_view bgBuyBtn,
                               const std::string& price)
{
    const std::vector<Reward> goods = CommonUtils::GetRewardByString(offer.Goods);
    const auto look = static_cast<Look>(offer.ViewType);
    const bool isAllGrid = look == Look::AllGrid;
    // Two goods fill the large items and leave ItemGrid empty and hidden; three hide the large
    // items and fill the grid. An AllGrid package uses BgItemGrid for any number of goods.
    const bool isGrid = !isAllGrid && goods.size() > MostLargeItems;
    const bool isSoldOut = Player().ShopDataInfo->IsSoldOut(offer.PayId);

    Binding card;
    card.Serial(offer.PayId).Image("_BgImg", offer.ViewUrl).Image("_TitleImg", offer.TitleUrl);
    card.Text("_NameTxt", offer.Name);
    card.Button(buyBtn, price).Gray(isSoldOut).Shown(!isAllGrid);
    card.Button(bgBuyBtn, price).Gray(isSoldOut).Shown(isAllGrid);

    for (size_t i = 0; i < MostLargeItems; ++i)
    {
        const bool isShown = i < goods.size() && goods.size() <= MostLargeItems;
        card.Show(Format("_Item{0}GameObj", i + 1), isShown);
        if (!isShown)
            continue;
        const ResIcon icon = Player().GetItemIcon(goods[i].Id);
        card.Image(Format("Item{0}Btn", i + 1), icon.QualityIconName)
            .Image(Format("_Icon{0}Img", i + 1), icon.IconName)
            .Text(Format("_Count{0}Txt", i + 1), "X" + ToText(goods[i].Count));
    }
    card.Add("ItemGrid", GoodsGrid(isGrid ? offer.Goods : "")).Shown(isGrid).Columns(goods.size() == 3 ? 3 : -1);
    card.Add("BgItemGrid", GoodsGrid(isAllGrid ? offer.Goods : "")).Shown(isAllGrid);

    card.Show("_OtherGameObj", look == Look::Other)
        .Show("_HeroRigGameObj", look == Look::Hero)
        .Show("_SkillRigGameObj", look == Look::Skill)
        .Show("_RigBgGameObj", !isAllGrid);
    // A hero takes precedence over a skill when the goods hold both. This only fills the art;
    // ViewType alone decides above which of the two is visible.
    if (const int hero = LastOf(offer, RewardType::Role))
        card.Rig("_HeroRigGraphic", "hero_" + ToText(hero), "attack");
    else if (const int skill = LastOf(offer, RewardType::Skill))
        card.Image("_SkillImg", Player().GetItemIcon(skill).IconName);
    return card;
}

void OfferView::RegisterPackageTips(HandlerTable& handlers, std::string_view list)
{
    handlers.Add(Format("OnView{0}Item1BtnGoClicked", list), &OfferView::ShowGoodsTip<0>);
    handlers.Add(Format("OnView{0}Item2BtnGoClicked", list), &OfferView::ShowGoodsTip<1>);
    // These two keys do not contain the list's name, so a screen with several lists adds them once
    // for each list, with the same handler.
    handlers.Add("OnViewItemGridPackageChildBtnGoClicked", &OfferView::ShowItemTip);
    handlers.Add("OnViewBgItemGridPackageChildBtnGoClicked", &OfferView::ShowItemTip);
}

void OfferView::Buy(const UIGridClickedData& info)
{
    Player().ShopDataInfo->Order(info.SerialNumber);
}

void OfferView::ShowItemTip(const UIGridClickedData& info)
{
    Screens().OpenView<AssetTipsView>(AssetTipsViewData(info.SerialNumber, info.Sender));
}

template <size_t Entry>
void OfferView::ShowGoodsTip(const UIGridClickedData& info)
{
    // A large item's tap carries the package's pay id, but ShowItemTip expects an item id, so the
    // goods are parsed again and the entry's id takes its place.
    const std::vector<Reward> goods = CommonUtils::GetRewardByString(Tables().GetShop(info.SerialNumber)->Goods);
    ShowItemTip({info.Index, info.Sender, goods.at(Entry).Id});
}

}
