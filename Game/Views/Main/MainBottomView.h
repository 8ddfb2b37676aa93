#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

enum class MainTab
{
    Hero = 1,
    Gear,
    Partner,
    Dungeon,
    Gameplay,
    Shop
};

/// The six tabs, of which one always has its screen open. The present tab also decides the battle's speed.
class MainBottomView : public UIView
{
public:
    double GetTimeScale() const;
    void SetBattleTimeScale();

private:
    static constexpr int NoPage = -1;

    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewInitialized() override;
    void OnViewOpenAnimationBegin() override;
    void OnViewOpenAnimationEnd() override;
    void LateUpdate() override;

    void InitView();
    void OpenChildView();
    void CloseChildView();
    void OnGameDataChanged() { ++m_refreshCount; }
    void OnTabRequested(const std::vector<int>& request);
    void OnViewTglGroupToggleEnabled(int toggleIndex);

    MainTab m_type = MainTab::Hero;
    int m_childIndex = NoPage; ///< The hero tab's page for the next switch.
    int m_refreshCount = 0;
};

/// Asks for a tab, or for a page of the hero tab. Outside a tutorial it is dropped while a view opens or closes.
void RequestTab(MainTab tab);
void RequestTab(MainTab tab, int page);

}
