#include "Game/Views/Role/PropView.h"

#include "Framework/Runtime/TimeManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/PropLevelInfo.h"

namespace Game::inline Views
{
namespace
{

constexpr const char* PropLevelUpTimeKey = "PropLevelUpTimeKey";

/// From this tick of a hold on, the next ones come so many milliseconds apart.
struct Pace
{
    int Tick;
    int Milliseconds;
};

constexpr Pace Paces[] = {{0, 100}, {20, 50}, {51, 20}};

void SaveRun(PropType type, double cost)
{
    Player().PropLevelInfo->SaveData(type);
    if (cost > 0)
        Player().ReportUseAssets(static_cast<int>(ResourceType::Gold), cost, SpendSource::Attribute);
}

}

void PropView::OnViewPropVScrollRectLevelUpBtnClicked(int index)
{
    // Taken first: the last level moves the attribute to the end of the list.
    const PropType type = m_type.at(index);
    SaveRun(type, Player().PropLevelInfo->Upgrade(type));
}

void PropView::OnViewPropVScrollRectLevelUpBtnGoLongPressed(const UIGridClickedData& data)
{
    EndHold();
    m_hold = Hold{.Index = data.Index, .Button = data.Sender->GetComponent<UIButton>()};
    RepeatEvery(Paces[0].Milliseconds);
}

void PropView::OnViewPropVScrollRectLevelUpBtnReleased()
{
    if (!m_isDrag)
        EndHold();
}

void PropView::OnViewEndDrag()
{
    m_isDrag = false;
    EndHold();
}

void PropView::RepeatEvery(int milliseconds)
{
    Timers().StopTimer(PropLevelUpTimeKey);
    Timers().AddTimeTicker(PropLevelUpTimeKey, 0, {this, &PropView::OnHoldTick}, {}, milliseconds);
}

void PropView::OnHoldTick()
{
    Hold& hold = m_hold.value();
    if (++hold.Ticks == 1 && hold.Button)
        hold.Button->PlayBtnAnimation();
    for (const Pace& pace : Paces)
    {
        if (pace.Tick == hold.Ticks)
            RepeatEvery(pace.Milliseconds);
    }

    // A locked attribute can move in under the finger, where its cover is of no help.
    PropLevelInfo& levels = *Player().PropLevelInfo;
    const PropType type = m_type.at(hold.Index);
    if (!GetIsUnlock(type) || !levels.IsCanUpgrade(type))
        return;
    hold.Cost += levels.GetLevelUpCostCount(type);
    levels.Upgrade(type);
    if (levels.IsMax(type))
        levels.SaveData(type);
}

void PropView::EndHold()
{
    const std::optional<Hold> hold = std::exchange(m_hold, {});
    if (!hold)
        return;
    Timers().StopTimer(PropLevelUpTimeKey);
    if (hold->Button)
        hold->Button->StopBtnAnimation();
    SaveRun(m_type.at(hold->Index), hold->Cost);
}

}
