#pragma once

#include "Framework/Runtime/UI/Components/UIButton.h"
#include "Framework/Runtime/UI/Lists/UIGridClickedData.h"
#include "Game/Data/Types/PropType.h"
#include "Game/Views/View.h"

namespace Game::inline Views
{

/// The eight attributes that gold buys. A tap buys one level, and a held button goes on buying, faster and faster.
/// However many levels a press buys, it saves once, at its end.
class PropView : public UIView
{
    /// A button that is being held. It stays with its row when the attribute reaches the top and another moves in.
    struct Hold
    {
        int Index = 0;
        Ref<UIButton> Button;
        int Ticks = 0;
        double Cost = 0;
    };

    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewOpened() override;
    void OnViewClosed() override;
    void LateUpdate() override;

    void OnGoldChanged();
    void OnQuestFinished() { ++m_refreshCount; }
    void Fill();
    static Binding RowOf(PropType type);
    static bool GetIsUnlock(PropType type);
    static std::string GetUnlockStr(PropType type);
    static std::vector<PropType> Buyable();

    // Buying.
    void OnViewPropVScrollRectLevelUpBtnClicked(int index);
    void OnViewPropVScrollRectLevelUpBtnGoLongPressed(const UIGridClickedData& data);
    void OnViewPropVScrollRectLevelUpBtnReleased();
    void OnViewPropVScrollRectLevelUpBtnLongReleased() { OnViewPropVScrollRectLevelUpBtnReleased(); }
    void OnViewBeginDrag() { m_isDrag = true; }
    void OnViewEndDrag();
    void RepeatEvery(int milliseconds);
    void OnHoldTick();
    void EndHold();

    std::vector<PropType> m_type; ///< By row.
    std::vector<PropType> m_lastCanList;
    std::optional<Hold> m_hold;
    bool m_isDrag = false;
    bool m_refresh = false; ///< Whether the list has been filled since the opening, and so keeps its place.
    int m_refreshCount = 0;
};

}
