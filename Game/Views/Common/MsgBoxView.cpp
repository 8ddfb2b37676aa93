/*
 * Fills the message box from its data as it begins to open, and turns a tap on a button into that
 * button's action. Both handlers take hold of the data before they close the box, since the action
 * they run afterwards is kept there.
 */
#include "Game/Views/Common/MsgBoxView.h"

namespace Game::inline Views
{

DORVO_COMPONENT(MsgBoxView);

void MsgBoxView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewSureBtnClicked);
    DORVO_HANDLER(handlers, OnViewCancelBtnClicked);
}

void MsgBoxView::OnViewOpenAnimationBegin()
{
    if (const auto data = DataAs<MsgBoxViewData>())
    {
        // Each Shown applies to the button named just before it.
        RefreshView(Bind()
                        .Text("TipsTxt", data->Content)
                        .Button("SureBtn", data->SureBtnStr)
                        .Shown(static_cast<bool>(data->Sureback))
                        .Button("CancelBtn", data->CancelBtnStr)
                        .Shown(static_cast<bool>(data->Cancelback)));
    }
}

void MsgBoxView::OnViewSureBtnClicked()
{
    const auto data = DataAs<MsgBoxViewData>();
    Close();

    // The button still takes taps while the box fades, and one question confirms once.
    if (data)
        std::exchange(data->Sureback, {})();
}

void MsgBoxView::OnViewCancelBtnClicked()
{
    const auto data = DataAs<MsgBoxViewData>();
    Close();
    if (data)
        data->Cancelback();
}

}
