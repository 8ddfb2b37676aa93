/*
 * Draws a card for the gear that GearInfo holds as open, and upgrades or wears that gear. The view
 * keeps no id of its own: Fill and both action buttons read the open gear afresh, so one must be
 * set before the view opens. The left and right buttons only broadcast; GearView answers by
 * setting another open gear, and the two subscribed events bring the card up to date.
 */
#include "Game/Views/Gear/GearDetailsView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Views/Common/MsgPopView.h"
#include "Game/Views/Items/GrowthBindings.h"

#include <cmath>

namespace Game::inline Views
{
namespace
{

int OpenId()
{
    return Player().GearInfo->GetOpenGear()->Id;
}

// One button serves both levelling and fusing, so either being possible is enough. Fill greys the
// button by this test and the click handler repeats it.
bool CanUpgrade(int id)
{
    return Player().GearInfo->GearCanUp(id) || Player().GearInfo->GearCanSynthesis(id);
}

bool CanWear(int id)
{
    return Player().GearInfo->GearAlreadyUnlock(id) && !Player().GearInfo->AlreadyWear(id);
}

/// The worn gear itself, or one exactly as good, differs by nothing, and then the line goes.
Binding Comparison(double difference)
{
    // The text drops the sign, so only the picture and the tint tell better from worse: 0.2 and
    // -0.2 give the same percentage in different colours.
    const bool isBetter = difference > 0;
    return Bind()
        .Show("_DiffGameObj", difference != 0)
        .Image("_DiffEquipImg", isBetter ? "ui_bg_37" : "ui_bg_36")
        .Shown(difference != 0)
        .Text("_DiffEquipTxt", difference != 0 ? PercentText(std::abs(difference)) : "")
        .Tint(isBetter ? GainColor : LackColor);
}

}

DORVO_COMPONENT(GearDetailsView);

void GearDetailsView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewUpBtnClicked);
    DORVO_HANDLER(handlers, OnViewEquipBtnClicked);
    DORVO_HANDLER(handlers, OnViewLeftBtnClicked);
    DORVO_HANDLER(handlers, OnViewRightBtnClicked);
}

void GearDetailsView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::GAME_DATA_CHANGED, {this, &GearDetailsView::Fill});
    SubscribeView(GameDataEvents::SHOW_GEAR_REFRESHED, {this, &GearDetailsView::Fill});
    Fill();
}

void GearDetailsView::OnViewOpenAnimationEnd()
{
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

void GearDetailsView::Fill()
{
    const GearInfo& gear = *Player().GearInfo;
    const GearConfig& row = *gear.GetOpenGear();
    const int id = row.Id;
    const bool isMax = gear.GearLevelMax(id);
    const char* statIcon = row.Type == GearType::Weapon ? AttackIcon : HealthIcon;

    Binding card = BareItemCell(RewardType::Gear, id).Text("_NameTxt", row.Name);
    card.Text("_QualityTxt", Player().GetQualityName(row.Quality)).Tint(Player().GetQualityColor(row.Quality));
    card.Text("_LevelTxt", Format("LV.{0}", gear.GearLevelById(id)));
    card.Merge(ProgressBar("_Slider", "_SliderTxt", gear.GearCountById(id), gear.GearUpNextCount(id), isMax));
    card.Text("_HaveTxt", PercentText(gear.GetAlreadySingleAddition(id))).Image("_HaveImg", statIcon);
    card.Text("_EquipTxt", PercentText(gear.GetWearSingleAddition(id))).Image("_EquipImg", statIcon);
    card.Merge(Comparison(gear.WearDiff(id)));
    // At the top level the same button offers fusing instead of levelling. Grey is only its look;
    // the handler's own test is what makes a tap do nothing.
    card.Button("UpBtn").Gray(!CanUpgrade(id)).Text("_UpTxt", Word(isMax ? "Synthesis" : "HeroUp"));
    card.Show("_UpRedImg", gear.GearCanUp(id));
    card.Button("EquipBtn", Word(gear.AlreadyWear(id) ? "Equiped" : "Equip")).Gray(!CanWear(id));
    // The dot marks this gear only if it is the one that DiffMaxGearId picks for its type against
    // the gear now worn.
    card.Show("_EquipRedImg", id == gear.DiffMaxGearId(gear.WornId(row.Type), row.Type));
    RefreshView(card);
}

void GearDetailsView::OnViewUpBtnClicked()
{
    if (!CanUpgrade(OpenId()))
        return;
    Player().GearInfo->UpGear(OpenId());
    ShowToast(Word("UpSuccess"));
}

void GearDetailsView::OnViewEquipBtnClicked()
{
    if (!CanWear(OpenId()))
        return;
    Player().GearInfo->WearGear(OpenId());
    Close();
    ShowToast(Word("WearSuccess"));
}

void GearDetailsView::OnViewLeftBtnClicked()
{
    // The order of the gear is known to GearView, which steps one row back in its list and ignores
    // a step past either end.
    Events().Broadcast(GameDataEvents::SHOW_GEAR_LAST);
}

void GearDetailsView::OnViewRightBtnClicked()
{
    Events().Broadcast(GameDataEvents::SHOW_GEAR_NEXT);
}

}
