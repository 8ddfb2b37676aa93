#include "Desktop/Farewell.h"

#include "Engine/Core/Clock.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Views/Mine/MineView.h"

namespace Desktop
{

void FinishUploads(const std::function<void()>& runFrame)
{
    using namespace Game;
    constexpr double PatienceSeconds = 2;

    // A dig under way has been paid for, and closing its screen finishes it.
    if (const auto mine = Screens().GetOpenedView<MineView>())
        mine->Close();

    const Clock& clock = Clock::Get();
    for (const double end = clock.Time(TimeBase::Real) + PatienceSeconds;
         clock.Time(TimeBase::Real) < end && Player().IsUploading();)
        runFrame();
}

}
