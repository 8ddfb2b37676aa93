#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The relics of one slot, a toggle each, with the buttons that upgrade and wear them. It opens on the one worn.
class RelicDetailsView : public UIView
{
public:
    /// Stand for a cost where nothing is left to buy, and frame a relic's state.
    static constexpr const char* Dashes = "\uFFFD\uFFFD";

private:
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewOpenAnimationEnd() override;

    void OnViewTglGroupToggleEnabled(int toggleIndex);
    void OnViewUpBtnClicked();
    void OnViewEquipBtnClicked();

    void FillToggles();
    void Fill();
    int ShownId() const { return m_relicIds.at(m_relicIndex - 1); }

    std::vector<int> m_relicIds;
    int m_relicIndex = 1; ///< Counted from 1.
};

}
