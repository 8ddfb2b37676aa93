/*
 * Shows one of three legal texts, picked by a tab. ShowText swaps the text and records the tab in
 * m_tglType, so a toggle event for the tab already shown is ignored.
 */
#include "Game/Views/Menu/ProtocolView.h"

#include "Engine/UI/Controls/ScrollView.h"
#include "Game/Configs/GameConfigManager.h"

#include <array>

namespace Game::inline Views
{

DORVO_COMPONENT(ProtocolView);

void ProtocolView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewTglGroupToggleEnabled);
}

void ProtocolView::OnViewOpenAnimationBegin()
{
    const auto data = DataAs<ProtocolViewData>();
    // Without data it starts at tab 0. This runs before the toggles are bound, because they take
    // the m_tglType that it sets.
    ShowText(data ? data->Index : 0);
    RefreshView(Bind().Toggles("TglGroup", m_tglType));
}

void ProtocolView::OnViewTglGroupToggleEnabled(int toggleIndex)
{
    if (toggleIndex != m_tglType)
        ShowText(toggleIndex);
}

void ProtocolView::ShowText(int index)
{
    static constexpr std::array stringKey{"UserAgreement_Txt", "PrivacyPolicy_Txt", "ChildPrivacyPolicy_Txt"};
    RefreshView(Bind().Text("DecsTxt", Word(stringKey.at(index))));
    Child<ScrollView>("Reading").SetNormalizedPosition(1);
    m_tglType = index;
}

}
