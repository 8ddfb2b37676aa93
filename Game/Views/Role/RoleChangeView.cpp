/*
 * Draws the hero roster together with the page of the hero picked in it, and handles equipping,
 * feeding and the rewarded ad for Exp items. The picked row decides which hero ShownHero returns,
 * and Fill builds the screen from that hero and the player's data. A tap on another row and a
 * rewarded ad call Fill directly, while equipping closes the view. The tests that gray a button
 * are repeated in its handler, so what is drawn and what is allowed follow the same rule.
 */
#include "Game/Views/Role/RoleChangeView.h"

#include "Framework/Runtime/Audio/AudioManager.h"
#include "Game/Ad/AdManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Utility/Grades.h"
#include "Game/Views/Common/MsgPopView.h"
#include "Game/Views/Items/GrowthBindings.h"

namespace Game::inline Views
{
namespace
{

constexpr int ExpAdPlacement = 10;
constexpr int ExpPackage = 8007;
constexpr int ExpItem = static_cast<int>(ResourceType::Exp);

double ExpItems()
{
    return Player().GetRes(ResourceType::Exp);
}

int AdsLeft()
{
    // With a limit of 5 and 2 ads counted, 3 are left. Callers test for more than zero, so zero
    // and a negative result both mean that none is left.
    return ConstInt("HERO_EXP_AD_NUMBER") - Player().RoleInfo->AdCount;
}

// Level 0 stands for a hero not yet owned. The red dots, the gray of UpBtn and the tap itself use
// this one test, so a change here moves them together.
bool CanFeed(int heroId)
{
    const int level = Player().RoleInfo->GetHeroLevelById(heroId);
    return level >= 1 && level < RoleInfo::MaxLevel && ExpItems() >= 1;
}

bool CanChangeTo(int heroId)
{
    return Player().RoleInfo->GetHeroLevelById(heroId) > 0 && heroId != Player().RoleInfo->RoleId;
}

}

DORVO_COMPONENT(RoleChangeView);

void RoleChangeView::RegisterHandlers(HandlerTable& handlers)
{
    HeroPanelView::RegisterHandlers(handlers);
    DORVO_HANDLER(handlers, OnViewHeroVScrollRectRoleChildBtnClicked);
    DORVO_HANDLER(handlers, OnViewChangeBtnClicked);
    DORVO_HANDLER(handlers, OnViewUpBtnClicked);
    DORVO_HANDLER(handlers, OnViewAdBtnClicked);
}

void RoleChangeView::OnViewClosed()
{
    HeroPanelView::OnViewClosed();
    // The next opening starts at the hero in use again, not at the row looked at last.
    m_clickGearIndex = -1;
}

const HeroConfig& RoleChangeView::ShownHero() const
{
    // The index is a position in the roster, not a hero id, so it is looked up among the config
    // keys. This relies on the list and Keys() running in the same order.
    return *Tables().GetHero(m_clickGearIndex < 0 ? Player().RoleInfo->RoleId
                                                  : Tables().GetHeroConfig().Keys().at(m_clickGearIndex));
}

void RoleChangeView::Fill(bool animation)
{
    const int id = ShownHero().Id;
    // Gray and InPlace name no control, so each stands right behind the control it is meant for.
    // Keep these pairs together when adding to the chain.
    RefreshView(
        HeroPanel()
            .Merge(Feeding())
            .Merge(AdOffer())
            .Button("ChangeBtn", Word(id == Player().RoleInfo->RoleId ? "Equiped" : "Equip"))
            .Gray(!CanChangeTo(id))
            .Show("UnLockBtn", Player().RoleInfo->GetHeroLevelById(id) < 1)
            .List("HeroVScrollRect", Tables().GetHeroConfig(), [this](const auto& row) { return HeroCard(row.second); })
            .InPlace(!animation));
    // Runs on each fill, so row taps with an empty stock ask for the package again.
    if (ExpItems() == 0)
        Player().ShopDataInfo->LimitPackage(-1, ExpPackage);
}

Binding RoleChangeView::HeroCard(const HeroConfig& hero) const
{
    const int level = Player().RoleInfo->GetHeroLevelById(hero.Id);
    const bool owned = level >= 1;
    // Compares hero ids and not row indices, so the hero in use is marked even while the index is
    // still -1.
    const bool selected = hero.Id == ShownHero().Id;
    return Bind()
        .Image("_QualityRawImg", CommonUtils::GetHeroGradeIcon(hero.Grade))
        .Gray(!owned)
        .Text("_LevelTxt", owned ? "LV." + ToText(level) : "")
        .Text("_EquipTxt", hero.Id == Player().RoleInfo->RoleId ? "E" : "")
        .Text("_NameTxt", hero.Name)
        .Text("_LockTxt", owned ? "" : Word("Lock"))
        .Show("_SelectImg", selected)
        .Show("_RedGameObj", CanFeed(hero.Id))
        .Add("_HeadImg", UIBindableImageData().SetAnimation(owned && selected).SetAssetName(hero.Icon).SetGray(!owned));
}

Binding RoleChangeView::Feeding() const
{
    const RoleInfo& heroes = *Player().RoleInfo;
    const int id = ShownHero().Id;
    const bool isMax = heroes.GetHeroLevelById(id) >= RoleInfo::MaxLevel;

    Binding feeding =
        ProgressBar("Slider", "_SliderTxt", heroes.GetHeroExpById(id), heroes.GetHeroNeedExpById(id), isMax);
    // Has to come after ProgressBar, which was given the same label: at the top level a fixed text
    // takes the place of the exp figures.
    if (isMax)
        feeding.Text("_SliderTxt", "\uFFFD\uFFFD/\uFFFD\uFFFD");
    // The 1 is the single item that CanFeed asks for. A stock below it tints the count with
    // LackColor.
    return feeding.Show("_MaxGameObj", isMax)
        .Text("_CountTxt", ToText(ExpItems()) + "/1")
        .Tint(ExpItems() < 1 ? LackColor : Color{1, 1, 1, 1})
        .Image("_ResImg", Player().GetResIcon(ExpItem).IconName)
        .Show("_UpRedImg", CanFeed(id))
        .Button("UpBtn", Word(isMax ? "LevelMax" : "HeroUp"))
        .Gray(!CanFeed(id));
}

Binding RoleChangeView::AdOffer()
{
    return Bind()
        .Image("_AdResImg", Player().GetResIcon(ExpItem).IconName)
        .Text("_AdResTxt", "X" + ToText(ConstInt("HERO_EXP_AD_GET_NUMBER")))
        .Show("_AdResGameObj", AdsLeft() > 0)
        .Button("AdBtn", Format("{0}/{1}", AdsLeft(), ConstInt("HERO_EXP_AD_NUMBER")))
        .Shown(AdsLeft() > 0);
}

void RoleChangeView::OnViewHeroVScrollRectRoleChildBtnClicked(int index)
{
    // The exchange stores the new index and hands back the old one, so a second tap on the same
    // row draws nothing. The first tap after opening does redraw, as -1 differs from a row's
    // index.
    if (std::exchange(m_clickGearIndex, index) != index)
        Fill(false);
}

void RoleChangeView::OnViewChangeBtnClicked()
{
    if (!CanChangeTo(ShownHero().Id))
        return;
    // The hero is read before Close, because OnViewClosed resets the index and ShownHero would
    // then fall back to the hero in use.
    Player().RoleInfo->ChangeRoleId(ShownHero().Id);
    Close();
    ShowToast(Word("WearSuccess"));
}

void RoleChangeView::OnViewUpBtnClicked()
{
    const HeroConfig& hero = ShownHero();
    if (!CanFeed(hero.Id))
        return;
    RoleInfo& heroes = *Player().RoleInfo;
    // Kept for comparison, as a feed may add exp without raising the level.
    const int before = heroes.GetHeroLevelById(hero.Id);
    heroes.UpHero(hero.Id);

    const int level = heroes.GetHeroLevelById(hero.Id);
    // With SkillUnlockLv 10, a feed from 9 to 10 announces the skill, while one that stays at 10
    // gives the plain message. UpUnlockProp is asked just when the level has changed and is not
    // the skill's level.
    if (level == before || (level != hero.SkillUnlockLv && !heroes.UpUnlockProp(hero.Id)))
        return ShowToast(Word("HeroUpSuccess"));
    ShowToast(Word(level == hero.SkillUnlockLv ? "UnlockSkill" : "UnlockEffect"));
    Audio().PlaySound("etfx_explosion_win");
}

void RoleChangeView::OnViewAdBtnClicked()
{
    if (AdsLeft() > 0)
        Ads().ShowRewardedAd({this, &RoleChangeView::OnAdEnded}, ExpAdPlacement);
    else
        ShowToast(Word("AdFull"));
}

void RoleChangeView::OnAdEnded(bool rewarded)
{
    // An ad that ended without a reward gives no items and does not reach WatchAd.
    if (!rewarded)
        return;
    Player().RoleInfo->WatchAd();
    ShowToast(Word("GetSuccess"));
    // The amount comes from the same constant as the label in AdOffer. Fill follows the grant, so
    // the page shows the new stock.
    Player().OnGetAssets(ExpItem, ConstDouble("HERO_EXP_AD_GET_NUMBER"), GainSource::HeroLevel);
    Fill(false);
}

}
