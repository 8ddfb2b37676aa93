/*
 * Shows the login gifts day by day and hands out the due ones at a single press. The cards are
 * drawn once, on opening. The button marks and saves the gifts, grants them, runs the caller's
 * callback and closes the screen, so no refill is needed.
 */
#include "Game/Views/Activities/SevenLoginView.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Activities/SevenLoginInfo.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Utility/Grants.h"

namespace Game::inline Views
{
namespace
{

constexpr int LastDay = 7;

Binding DayCard(const SevenLoginData& day)
{
    const AssetsConfig& asset = *Tables().GetAsset(day.Config->Asset);
    return Bind()
        .Text("DayTxt", Word("DayIndexs", day.Id))
        .Image("IconImg", asset.Icon)
        .Text("IconNameTxt", asset.Name)
        .Text("CountTxt", day.Config->Count)
        .Show("GetGameObj", day.IsGet)
        .Show("CanGameObj", Player().SevenLoginInfo->IsDue(day));
}

}

DORVO_COMPONENT(SevenLoginView);

void SevenLoginView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewGetBtnClicked);
}

void SevenLoginView::OnViewOpenAnimationBegin()
{
    Binding grid;
    grid.Control("ItemGrid");
    for (const auto& [id, day] : Player().SevenLoginInfo->RewardList)
    {
        // The first six days are cells of the grid, while the seventh fills controls of the screen
        // itself. Days with a higher id are not drawn.
        if (id < LastDay)
            grid.Item(DayCard(day));
        else if (id == LastDay)
            RefreshView(DayCard(day));
    }
    RefreshView(grid);
}

void SevenLoginView::OnViewGetBtnClicked()
{
    SevenLoginInfo& login = *Player().SevenLoginInfo;
    OrderedMap<ResourceType, double> amounts;
    for (auto& [id, day] : login.RewardList)
    {
        if (!login.IsDue(day))
            continue;
        // Gifts of one kind are summed, so that several missed days arrive as one grant.
        amounts.FindOrAdd(static_cast<ResourceType>(day.Config->Asset)) += day.Config->Count;
        day.IsGet = true;
    }
    login.Save();
    if (!amounts.empty())
        CommonUtils::GetAssets(amounts, GainSource::SevenLogin);
    // The screen may be opened without data. The callback runs even if no gift was due.
    if (const auto data = DataAs<SevenLoginViewData>())
        data->CloseCbk();
    Close();
}

}
