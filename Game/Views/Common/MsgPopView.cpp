#include "Game/Views/Common/MsgPopView.h"

#include "Framework/Runtime/TimeManager.h"
#include "Game/Views/Common/PlaceClear.h"

namespace Game::inline Views
{
namespace
{

constexpr const char* TimerName = "MsgPopTimeKey";
constexpr float SecondsShown = 1;

/// Over the skill bar, below the battle: a toast comes after a tap, and the hero should still be seen.
constexpr float PreferredY = -32;

}

DORVO_COMPONENT(MsgPopView);

void MsgPopView::OnViewOpenAnimationBegin()
{
    const auto data = DataAs<MsgBoxViewData>();
    RefreshView(Bind().Text("DecTxt", data ? data->Content : ""));
    PlaceClear(*this, Child("Strip"), PreferredY);

    Timers().StopTimer(TimerName);
    Timers().AddDelayedAction(SecondsShown, {this, &MsgPopView::Close}, TimerName);
}

void ShowToast(std::string text)
{
    Screens().OpenView<MsgPopView>(MsgBoxViewData(std::move(text)));
}

}
