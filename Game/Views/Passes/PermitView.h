#pragma once

#include "Framework/Runtime/UI/Lists/UIGridClickedData.h"
#include "Game/Configs/Records/ShopConfigs.h"
#include "Game/Views/Passes/RewardTrack.h"

namespace Game::inline Views
{

/// The battle pass: a page of the season's rewards, and one of the tasks that earn its experience.
/// It closes when the season ends.
class PermitView : public UIView
{
    enum class Page
    {
        Rewards = 1,
        Tasks = 2
    };

    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewOpened() override;
    void OnViewClosed() override;
    void OnDayCross();

    static const PassConfig& Season();
    void InitToggleBtn();
    void InitTitleRemainTime();
    void RefreshTime();
    void OnSeasonEnded();
    Task<> UIHeroAsync();
    void InitTaskProgress();
    void InitBuyBtn();

    void OnViewNotPermitBtnClicked();
    void OnViewNotTaskBtnClicked();
    void OnViewBuyBtnClicked();
    void OnBuyViewClosed(bool bought);

    // The rewards page.
    void InitPermitPanel();
    void InitContentPos();
    void InitMoreBox();
    TrackReward RewardOf(int level, int pos) const;
    void Claim(const UIGridClickedData& info, int pos);
    void OnViewPermitGridLeftRewardBtnGoClicked(const UIGridClickedData& info);
    void OnViewPermitGridRightRewardBtnGoClicked(const UIGridClickedData& info);
    void OnViewMoreBoxBtnClicked(const Ref<SceneObject>& sender);

    // The tasks page.
    void InitTaskPanel();
    void OnViewTaskVScrollRectGetBtnGoClicked(const UIGridClickedData& info);
    Task<> FlyExpAsync(Vec2 origin);

    Page m_curIndex = Page::Rewards;
    OrderedMap<int, const PassRewardsConfig*> m_passRewardDic; ///< By level.
    bool m_taskRefresh = false;                                ///< Whether the next fill keeps the task list's place.
    bool m_hasEnded = false;
    int m_heroId = 0; ///< The hero that is shown, or being loaded.
    Ref<SceneObject> m_heroGo;
};

}
