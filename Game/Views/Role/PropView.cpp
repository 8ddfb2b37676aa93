/*
 * Lists the attributes that can be upgraded, with level, value, cost and lock state, and points a
 * finger at the one a quest asks for. Fill rebuilds the row order in m_type, which the buying
 * handlers use to turn a row index into an attribute. Changes of an attribute refill at once,
 * finished quests wait for LateUpdate, and changes of resources refill just when the set of
 * buyable attributes differs from the one last shown.
 */
#include "Game/Views/Role/PropView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/PropLevelInfo.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Data/Quests/MainLineInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Role/StatTexts.h"

#include <algorithm>

namespace Game::inline Views
{
namespace
{

using enum PropType;

// The order of the rows, apart from those at the top level, which Fill moves to the end.
constexpr PropType Attributes[] = {Atk,        HP,        HPRecovery, ASPD, CriticalHitChance, CriticalHitDamage,
                                   DoubleShot, TripleShot};

/// An attribute that opens at a level of another, which its row of "levelUnlock" names.
struct Gate
{
    // The attribute that is locked.
    PropType Type;
    // The attribute whose level opens it.
    PropType After;
    int Row;
};

// Null for an attribute that is open from the start. TripleShot gives the gate on DoubleShot with
// row 9, while Atk matches none and gives null. The table is static, so the pointer stays valid
// after the return.
const Gate* GateOf(PropType type)
{
    static constexpr Gate Gates[] = {{DoubleShot, ASPD, 8}, {TripleShot, DoubleShot, 9}};
    const Gate* gate = std::ranges::find(Gates, type, &Gate::Type);
    return gate == std::end(Gates) ? nullptr : gate;
}

/// Whether one of the first quests is waiting for this attribute.
bool IsHinted(PropType type)
{
    // The hint needs all of these: a current quest about this attribute, progress short of its
    // goal, a quest number within its group below "Guide_Weak_End", and no guide running.
    const MainLineInfo& mainLine = *Player().MainLineInfo;
    const auto quest = Tables().GetQuest(mainLine.GetMainLineUnLockIndex());
    return quest && quest->ActiveId == PropLevelInfo::QuestOf(type) &&
           mainLine.GetMainLineUnLockCurValue() < quest->Max &&
           ConstDouble("Guide_Weak_End") > mainLine.GetMainLineUnLockIndex() % MainLineInfo::BaseId &&
           !Player().GuideInfo->IsGuiding();
}

}

DORVO_COMPONENT(PropView);

void PropView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewPropVScrollRectLevelUpBtnClicked);
    DORVO_HANDLER(handlers, OnViewPropVScrollRectLevelUpBtnGoLongPressed);
    DORVO_HANDLER(handlers, OnViewPropVScrollRectLevelUpBtnReleased);
    DORVO_HANDLER(handlers, OnViewPropVScrollRectLevelUpBtnLongReleased);
    DORVO_HANDLER(handlers, OnViewBeginDrag);
    DORVO_HANDLER(handlers, OnViewEndDrag);
}

void PropView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::PROP_CHANGE, {this, &PropView::Fill});
    SubscribeView(GameDataEvents::GAME_RESOURCE_CHANGED, {this, &PropView::OnGoldChanged});
    SubscribeView(GameDataEvents::MAINLINE_FINISHED, {this, &PropView::OnQuestFinished});
    m_isDrag = false;
    // Makes the first fill of this opening start the list afresh instead of keeping the place from
    // last time.
    m_refresh = false;
    Fill();
}

void PropView::OnViewOpened()
{
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

void PropView::OnViewClosed()
{
    UIView::OnViewClosed();
    // A view can close under a finger that is still down; this stops the timer and saves what the
    // hold has bought.
    EndHold();
}

void PropView::LateUpdate()
{
    // However many quests finish in one frame, the list is filled once.
    if (std::exchange(m_refreshCount, 0) > 0)
        Fill();
}

void PropView::OnGoldChanged()
{
    // Every fallen enemy brings gold, and hardly any of it changes a button.
    if (Buyable() != m_lastCanList)
        Fill();
}

void PropView::Fill()
{
    m_type.clear();
    // Two passes, first those that can still rise and then those at the top. If Atk alone is at
    // its top level, HP leads the list and Atk ends it.
    for (const bool isMax : {false, true})
    {
        std::ranges::copy_if(Attributes, std::back_inserter(m_type),
                             [isMax](PropType type) { return Player().PropLevelInfo->IsMax(type) == isMax; });
    }
    // What OnGoldChanged compares with, so it has to be renewed with each fill.
    m_lastCanList = Buyable();

    Binding list;
    // The exchange yields false for the first fill after opening and true for later ones, which
    // therefore keep the scroll position.
    list.List("PropVScrollRect", m_type, RowOf).Animated(false).InPlace(std::exchange(m_refresh, true));
    // When several rows are hinted, the finger goes to the first; its index is that of the row.
    if (const auto hinted = std::ranges::find_if(m_type, IsHinted); hinted != m_type.end())
        list.Finger(static_cast<int>(hinted - m_type.begin()));
    else // The list leaves its fingers as they are when it has nothing to point at.
        list.Show("FingerTopGameObj", false).Show("FingerDownGameObj", false);
    RefreshView(list);
}

Binding PropView::RowOf(PropType type)
{
    const PropLevelInfo& levels = *Player().PropLevelInfo;
    const PropConfig& prop = *Tables().GetProp(type);
    // At the top level the cost and the button's label give way to the MaxGameObj mark.
    const bool isMax = levels.IsMax(type);
    return Bind()
        .Image("AttrImg", prop.Icon)
        .Text("LevelTxt", Format("Lv {0}", levels.GetLevelByType(type)))
        .Text("AttrNameTxt", prop.Name)
        .Text("AttrValTxt", StatValueText(type))
        .Text("CostTxt", CommonUtils::DoubleToString(levels.GetLevelUpCostCount(type)))
        .Shown(!isMax)
        .Panel("LockPanel", Bind().Text("LockTxt", GetUnlockStr(type)))
        .Shown(!GetIsUnlock(type))
        .Button("LevelUpBtn")
        .Enabled(levels.IsCanUpgrade(type))
        .Show("BtnTxt", !isMax)
        .Show("CostIconImg", !isMax)
        .Show("RedPointGameObj", false)
        .Show("MaxGameObj", isMax)
        .Show("_GuideGameObj", IsHinted(type));
}

bool PropView::GetIsUnlock(PropType type)
{
    const Gate* gate = GateOf(type);
    // Reaching the value is enough: if row 8 asks for 50, DoubleShot opens with ASPD at level 50.
    return !gate ||
           Player().PropLevelInfo->GetLevelByType(gate->After) >= Tables().GetLevelUnlock(gate->Row)->UnlockValue;
}

std::string PropView::GetUnlockStr(PropType type)
{
    std::string tip;
    if (const Gate* gate = GateOf(type))
        CommonUtils::GetLevelUnlockValue(gate->Row, tip);
    return tip;
}

std::vector<PropType> PropView::Buyable()
{
    std::vector<PropType> types;
    // Walks Attributes in their fixed order, so two results are equal exactly when they hold the
    // same attributes.
    std::ranges::copy_if(Attributes, std::back_inserter(types),
                         [](PropType type) { return GetIsUnlock(type) && Player().PropLevelInfo->IsCanUpgrade(type); });
    return types;
}

}
