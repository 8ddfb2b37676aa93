/*
 * Draws a grid of cards from the Modes table and opens a mode's view when its card is entered. The
 * table holds what differs between the modes, with function pointers for the red dot and for
 * opening, and Card turns one row into a binding. The grid is bound from Modes itself, so the
 * index of a click is an index into the table.
 */
#include "Game/Views/Mine/GameplayView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Institute/InstituteInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/ItemUtils.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Mine/InstituteView.h"
#include "Game/Views/Mine/MineView.h"

namespace Game::inline Views
{
namespace
{

// Fields may be left at their defaults. A null pointer stands for something that the mode lacks,
// and the code that uses it tests for that first.
struct Mode
{
    // Passed to GetLevelUnlockValue, which decides whether the card is open.
    int Gate;
    const char* Backdrop = "ui_bg_56";
    ResourceType Coin = ResourceType::MineCube;
    const char* Title = nullptr;
    // Both or neither: Card tests the first alone and then uses the two.
    std::array<const char*, 2> Figures = {};
    bool (*HasNews)() = nullptr;
    void (*Open)() = nullptr;
};

/// The last two are lands that open nothing yet: their cards stay locked.
constexpr std::array<Mode, 4> Modes = {{
    {.Gate = 30,
     .Backdrop = "ui_bg_54",
     .Coin = ResourceType::Pix,
     .Title = "GamePlay2",
     .Figures = {"juese_27_p", "juese_21_p"},
     .HasNews = [] { return Player().MineInfo->RedPoint(); },
     .Open = [] { Screens().OpenView<MineView>(); }},
    {.Gate = 31,
     .Title = "GamePlay3",
     .Figures = {"juese_25_p", "guai_05_p"},
     .HasNews = [] { return Player().InstituteInfo->RedPoint(); },
     .Open = [] { Screens().OpenView<InstituteView>(); }},
    {.Gate = 54},
    {.Gate = 55},
}};

Binding Card(const Mode& mode)
{
    std::string tip;
    // Also takes tip to fill in, so it must run before UnlockTxt is bound.
    const bool isOpen = CommonUtils::GetLevelUnlockValue(mode.Gate, tip);
    const Binding coin = Bind()
                             .Image("CoinImg", ItemUtils::GetResourceIcon(static_cast<int>(mode.Coin)))
                             .NativeSize()
                             .Text("CountTxt", CommonUtils::DoubleToString(Player().GetRes(mode.Coin)));
    Binding card;
    card.Image("BgRawImg", mode.Backdrop).Text("BtnTxt", mode.Title ? Word(mode.Title) : "");
    card.Show("LockGameObj", !isOpen).Text("UnlockTxt", tip).Show("EnterBtn", isOpen);
    card.Panel("CoinPanel", coin).Shown(isOpen).Show("RedPointGameObj", mode.HasNews && mode.HasNews());
    if (mode.Figures[0])
        card.Rig("A1RigGraphic", mode.Figures[0], "loop").Rig("A2RigGraphic", mode.Figures[1], "loop");
    return card;
}

}

DORVO_COMPONENT(GameplayView);

void GameplayView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewItemGridEnterBtnClicked);
}

void GameplayView::OnViewOpenAnimationBegin()
{
    SubscribeView(GameDataEvents::GAME_DATA_CHANGED, {this, &GameplayView::Fill});
    // Comes before the fill, since the mine's card shows the pickaxe count.
    Player().MineInfo->UpdatePixCount();
    Fill();
}

void GameplayView::OnViewOpenAnimationEnd()
{
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

void GameplayView::Fill()
{
    RefreshView(Bind().Grid("ItemGrid", Modes, Card));
}

void GameplayView::OnViewItemGridEnterBtnClicked(int index)
{
    // Null for a mode with no view, and the click then does nothing.
    if (const auto open = Modes.at(index).Open)
        open();
}

}
