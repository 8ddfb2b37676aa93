/*
 * Grants resources and clears progress at the tap of a button. Typed fields are read at the moment
 * of the click, and a bad value ends the click before anything is granted or cleared. The two
 * clears of game data are tasks that run on after the click, and ReportClearAsync turns their
 * answer into a toast.
 */
#include "Game/Views/Menu/GMView.h"

#include "Engine/UI/Controls/InputField.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Views/Common/MsgPopView.h"

namespace Game::inline Views
{
namespace
{

// Holds no pointer to the panel, so it does not depend on the panel staying open while the
// clearing runs.
Task<> ReportClearAsync(Task<bool> clearing)
{
    const bool cleared = co_await clearing;
    ShowToast(cleared ? "Cleared. Start the game again." : "The server did not clear it");
}

}

DORVO_COMPONENT(GMView);

void GMView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewSureBtnClicked);
    DORVO_HANDLER(handlers, OnViewBigBigBtnClicked);
    DORVO_HANDLER(handlers, OnViewClearDataBtnClicked);
    DORVO_HANDLER(handlers, OnViewClearGuideBtnClicked);
    DORVO_HANDLER(handlers, OnViewClearGameDataBtnClicked);
}

std::string GMView::Typed(std::string_view field) const
{
    return Child<InputField>(field).GetText();
}

void GMView::OnViewSureBtnClicked()
{
    // An empty field ends the click silently; the toasts are for text that was typed and is wrong.
    if (Typed("InputField1").empty() || Typed("InputField2").empty())
        return;
    const auto id = TryParseDouble(Typed("InputField1"));
    const auto amount = TryParseDouble(Typed("InputField2"));
    if (!id || !Tables().GetAsset(ToInt(*id)))
        return ShowToast("There is no such asset");
    if (!amount)
        return ShowToast("The amount is not a number");
    Player().OnGetAssets(ToInt(*id), *amount, GainSource::None);
    ShowToast("Granted");
}

void GMView::OnViewBigBigBtnClicked()
{
    for (const auto& [id, asset] : Tables().GetAssetConfig())
    {
        // 2 to the power 63, about 9.22e18, is exact in a double.
        if (const auto type = static_cast<ResourceType>(id); type == ResourceType::Gem || type == ResourceType::Gold)
            Player().OnGetAssets(id, 0x1p63, GainSource::None);
        Player().OnGetAssets(id, 10000, GainSource::None);
    }
}

void GMView::OnViewClearDataBtnClicked()
{
    ReportClearAsync(Player().GMClearAllGameDataAsync()).Forget();
}

void GMView::OnViewClearGuideBtnClicked()
{
    Player().GuideInfo->ClearGuide();
    ShowToast("The tutorial starts over");
}

void GMView::OnViewClearGameDataBtnClicked()
{
    // Checked first, so that an unknown name starts no clearing task.
    if (!Player().FindGameData(Typed("InputField3")))
        return ShowToast("There is no such data name");
    ReportClearAsync(Player().GMClearGameData(Typed("InputField3"))).Forget();
}

}
