#include "Game/Views/Common/MsgPopView.h"

#include "Framework/Runtime/TimeManager.h"

namespace Game::inline Views
{
namespace
{

constexpr const char* TimerName = "MsgPopTimeKey";
constexpr float SecondsShown = 1;

}

DORVO_COMPONENT(MsgPopView);

void MsgPopView::OnViewOpenAnimationBegin()
{
    const auto data = DataAs<MsgBoxViewData>();
    RefreshView(Bind().Text("DecTxt", data ? data->Content : ""));

    Timers().StopTimer(TimerName);
    Timers().AddDelayedAction(SecondsShown, {this, &MsgPopView::Close}, TimerName);
}

void ShowToast(std::string text)
{
    Screens().OpenView<MsgPopView>(MsgBoxViewData(std::move(text)));
}

}
