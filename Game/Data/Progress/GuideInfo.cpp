/*
 * Picks the tutorial that is due and moves it on step by step, telling the rest of the game
 * through events. StratGuide takes the first due step in table order, FinishGuide goes on to the
 * next id of the same group, and StopGuide ends the run and looks for another tutorial at once.
 * m_guiding and m_guideId change together, and the finished flags by group decide what may still
 * start.
 */
#include "Game/Data/Progress/GuideInfo.h"

#include "Framework/Runtime/EventBus.h"
#include "Framework/Runtime/UI/UIManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/Unlocks.h"

namespace Game::inline Data
{
namespace
{

constexpr int StartsAtOnce = 99999999;

bool IsViewOpen(const std::string& name)
{
    return static_cast<bool>(Screens().GetOpenedViewByName(name));
}

}

void GuideInfo::Initialize()
{
    for (const auto& [id, step] : Tables().GetGuideConfig())
        m_guideFinishedGroup.FindOrAdd(step.GuideGroup);
}

void GuideInfo::Deserialize(const JsonData& data)
{
    // A row for each group must exist before the saved flags are read, as IsDue looks up the group
    // of any step.
    Initialize();
    GameData::Deserialize(data);
}

void GuideInfo::StratGuide(ClientGuide clientGuideGroup)
{
    if (m_guiding)
        return;
    if (ConstInt("Guide_OPEN") == 1)
    {
        for (const auto& [id, step] : Tables().GetGuideConfig())
        {
            if (!IsDue(step, clientGuideGroup))
                continue;
            // The state is set before the broadcasts, so their handlers already see the running
            // step.
            m_guideId = id;
            m_guiding = true;
            // The requests are negative, so this holds for None (-1) and not for Institute (-2),
            // which leaves the other views open.
            if (clientGuideGroup >= ClientGuide::None)
                Screens().CloseOtherView(UILayer::Tip);
            Events().Broadcast(GameDataEvents::BATTLE_PAUSE);
            Events().Broadcast(GameDataEvents::GUIDE_START);
            FinishIfViewIsOpen(step);
            return;
        }
    }
    Events().Broadcast(GameDataEvents::GUIDE_OVER);
}

bool GuideInfo::IsDue(const GuideConfig& step, ClientGuide request) const
{
    if (m_guideFinishedGroup.At(step.GuideGroup).Finished == 1)
        return false;
    const int trigger = step.StartTriggers;
    // A trigger of -2 starts only on the Institute request; 0 and -1 never start.
    if (trigger < -1)
        return trigger == static_cast<int>(request);
    if (trigger <= 0 || trigger == StartsAtOnce)
        return trigger == StartsAtOnce;

    std::string tip;
    bool byAlternative = false;
    // The call must stand left of the flag, because its callback sets the flag that is read next.
    return CommonUtils::GetLevelUnlockValue(trigger, tip, false, Unowned{[&] { byAlternative = true; }}) &&
           !byAlternative;
}

void GuideInfo::FinishGuide()
{
    if (!m_guiding)
        return;
    const GuideConfig& step = *Tables().GetGuide(m_guideId);
    // The key step finishes the whole group, even with steps still to come.
    if (step.KeyStep == 1)
        m_guideFinishedGroup.At(step.GuideGroup).Finished = 1;
    Save();

    const auto next = Tables().GetGuide(m_guideId + 1);
    if (!next || next->GuideGroup != step.GuideGroup)
    {
        StopGuide();
        return;
    }
    ++m_guideId;
    // Noted before DO_GUIDE, so that a handler can already fetch the target.
    NoteScrollTarget(*next);
    Events().Broadcast(GameDataEvents::DO_GUIDE);
    // This may call FinishGuide again, so a run of steps whose views are already open is passed in
    // one go.
    FinishIfViewIsOpen(*next);
}

void GuideInfo::FinishIfViewIsOpen(const GuideConfig& step)
{
    // A handler of the step's event may have completed it already.
    if (m_guideId == step.Id && IsViewOpen(step.OpenedView))
        FinishGuide();
}

void GuideInfo::NoteScrollTarget(const GuideConfig& step)
{
    if (m_viewGrid.Contains(step.Param1))
        return;
    const std::vector<std::string> parts = Split(step.Param2, ',');
    // "SummonGrid,4" stores 4 for the ShopView; a DungeonView takes its third part. A target not
    // yet fetched is kept.
    if (step.Param1 == "ShopView" && parts.front() == "SummonGrid")
        m_viewGrid.Set(step.Param1, ParseInt(parts.at(1)));
    else if (step.Param1 == "DungeonView" && parts.size() >= 3)
        m_viewGrid.Set(step.Param1, ParseInt(parts[2]));
}

void GuideInfo::StopGuide()
{
    if (!m_guiding)
        return;
    // Reads the step's row, so it must come before the id is cleared.
    if (Tables().GetGuide(m_guideId)->NotContinueBattle != 1)
        Events().Broadcast(GameDataEvents::BATTLE_CONTINUE);
    m_guiding = false;
    m_guideId = 0;
    StratGuide();
}

int GuideInfo::GetViewGridParam(std::string_view name)
{
    if (!m_guiding || !m_viewGrid.Contains(name))
        return -1;
    const int target = m_viewGrid.At(name);
    m_viewGrid.Erase(name);
    return target;
}

void GuideInfo::ClearGuide()
{
    m_guideFinishedGroup.Clear();
    Initialize();
    Save();
}

void GuideInfo::FinishAllGuides()
{
    for (auto& [group, tutorial] : m_guideFinishedGroup)
        tutorial.Finished = 1;
    Save();
    // With all groups flagged first, the search that follows a stopped tutorial finds nothing and
    // ends in GUIDE_OVER.
    StopGuide();
}

}
