/*
 * Looks a typed code up in the gift table, grants its goods and closes. A click passes its checks
 * in order: an empty field, a code that this player has used, then a scan for a row whose Key
 * equals the text. The field is emptied on opening, on closing and on success, so that no old code
 * is left in it.
 */
#include "Game/Views/Menu/GiftCodeView.h"

#include "Engine/UI/Controls/InputField.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/PlayerInfo.h"
#include "Game/Utility/CommonUtils.h"
#include "Game/Utility/Grants.h"
#include "Game/Views/Common/MsgPopView.h"

namespace Game::inline Views
{

DORVO_COMPONENT(GiftCodeView);

void GiftCodeView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewSureBtnClicked);
}

void GiftCodeView::OnViewClosed()
{
    ClearInput();
    UIView::OnViewClosed();
}

void GiftCodeView::ClearInput()
{
    Child<InputField>("InputField").SetText("");
}

void GiftCodeView::OnViewSureBtnClicked()
{
    const std::string code = Child<InputField>("InputField").GetText();
    PlayerInfo& player = *Player().PlayerInfo;
    if (code.empty())
        return ShowToast(Word("GiftCodeCannotNil"));
    if (player.HasRedeemed(code))
        return ShowToast(Word("GiftCodeUsed"));

    for (const auto& [id, gift] : Tables().GetGiftCodeConfigDic())
    {
        // The table is keyed by id and not by the code, hence the scan. The first match ends it.
        if (gift.Key != code)
            continue;

        // Read first: goods that are miswritten must not use the code up.
        OrderedMap<ResourceType, double> amounts;
        CommonUtils::AddUpGoods(CommonUtils::GetRewardByString(gift.Goods), amounts);
        player.SetGiftCode(player.GiftCode() + code);
        CommonUtils::GetAssets(amounts, GainSource::GiftCode);
        ClearInput();
        return Close();
    }
    ShowToast(Word("GiftCodeValidate"));
}

}
