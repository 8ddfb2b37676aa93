/*
 * Presents the first-purchase offer and the hero that comes with it. The showcase plays an
 * entrance animation, and the page behind it is uncovered by a callback from that animation.
 * RefreshViewData fills both the package side and the hero side, and m_showHeroInfo picks the
 * visible one. A small panel explains one of the hero's stat lines and goes away at the next
 * press.
 */
#include "Game/Views/Shop/FirstChargeView.h"

#include "Engine/Input/Input.h"
#include "Framework/Runtime/Extensions/RigExtensions.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/CommonUtils.h"
#include "Game/Utility/ItemCells.h"
#include "Game/Utility/UnitTexts.h"
#include "Game/Views/Common/MsgPopView.h"
#include "Game/Views/Role/StatTexts.h"

namespace Game::inline Views
{
namespace
{

constexpr int FirstPurchase = 7001;

bool IsBought()
{
    return Player().ShopDataInfo->GetShopBuyCount(FirstPurchase) > 0;
}

}

DORVO_COMPONENT(FirstChargeView);

void FirstChargeView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewBuyBtnClicked);
    DORVO_HANDLER(handlers, OnViewTipsBtnClicked);
    DORVO_HANDLER(handlers, OnViewSkillGridPropShowBtnClicked);
    // Added by hand because the event and the method have different names, while the macro takes a
    // single name for both.
    handlers.Add("OnViewItemGridPackageChildBtnGoClicked", &FirstChargeView::ShowItemTip);
}

void FirstChargeView::OnViewInitialized()
{
    m_showcase = Child<RigGraphic>("Show");
    // The hero is taken from the offer's own goods, so changing the shop row changes the hero here
    // as well. It must be set before the first refresh, which looks up its config.
    m_heroId = LastOf(*Tables().GetShop(FirstPurchase), RewardType::Role);
}

void FirstChargeView::OnViewOpenAnimationBegin()
{
    // The view can be opened again on the same showcase, so listeners from the last opening are
    // removed before new ones are added.
    m_showcase->ClearListeners();
    // The entrance plays once. The first callback uncovers the page, whatever string it is given,
    // and the second moves on to the repeating animation.
    RigExtensions::PlayAnimationEx(*m_showcase, "born", false, {this, [this](const std::string&) { Reveal(true); }},
                                   {this, [this] { RigExtensions::PlayAnimation(*m_showcase, "loop", true); }});
    SubscribeView(GameDataEvents::GAME_DATA_CHANGED, {this, &FirstChargeView::RefreshViewData});
    SubscribeView(GameDataEvents::SHOP_DATA_CHANGED, {this, &FirstChargeView::RefreshViewData});
    RefreshViewData();
}

void FirstChargeView::OnViewClosed()
{
    UIView::OnViewClosed();
    // Covers the page again, so the next opening can uncover it during the entrance.
    Reveal(false);
    RefreshPropPanel(false, 0);
    m_showHeroInfo = false;
}

void FirstChargeView::Update()
{
    // This can run at each press, as RefreshPropPanel returns at once when the panel is already
    // hidden.
    if (Input::Get().WasPressed())
        RefreshPropPanel(false, 0);
}

void FirstChargeView::OnViewBuyBtnClicked()
{
    // The button is grayed for a bought offer, and a tap that still arrives gets a message in
    // place of an order.
    if (IsBought())
        ShowToast(Word("Bought"));
    else
        Player().ShopDataInfo->Order(FirstPurchase);
}

void FirstChargeView::OnViewTipsBtnClicked()
{
    m_showHeroInfo = !m_showHeroInfo;
    RefreshViewData();
}

void FirstChargeView::Reveal(bool shown)
{
    RefreshView(Bind().Show("_ShowGameObj", shown).Show("_ShowBgGameObj", shown));
}

void FirstChargeView::RefreshViewData()
{
    const ShopConfig& offer = *Tables().GetShop(FirstPurchase);
    const HeroConfig& hero = *Tables().GetHero(m_heroId);
    const SkillConfig& skill = *Tables().GetSkill(hero.SkillId);
    const std::string price = CommonUtils::PriceText(offer.Price);
    const auto [top, bottom] = CommonUtils::GetHeroGradeGradientColor(hero.Grade);
    const std::string grade = CommonUtils::GetHeroGradeString(hero.Grade);

    Binding page;
    // Exactly one side is visible. Both are filled on each refresh, so the tips button just flips
    // the flag and draws again.
    page.Show("_PackageGameObj", !m_showHeroInfo).Show("_HeroGameObj", m_showHeroInfo);
    page.Add("ItemGrid", GoodsGrid(offer.Goods));
    page.Text("_TitlePriceTxt", price).Button("BuyBtn", price).Gray(IsBought());
    // ExtraLoot1 is text in the config and is converted to a number before it is formatted as a
    // price.
    page.Text("_OriginalTxt", CommonUtils::PriceText(CommonUtils::ConfigStringToDouble(offer.ExtraLoot1)));

    page.Text("_NameTxt", hero.Name).Rig("_HeroRigGraphic", "hero_" + ToText(hero.Id), "attack");
    page.Add("_QualityTxt", UIBindableTextData().SetText(grade).SetGradiantColor(top, bottom));
    page.Add("SkillGrid", CommonUtils::GetHeroPropsViewData(hero.Id, true));
    page.Control("SingleSkillGrid").Item(CommonUtils::GetSkillViewData(skill.Id));
    page.Text("_SelfHaveSkillNameTxt", skill.Name);
    // The rate is a fraction and the description expects a percentage: 0.25 goes in as 25.
    page.Text("_SelfHaveSkillDesTxt", Format(skill.Desc, Player().SkillInfo->GetSkillPropAddRate(skill.Id) * 100));
    RefreshView(page);
}

void FirstChargeView::RefreshPropPanel(bool show, int index)
{
    // Compares the visibility and not the index, so an open panel keeps its text when another stat
    // is asked for. It has to be hidden first, which the press in Update does.
    if (std::exchange(m_showProp, show) == show)
        return;
    // The text is looked up when hiding too, with index 0, so the hero needs at least one stat
    // line.
    RefreshView(Bind().Show("_PropGameObj", show).Text("_DesTxt", HeroStatText(m_heroId, index)));
}

}
