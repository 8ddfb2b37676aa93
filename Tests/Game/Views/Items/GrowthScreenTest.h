#pragma once

#include "Engine/UI/Graphics/Text.h"
#include "Framework/Runtime/UI/UIManager.h"
#include "Tests/Game/Data/Growth/GrowthTest.h"

namespace Tests
{

/// A screen of growth alone, for the states that a scenario cannot reach by taps.
class GrowthScreenTest : public GrowthTest
{
protected:
    void Settle()
    {
        RunUntil([] { return !Screens().HaveProcessingView(); });
    }

    template <class T>
    T& Open()
    {
        Screens().OpenView<T>();
        Settle();
        return *Screens().GetOpenedView<T>();
    }

    /// "name", "name,toggle" or "name,item,button", counted from 1.
    void Click(UIView& view, std::string_view control)
    {
        view.GuideClick(control);
        Settle();
    }

    static std::string TextOf(const UIView& view, std::string_view path) { return view.Child<Text>(path).GetText(); }
};

}
