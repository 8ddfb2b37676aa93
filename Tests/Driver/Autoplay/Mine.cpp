#include "Game/Data/Institute/InstituteInfo.h"
#include "Game/Views/Mine/MineTool.h"
#include "Tests/Driver/Autoplay/Habit.h"

#include <algorithm>

namespace Driver
{
namespace
{

bool Enter(Hands& hands, int card)
{
    return hands.OpenTab(MainTab::Gameplay) && hands.Tap(Format("GameplayView/ItemGrid[{0}]/EnterBtn", card));
}

/// Of the window's cells that suit the tool: one with something in it before plain earth, and the deepest first.
std::optional<int> BestCell(const MineTool& tool)
{
    const MineInfo& mine = *Player().MineInfo;
    const auto appeal = [&mine](int index) {
        using enum BrickType;
        const BrickType type = mine.Bricks.At(index).Type;
        return std::pair(type != Stone && type != Clod && type != BrokenStone, index);
    };
    std::optional<int> best;
    for (int cell = 0; cell < MineTool::WindowRows * MineInfo::Columns; ++cell)
    {
        const int index = mine.CurDepth * MineInfo::Columns + cell;
        if (tool.Suits(mine.Bricks.At(index)) && (!best || appeal(index) > appeal(*best)))
            best = index;
    }
    return best;
}

/// Uses up every tool, and the day's ads for more.
void Dig(Hands& hands)
{
    // Pickaxes are counted up only at a visit, so no red dot tells of them.
    if (!Enter(hands, 0))
        return;
    for (const MineTool& tool : MineTool::All)
    {
        for (int taps = 0; taps < 200 && (tool.Stock() > 0 || tool.AdsLeft() > 0); ++taps)
        {
            const std::optional<int> cell = BestCell(tool);
            if (!cell || !hands.Tap(Format("MineView/{0}Btn", tool.Name)) ||
                !hands.TapEntry("MineView/BrickVScrollRect", *cell, "BrickItemBtn"))
                return;
            hands.Wait(tool.Kind == MineTool::Type::Pix ? 0.4 : 1.3);
        }
    }
}

void DigForQuest(Hands& hands)
{
    if (QuestAsksFor(QuestActiveId::DestroyMineCell))
        Dig(hands);
}

/// Collects a finished research, starts the cheapest open one, and hurries it when the quest is waiting.
void Research(Hands& hands)
{
    const InstituteInfo& institute = *Player().InstituteInfo;
    if (!institute.RedPoint() || !Enter(hands, 1) || institute.LvUpID > 0)
        return;

    std::vector<int> open = institute.Researchs.Keys();
    std::erase_if(open, [&](int id) { return institute.GetStatus(id) != ResearchStatus::Unlock; });
    const auto cheapest = std::ranges::min_element(open, {}, [&](int id) {
        const ResearchData& research = institute.Researchs.At(id);
        return research.Config->Expends.at(research.Level);
    });
    if (cheapest != open.end() && hands.Tap(Format("InstituteView/Click{0}Btn", *cheapest)) &&
        hands.Tap("InstituteView/UpBtn") && QuestAsksFor(QuestActiveId::MineResearch))
        hands.Tap("InstituteView/AdBtn");
}

const bool Added = AddHabits({
    {"dig", 900, Dig},
    {"dig for the quest", 90, DigForQuest},
    {"research", 60, Research},
});

}
}
