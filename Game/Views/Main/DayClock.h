#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/DateTime.h"
#include "Game/Namespaces.h"

namespace Game::inline Views
{

/// Reports a full hour of the local day each time it comes round: once, and never early. It goes by the calendar,
/// which may jump while the machine sleeps, and its timer only tells it when to look.
class DayClock : public Object
{
public:
    /// `onCross` is told how often the hour has come round, which is more than once only after such a jump.
    DayClock(std::string timerName, int hour, Callback<int> onCross, Action everySecond = {});

private:
    void Arm();
    void Look();

    std::string m_timerName;
    int m_hour;
    Callback<int> m_onCross;
    Action m_everySecond;
    DateTime m_next;
};

}
