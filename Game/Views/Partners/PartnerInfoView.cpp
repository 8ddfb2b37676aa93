/*
 * Adapts the shared item screen to partners. The constructor passes the reward type and the equip
 * event to the base class, Store gives it the partner data, and Details builds the partner's own
 * texts.
 */
#include "Game/Views/Partners/PartnerInfoView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/BigNumbers.h"

namespace Game::inline Views
{

DORVO_COMPONENT(PartnerInfoView);

PartnerInfoView::PartnerInfoView() : SiteItemInfoView(RewardType::Partner, GameDataEvents::PARTNER_EQUIP_STATUS) {}

SiteItemInfo& PartnerInfoView::Store() const
{
    return *Player().PartnerInfo;
}

// The level is ignored, because the attack comes from the store by the partner's id.
Binding PartnerInfoView::Details(int id, int /*level*/) const
{
    const PartnerConfig& partner = *Tables().GetPartner(id);
    const auto tag = [](int tagId) { return Bind().Text("TypeTxt", Tables().GetPartnerTag(tagId)->Name); };
    return Heading(partner.Name, partner.Quality)
        .Text("AttackTxt", Word("Attack") + CommonUtils::DoubleToString(Player().PartnerInfo->GetPartnerAtk(id)))
        .Text("AtkSpeedTxt", Word("AttackSpeed") + ToText(partner.Aspd))
        .Grid("TagGrid", partner.GetFlgList(), tag);
}

}
