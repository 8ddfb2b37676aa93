/*
 * Walks through the results that a store keeps of its last upgrade, in up to two panels. Fill
 * picks the panel from m_showSynthesis and from which lists have entries, and the second confirm
 * button moves on from the fusions to the levels or closes.
 */
#include "Game/Views/Items/UpShowView.h"

#include "Game/Data/Items/ItemInfo.h"
#include "Game/Views/Items/GrowthBindings.h"
#include "Game/Views/Rewards/NewItemView.h"

namespace Game::inline Views
{
namespace
{

/// The value at which a bar hides.
constexpr double NoBar = -1;

}

void UpShowView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewComfirm1BtnClicked);
    DORVO_HANDLER(handlers, OnViewComfirm2BtnClicked);
}

void UpShowView::OnViewClosed()
{
    UIView::OnViewClosed();
    // Reset for the next opening, which would otherwise skip its fusions.
    m_showSynthesis = false;
    ShowNewItems();
}

void UpShowView::OnViewComfirm2BtnClicked()
{
    m_showSynthesis = true;
    if (Store().GetLevelUpList().empty())
        Close();
    else
        Fill();
}

void UpShowView::Fill()
{
    // Without fusions the levels come up at once. With both lists empty nothing is drawn.
    if (!m_showSynthesis && !Store().GetSynthesisList().empty())
        RefreshView(Bind().Show("_SynthesisGameObj").Show("_UpGameObj", false).Merge(SynthesisPanel()));
    else if (!Store().GetLevelUpList().empty())
        RefreshView(Bind().Show("_SynthesisGameObj", false).Show("_UpGameObj").Merge(LevelPanel()));
}

Binding UpShowView::SynthesisPanel() const
{
    const auto cell = [this](int id) { return BareItemCell(m_type, id).Show("_LevelImg", false); };
    const auto spent = [&](int id) { return cell(id).Slider("_Slider", 1).Text("_SliderTxt", "Max"); };
    const auto made = [&](int id) { return cell(Store().TargetOf(id)).Slider("_Slider", NoBar); };
    // Both lists run over the same ids, so each row pairs the item that was used up with the one
    // made from it.
    const std::vector<int>& fused = Store().GetSynthesisList();
    return Bind().List("Gear2VScrollRect", fused, spent).List("Gear3VScrollRect", fused, made);
}

Binding UpShowView::LevelPanel() const
{
    const auto raised = [this](int id, int index) {
        // The old level comes from a list that runs parallel to the ids, hence the index. The new
        // one is the level that the store holds now.
        return BareItemCell(m_type, id)
            .Slider("_Slider", NoBar)
            .Text("_OldLevelTxt", Store().GetLevelUpLevelList().at(index))
            .Text("_NewLevelTxt", Store().GetItem(id).Level);
    };
    return Bind().List("Gear1VScrollRect", Store().GetLevelUpList(), raised);
}

}
