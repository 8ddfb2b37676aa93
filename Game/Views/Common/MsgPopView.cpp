#include "Game/Views/Common/MsgPopView.h"

#include "Engine/UI/Graphics/Text.h"
#include "Engine/UI/Layout/LayoutSystem.h"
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
    FitWidth();
    PlaceClear(*this, Child("Strip"), PreferredY);

    Timers().StopTimer(TimerName);
    Timers().AddDelayedAction(SecondsShown, {this, &MsgPopView::Close}, TimerName);
}

void MsgPopView::FitWidth()
{
    // A short line gets a narrow strip, which finds room between the side buttons of the main screen.
    SceneObject& strip = Child("Strip");
    if (m_width == 0)
        m_width = strip.Size().x;
    strip.SetSize({m_width, strip.Size().y});
    RebuildLayout(strip);
    Text& text = Child<Text>("DecTxt");
    const float slack = text.Node().Size().x - text.PreferredSize().x;
    if (slack > 0)
        strip.SetSize({m_width - slack, strip.Size().y});
}

void ShowToast(std::string text)
{
    Screens().OpenView<MsgPopView>(MsgBoxViewData(std::move(text)));
}

}
