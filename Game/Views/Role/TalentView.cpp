/*
 * Runs the talent tree: one node is selected, its details are shown, and skill points raise it
 * while gems reset the tree. SelectNode stores the id and calls Fill, which draws the details and
 * all nodes from TalentInfo. Upgrade and reset check their conditions, take the payment, change
 * the talents and then call Fill again.
 */
#include "Game/Views/Role/TalentView.h"

#include "Engine/UI/Controls/ScrollView.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Views/Common/MsgPopView.h"

namespace Game::inline Views
{
namespace
{

// Having exactly the cost is enough. The upgrade button, the node's mark and the tap share this
// test.
bool CanLearn(const TalentData& talent)
{
    return Player().TalentInfo->GetStatus(talent.Id) == NodeStatus::Unlock &&
           Player().GetRes(ResourceType::SP) >= talent.Config->CostSp;
}

int ResetPrice()
{
    return ConstInt("MASTERY_RESET_PRICE");
}

bool CanReset()
{
    return Player().GetRes(ResourceType::Gem) >= ResetPrice();
}

std::string BonusText(const MasteryConfig& config, int level)
{
    // Gives the total bonus at a level, not the gain of one step. With PropAdd 2, level 3 gives 6
    // and the next level 8; level 0 gives 0.
    return Word("Talent5", Tables().GetProp(config.PropType)->Name, config.PropAdd * level);
}

}

DORVO_COMPONENT(TalentView);

void TalentView::RegisterHandlers(HandlerTable& handlers)
{
    UpgradeTreeView::RegisterHandlers(handlers);
    DORVO_HANDLER(handlers, OnViewUpgradeBtnClicked);
    DORVO_HANDLER(handlers, OnViewResetBtnClicked);
}

void TalentView::OnViewOpenAnimationBegin()
{
    Child<ScrollView>("TreeScroll").SetNormalizedPosition(0);
    // Each opening starts at talent 1, whichever was selected before. This also does the first
    // Fill.
    SelectNode(1);
}

void TalentView::OnViewOpenAnimationEnd()
{
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

UpgradeTreeView::Prerequisites TalentView::Nodes() const
{
    return PrerequisitesOf(Tables().GetMasterys());
}

void TalentView::SelectNode(int id)
{
    m_curId = id;
    Fill();
}

void TalentView::Fill()
{
    const TalentInfo& talents = *Player().TalentInfo;
    Binding page = Details(talents.Talents.At(m_curId));
    page.Text("CoinTxt", CommonUtils::DoubleToString(Player().GetRes(ResourceType::SP)))
        .Text("ResetTxt", ResetPrice())
        .Button("ResetBtn")
        .Enabled(CanReset())
        .Show("RedPointGameObj", talents.RedPoint());
    // The whole tree is drawn again, not just the selected node, since raising one talent can
    // change the status of others.
    for (const auto& [id, talent] : talents.Talents)
        page.Merge(TalentNode(talent));
    RefreshView(page);
}

Binding TalentView::Details(const TalentData& talent)
{
    const MasteryConfig& config = *talent.Config;
    // At the top level there is no next bonus, so the second text and the arrow are hidden.
    return Bind()
        .Image("IconImg", config.Icon)
        .Text("BeforeTxt", BonusText(config, talent.Level))
        .Text("AfterTxt", talent.IsMax() ? "" : BonusText(config, talent.Level + 1))
        .Shown(!talent.IsMax())
        .Show("ArrowGameObj", !talent.IsMax())
        .Text("UpTxt", config.CostSp)
        .Button("UpgradeBtn")
        .Enabled(CanLearn(talent));
}

Binding TalentView::TalentNode(const TalentData& talent) const
{
    const int id = talent.Id;
    const bool locked = Player().TalentInfo->GetStatus(id) == NodeStatus::Lock;
    // The label's name is built from the id, so talent 7 writes to Coin7Txt. A new talent needs a
    // label of that name in the layout.
    return NodeBinding(Player().TalentInfo->Talents, id, id == m_curId, CanLearn(talent))
        .Text(Format("Coin{0}Txt", id), locked ? "" : Format("{0}/{1}", talent.Level, talent.Config->MaxLevel));
}

void TalentView::OnViewUpgradeBtnClicked()
{
    TalentInfo& talents = *Player().TalentInfo;
    const TalentData& talent = talents.Talents.At(m_curId);
    // Asked before CanLearn, which is false for a locked talent too and would lead to one of the
    // other messages.
    if (talents.GetStatus(m_curId) == NodeStatus::Lock)
        return ShowToast(Word("Talent3"));
    if (!CanLearn(talent))
        return ShowToast(Word(talent.IsMax() ? "Talent2" : "Talent4"));

    Player().UseRes(ResourceType::SP, talent.Config->CostSp, SpendSource::Talent);
    // Passes the level to reach, not a step of one: at level 3 the argument is 4.
    talents.AddLevel(m_curId, talent.Level + 1);
    Fill();
}

void TalentView::OnViewResetBtnClicked()
{
    if (!CanReset())
        return;
    // The price is the same constant that the label shows and CanReset compares with, so the three
    // agree.
    Player().UseRes(ResourceType::Gem, ResetPrice(), SpendSource::Talent);
    Player().TalentInfo->Reset();
    ShowToast(Word("Talent1"));
    // Comes after the payment and the reset, so the balance and the levels on the page are the new
    // ones.
    Fill();
}

}
