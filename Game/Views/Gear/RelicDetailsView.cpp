/*
 * Shows the relics of one type behind toggles, with the card, the cost and the buttons of the
 * chosen one. The type comes from RelicInfo and must be set before the view opens. Opening builds
 * the id list with FillToggles and then draws the card with Fill, which relies on that list. Later
 * data changes repeat only Fill, so an upgrade does not move the choice. ShownId needs at least
 * one relic of the type, since its lookup throws on an empty list.
 */
#include "Game/Views/Gear/RelicDetailsView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Relics/RelicInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/ItemUtils.h"
#include "Game/Views/Common/MsgPopView.h"
#include "Game/Views/Items/GrowthBindings.h"

namespace Game::inline Views
{
namespace
{

bool CanWear(int id)
{
    // A relic counts as owned from level 1; level 0 means that it has not been got.
    return Player().RelicInfo->GetRelicLevelById(id) > 0 && !Player().RelicInfo->IsWorn(id);
}

std::pair<const char*, Color> StateOf(int id)
{
    // Worn has to be tested first: CanWear is false for a worn relic too, which would then fall
    // through to the last state.
    if (Player().RelicInfo->IsWorn(id))
        return {"AlreadyWear", GainColor};
    if (CanWear(id))
        return {"AlreadyGot", {0.5F, 0.5F, 0.5F, 1}};
    return {"NotGet", LackColor};
}

}

DORVO_COMPONENT(RelicDetailsView);

void RelicDetailsView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewTglGroupToggleEnabled);
    DORVO_HANDLER(handlers, OnViewUpBtnClicked);
    DORVO_HANDLER(handlers, OnViewEquipBtnClicked);
}

void RelicDetailsView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::GAME_DATA_CHANGED, {this, &RelicDetailsView::Fill});
    FillToggles();
    Fill();
}

void RelicDetailsView::OnViewOpenAnimationEnd()
{
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

void RelicDetailsView::FillToggles()
{
    m_relicIds.clear();
    // Stays at the first relic if none of this type is worn.
    m_relicIndex = 1;
    for (const auto& [id, relic] : Tables().GetRelicConfig())
    {
        if (relic.Type != Player().RelicInfo->GetShowRelicType())
            continue;
        m_relicIds.push_back(id);
        // The size just after the push is the relic's place counted from 1: if the third one added
        // is worn, the index becomes 3.
        if (Player().RelicInfo->IsWorn(id))
            m_relicIndex = static_cast<int>(m_relicIds.size());
    }

    const auto toggle = [](int id) {
        const RelicConfig& relic = *Tables().GetRelic(id);
        return Bind().Text("_MTxt", relic.Name).Text("_STxt", relic.Name).Image("_TabImg", relic.Icon);
    };
    std::vector<bool> shown(m_relicIds.size(), true);
    // The scene has a fixed row of toggles, and those without a relic are hidden. Three relics and
    // five toggles give three times true, then two times false. With more relics than toggles the
    // list is cut to the toggles.
    shown.resize(GetComponentByName("TglGroup").Component->Node().ChildCount(), false);
    RefreshView(Bind().Toggles("TglGroup", m_relicIndex - 1).Items(m_relicIds, toggle).ShownToggles(shown));
}

void RelicDetailsView::Fill()
{
    const RelicInfo& relics = *Player().RelicInfo;
    const int id = ShownId();
    const RelicConfig& relic = *Tables().GetRelic(id);
    const int level = relics.GetRelicLevelById(id);
    const double cost = relics.GetUpRelicCost(id);
    // One bonus serves for both attack and defence, so the card shows the same text twice.
    const std::string bonus = "+" + PercentText(relics.GetAdditionById(id));
    const std::string held = CommonUtils::DoubleToString(Player().GetRes(ResourceType::TreasureCoin));
    const std::string coin = ItemUtils::GetResourceIcon(static_cast<int>(ResourceType::TreasureCoin));
    const auto [state, stateColor] = StateOf(id);

    Binding card = Bind().Text("_NameTxt", relic.Name).Text("_DesTxt", relic.Desc).Image("_IconImg", relic.Icon);
    card.Text("_LevelTxt", level > 0 ? Format("Lv.{0}", level) : "");
    card.Text("_GetedTxt", Dashes + Word(state) + Dashes).Tint(stateColor);
    card.Text("_AtkTxt", bonus).Text("_DefTxt", bonus);
    // A negative cost means that there is no further level to buy. Otherwise the text sets what is
    // held against the cost, such as 50/200 before any shortening of the numbers.
    card.Text("_CountTxt", cost < 0 ? Dashes : held + "/" + CommonUtils::DoubleToString(cost));
    card.Text("_ResTxt", held).Image("_ResImg", coin).Image("_HaveImg", coin);
    card.Text("_UpBtnTxt", Word(level < RelicInfo::MaxLevel ? "HeroUp" : "LevelMax"));
    card.Button("UpBtn").Gray(!relics.CanUpRelic(id));
    card.Button("EquipBtn", Word(relics.IsWorn(id) ? "Equiped" : "Equip")).Gray(!CanWear(id));
    RefreshView(card);
}

void RelicDetailsView::OnViewTglGroupToggleEnabled(int toggleIndex)
{
    // A toggle with no relic behind it is ignored, which keeps the index within the range that
    // ShownId can look up.
    if (toggleIndex < 0 || toggleIndex >= std::ssize(m_relicIds))
        return;
    m_relicIndex = toggleIndex + 1;
    Fill();
}

void RelicDetailsView::OnViewUpBtnClicked()
{
    // The button is only greyed when an upgrade is impossible, so the test is made again here,
    // before the upgrade and its toast.
    if (!Player().RelicInfo->CanUpRelic(ShownId()))
        return;
    Player().RelicInfo->UpRelic(ShownId(), false);
    ShowToast(Word("UpSuccess"));
}

void RelicDetailsView::OnViewEquipBtnClicked()
{
    if (!CanWear(ShownId()))
        return;
    Player().RelicInfo->WearRelic(ShownId());
    Close();
    ShowToast(Word("WearSuccess"));
}

}
