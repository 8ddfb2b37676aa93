#pragma once

#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Data/Wallet/AssetsInfo.h"
#include "Tests/Game/Support/SessionTest.h"

namespace Tests
{

/// One of the mine's screens over a running game, for the moments that a scenario cannot hit.
template <class View>
class MineScreenTest : public SessionTest
{
protected:
    void Start(std::optional<DateTime> now = {})
    {
        Launch(now);
        Player().GuideInfo->FinishAllGuides();
    }

    void Open()
    {
        Screens().template OpenView<View>();
        Settle();
        Screen = Screens().template GetOpenedView<View>();
    }

    void Close()
    {
        Screen->Close();
        Settle();
    }

    static double Held(ResourceType type) { return Player().GetRes(type); }

    static void Hold(ResourceType type, int count)
    {
        Player().AssetsInfo->SetResourcesCount(static_cast<int>(type), count, GainSource::None);
    }

    /// Also reaches a control that is hidden or grey.
    void Call(std::string_view handler, const Payload& argument = {}) { Screen->CallUIEvent(handler, argument); }
    std::string TextOf(std::string_view path) const { return Screen->Child<Text>(path).GetText(); }

    Ref<UIView> Screen;
};

}
