#pragma once

#include "Engine/Core/Callback.h"
#include "Framework/Runtime/UI/UIData.h"
#include "Game/Namespaces.h"

namespace Game::inline Views
{

/// For the message box, which shows a button only when it has an action, and for the toast, which reads the content.
struct MsgBoxViewData : UIData
{
    std::string Content;
    std::string SureBtnStr;
    Action Sureback;
    std::string CancelBtnStr;
    Action Cancelback; ///< Also runs for a tap on the backdrop.

    /// An empty caption stands for the usual one.
    explicit MsgBoxViewData(std::string content, std::string sureBtnStr = {}, Action sureback = {},
                            std::string cancelBtnStr = {}, Action cancelback = {});

    void ClearSureback() { Sureback = {}; }
};

}
