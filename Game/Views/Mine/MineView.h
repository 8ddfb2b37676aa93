#pragma once

#include "Game/Views/Mine/MineTool.h"
#include "Game/Views/View.h"

namespace Engine
{
class RigGraphic;
}

namespace Framework::Runtime::inline UI
{
class UIScrollRect;
}

namespace Game::inline Views
{

/// The mine: the dig window, the tools and automatic mining. The battle rests while it is open.
///
/// One dig or automatic run goes on at a time. Its animations lead up to the change in the store, and closing the
/// screen skips to that change, so a spent tool always pays.
class MineView : public UIView
{
    using Type = MineTool::Type;

    struct Dig
    {
        Type Tool;
        std::vector<int> Cells;
    };

    enum class AutoState
    {
        Idle,
        Drilling,
        Dug, ///< The store has mined, and the rewards are still owed.
    };

    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewOpenAnimationEnd() override;
    void OnViewOpened() override;
    void OnViewCloseAnimationBegin() override;
    void OnViewClosed() override;

    void Fill();
    Binding Cell(const BrickData& brick) const;
    Binding ToolButton(const MineTool& tool) const;
    void Tick();

    /// The next Fill rebuilds the list at the store's window.
    void JumpToWindow();

    void OnViewPixBtnClicked() { SelectTool(Type::Pix); }
    void OnViewBombBtnClicked() { SelectTool(Type::Bomb); }
    void OnViewDrillBtnClicked() { SelectTool(Type::Drill); }
    void OnViewTipBtnClicked() {}
    void SelectTool(Type type);

    // Digging.
    void OnViewBrickVScrollRectBrickItemBtnClicked(int index);
    void OnViewBrickVScrollRectBrickItemBtnPointerEntered(int index);
    void OnViewBrickVScrollRectBrickItemBtnPointerExited();
    std::vector<int> GetSelectByType(int index) const;
    void SetSelectList(int index);
    void ResetSelection();
    bool IsBusy() const { return m_dig || m_auto != AutoState::Idle; }
    void FinishDig();

    // Automatic mining.
    void OnViewAutoBtnClicked();
    void MineAutomatically();
    void FinishAutomaticMining();

    // Effects.
    void PlayTool();
    void PlayBreaks();
    void StopEffects();
    void Shake(std::string_view clip) const;
    void ShowRewards();
    void HideRewards();

    /// Shows the rig and plays it once; it then hides.
    void PlayEffect(SceneObject& effect, Action onFinished = {}, std::string eventName = {}, Action onEvent = {});

    Ref<UIScrollRect> m_scroll;
    Type m_selectType = Type::Pix;
    std::vector<int> m_selectList; ///< The highlighted cells.
    bool m_isCanUse = false;

    bool m_refresh = false; ///< Whether the list keeps its place; if not, it starts anew at m_cacheCurDepth.
    int m_cacheCurDepth = 0;
    int m_lastDepth = 0; ///< The window's top when the meters were last counted.

    std::optional<Dig> m_dig;
    AutoState m_auto = AutoState::Idle;

    bool m_isReward = false;
    int m_rewardTicks = 0;
    bool m_doClientGuide = false; ///< A tutorial led here, and the institute's follows once it is affordable.
};

}
