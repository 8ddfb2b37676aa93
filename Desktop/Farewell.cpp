#include "Desktop/Farewell.h"

#include "Engine/Core/Clock.h"
#include "Game/Data/GameDataManager.h"

namespace Desktop
{

void FinishUploads(const std::function<void()>& runFrame)
{
    using namespace Game;
    constexpr double PatienceSeconds = 2;

    const Clock& clock = Clock::Get();
    for (const double end = clock.Time(TimeBase::Real) + PatienceSeconds;
         clock.Time(TimeBase::Real) < end && Player().IsUploading();)
        runFrame();
}

}
