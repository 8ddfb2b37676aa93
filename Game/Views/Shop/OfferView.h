#pragma once

#include "Framework/Runtime/UI/Lists/UIGridClickedData.h"
#include "Game/Configs/Records/ShopConfigs.h"
#include "Game/Views/View.h"

namespace Game::inline Views
{

/// What the screens that sell shop rows share. An offer's serial number is its pay id.
class OfferView : public UIView
{
protected:
    using Offers = std::vector<const ShopConfig*>;

    /// In table order.
    static Offers OffersOf(ShopType type);

    /// What can still be bought comes first, and then the lower priority.
    static Offers ShopSort(Offers offers);

    /// The kit's GoodsGrid.
    static UIBindableGridData GoodsGrid(std::string_view goods);

    /// The id of the last of the goods that has this type; 0 for none.
    static int LastOf(const ShopConfig& offer, RewardType type);

    /// The kit's PackageCard, with the price on `buyBtn`, or on `bgBuyBtn` for a package that is all grid.
    static Binding PackageCard(const ShopConfig& offer, std::string_view buyBtn, std::string_view bgBuyBtn,
                               const std::string& price);

    /// The item tips of the package cards in `list`.
    static void RegisterPackageTips(HandlerTable& handlers, std::string_view list);

    void Buy(const UIGridClickedData& info);

    /// For a cell of a GoodsGrid.
    void ShowItemTip(const UIGridClickedData& info);

private:
    template <size_t Entry>
    void ShowGoodsTip(const UIGridClickedData& info);
};

}
