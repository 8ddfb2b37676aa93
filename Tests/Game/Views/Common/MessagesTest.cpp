/*
 * Drives the message box and the toast through the real view manager, with simulated presses and
 * time. The fixture builds the UI root and starts the manager, and each test then opens a view and
 * waits until the manager has nothing left to process.
 */
#include "Engine/UI/Graphics/Text.h"
#include "Framework/Runtime/TimeManager.h"
#include "Game/Views/Common/MsgBoxView.h"
#include "Game/Views/Common/MsgPopView.h"
#include "Game/Views/Common/NetTipsView.h"
#include "Tests/Framework/Runtime/UI/KitTest.h"

namespace Tests
{
namespace
{

using namespace Game;

class MessagesTest : public KitTest
{
protected:
    MessagesTest()
    {
        // The root object has to exist before `Startup` runs.
        Scene::Get().Create("UIRoot").SetSize(ScreenSize);
        Await(Screens().Startup());
    }

    template <class T>
    T& Open(AnyUIData data)
    {
        Screens().OpenView<T>(std::move(data));
        RunUntil([] { return !Screens().HaveProcessingView(); });
        return *Screens().GetOpenedView<T>();
    }
};

TEST_F(MessagesTest, TheBoxConfirmsOnceAndItsBackdropCancels)
{
    // Each callback appends its word, so one string records both how often and in which order they
    // ran. A second "yes " from the repeated press would make the final comparison fail.
    std::string answers;
    const MsgBoxViewData question("Sell it?", "Sell", Unowned{[&] { answers += "yes "; }}, "",
                                  Unowned{[&] { answers += "no "; }});
    auto& box = Open<MsgBoxView>(question);
    EXPECT_EQ(box.Child<Text>("SureBtn/Caption").GetText(), "Sell");
    Hold(box.Child("SureBtn"), 0);
    Hold(box.Child("SureBtn"), 0);

    Open<MsgBoxView>(question);
    PressAt({0, 600});
    Release();
    Run(0.5);
    EXPECT_EQ(answers, "yes no ");
    EXPECT_FALSE(Screens().GetOpenedView<MsgBoxView>());

    // `box` still refers to the view of the first opening, so these checks also need the manager
    // to reuse that object.
    Open<MsgBoxView>(MsgBoxViewData("Done.", "", [] {}));
    EXPECT_TRUE(box.Child("SureBtn").IsActive());
    EXPECT_FALSE(box.Child("CancelBtn").IsActive());
}

TEST_F(MessagesTest, AToastLastsASecondOfGameTimeAndLetsTouchesThrough)
{
    const auto& text = Open<MsgPopView>(MsgBoxViewData("first")).Child<Text>("DecTxt");
    EXPECT_FALSE(TouchTargetAt(text.Node().ScreenRect().Center()));
    ShowToast("dropped");
    // With the time scale at 0, three real seconds must not age the toast. The text still reads
    // "first", as the toast sent meanwhile was not queued.
    Clock::Get().SetTimeScale(0);
    Run(3);
    EXPECT_EQ(text.GetText(), "first");
    EXPECT_TRUE(text.IsRunning());

    Clock::Get().SetTimeScale(1);
    Run(1);
    ShowToast("next");
    Run(1);
    EXPECT_EQ(text.GetText(), "next");
    Run(1);
    EXPECT_FALSE(Screens().GetOpenedView<MsgPopView>());
}

}
}
