/*
 * Declares a screen of four pages that share one current-page field, with its code split by
 * subject over three sources. Cell builders are static and work from their argument and the
 * player's data; the other methods choose what to bind by m_curTgl.
 */
#pragma once

#include "Game/BattleLogic/Stage/ColliderAnimation.h"
#include "Game/Views/Shop/OfferView.h"

namespace Game::inline Views
{

/// The shop tab: summons, packages, gems, and the deals of the day and the week.
class ShopView : public OfferView
{
public:
    /// Bounce the header's counters.
    void GoldGetAnimation() { m_goldAnim->Play(); }
    void GemGetAnimation() { m_gemAnim->Play(); }

private:
    // The values double as tab indices and as positions in the Pages table, so all three orders
    // must change together.
    enum class Page
    {
        Summon,
        Packages,
        Gems,
        DayWeek,
    };

    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewInitialized() override;
    void OnViewOpenAnimationBegin() override;
    void OnViewOpenAnimationEnd() override;
    void OnViewClosed() override;

    void OnViewTglGroupToggleEnabled(int toggleIndex);
    void OnChanged();
    void InitView();
    void RefreshResources();
    void RefreshViewData(bool animation);

    // ShopView.Offers.cpp
    static Binding PackageCell(const ShopConfig* offer);
    static Binding GemCell(const ShopConfig* offer);
    static Binding DealCell(const ShopConfig* offer);
    void RefreshTimeText();

    // ShopView.Summons.cpp
    static Binding SummonCell(int line);
    void RefreshAdTime();
    void ScrollForGuide();
    void OnViewSummonGridSummonBtnClicked(int index);
    void OnViewSummonGridMostSummonBtnClicked(int index);
    void OnViewSummonGridADSummonBtnClicked(int index);
    void OnViewSummonGridTipBtnClicked(int index);

    Page m_curTgl = Page::Summon;
    // Both are found in OnViewInitialized, so the public animation calls need an initialized view.
    Ref<ColliderAnimation> m_goldAnim;
    Ref<ColliderAnimation> m_gemAnim;
};

}
