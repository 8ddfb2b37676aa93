/*
 * Builds buttons and tabs from layout text, touches them, and compares the handler calls that
 * reach the view. The view notes each call by event name or tab index, and taking the notes
 * empties them, so a check covers what happened since the one before. Further tests follow a
 * button's scale after broken-off animations, presses made by path instead of by touch, and the
 * errors logged when layout, handlers and bindings disagree.
 */
#include "Framework/Runtime/UI/Components/UIButton.h"
#include "Framework/Runtime/UI/UIAudit.h"
#include "Tests/Framework/Runtime/UI/KitTest.h"

namespace Tests
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ListeningView : public UIView
{
public:
    std::vector<std::string> Take() { return std::exchange(m_heard, {}); }

private:
    void RegisterHandlers(HandlerTable& handlers) override
    {
        // The loop makes names such as OnViewGoBtnClicked. Each handler holds its own copy of the
        // event, because it runs long after the loop has ended.
        for (const std::string event : {"Clicked", "Pressed", "Released", "LongPressed", "LongReleased"})
        {
            handlers.Add("OnViewGoBtn" + event, HandlerTable::Handler([event](Object& view, const Payload&) {
                             static_cast<ListeningView&>(view).m_heard.push_back(event);
                         }));
        }
        // Registered even for layouts without tabs. The audit test relies on that to have a
        // handler without a control.
        DORVO_HANDLER(handlers, OnViewTglGroupToggleEnabled);
    }

    void OnViewTglGroupToggleEnabled(int index) { m_heard.push_back(ToText(index)); }

    std::vector<std::string> m_heard;
};

using HandlersTest = KitTest;

TEST_F(HandlersTest, AButtonTellsTapsFromLongPresses)
{
    auto& view = Build<ListeningView>(R"(<Button name="GoBtn"/>)");
    // 0.6 s counts as a long press, which takes the place of the click; 0.3 s does not.
    Hold(view.Child("GoBtn"), 0.6);
    EXPECT_THAT(view.Take(), ElementsAre("Pressed", "LongPressed", "Released", "LongReleased"));
    Hold(view.Child("GoBtn"), 0.3);
    EXPECT_THAT(view.Take(), ElementsAre("Pressed", "Released", "Clicked"));

    // A disabled button still reports the finger going down and up, but no click.
    view.RefreshView(Bind().Button("GoBtn").Enabled(false));
    Hold(view.Child("GoBtn"), 0.3);
    EXPECT_THAT(view.Take(), ElementsAre("Pressed", "Released"));
}

TEST_F(HandlersTest, AButtonAlwaysComesToRestAtItsOwnSize)
{
    auto& view = Build<ListeningView>(R"(<Button name="GoBtn"/>)");
    auto& button = view.Child<UIButton>("GoBtn");
    // The caption is the button's child, so its total scale shows a button left too big or too
    // small.
    const auto expectRest = [&] {
        Run(0.3);
        EXPECT_EQ(Tweens::Get().Count(), 0U);
        EXPECT_EQ(view.Child("GoBtn/Caption").TotalScale(), Vec2(1));
    };

    button.PlayBtnAnimation();
    Step();
    // Restarted one frame in, while the button is off its size. Taking the size of that moment for
    // the resting one would leave it wrong for good.
    button.PlayBtnAnimation();
    Step();
    button.StopBtnAnimation();
    expectRest();

    PressAt({0, 0});
    Run(0.2);
    // The button stops reacting while the finger is down, and must still return to its size.
    button.SetInteractable(false);
    Release();
    expectRest();
}

TEST_F(HandlersTest, TabsFollowTheirRecordAndTheTapsOnThoseThatAreOpen)
{
    for (const bool tellsOfLocked : {false, true})
    {
        auto& view = Build<ListeningView>(
            Format(R"(<Tabs isChickEvent="{0}"><Tab name="A"/><Tab name="B"/><Tab name="C"/></Tabs>)",
                   tellsOfLocked ? "true" : "false"));
        Hold(view.Child("B"), 0);
        view.GuideClick("TglGroup,2");
        EXPECT_THAT(view.Take(), IsEmpty()) << "before the first record";

        // The record picks tab 2, which is locked, so C does not turn on. Four locks for three
        // tabs and a single dot are accepted too.
        view.RefreshView(Bind().Toggles("TglGroup", 2).Locks({false, false, true, true}).RedDots({true}));
        EXPECT_FALSE(view.Child("C/On").IsActive());
        EXPECT_TRUE(view.Child("C/Lock").IsActive());
        EXPECT_TRUE(view.Child("A/Dot").IsActive());

        Hold(view.Child("B"), 0);
        // Paths count tabs from 1, while handlers get indices from 0. There is no ninth tab, so
        // the 1 noted below comes from the tap on B.
        view.GuideClick("TglGroup,9");
        EXPECT_THAT(view.Take(), ElementsAre("1"));
        Hold(view.Child("C"), 0);
        // A tap on a locked tab is reported just when isChickEvent is true, and B stays on either
        // way.
        EXPECT_EQ(view.Take().size(), tellsOfLocked ? 1U : 0U);
        EXPECT_TRUE(view.Child("B/On").IsActive());
        // The next round builds a screen in the same place, so this one has to go first.
        Destroy(&view.Node());
    }
}

TEST_F(HandlersTest, TheTutorialPressesByPath)
{
    auto& view = Build<ListeningView>(R"(<Button name="GoBtn"/><Tabs><Tab/><Tab/></Tabs>)");
    view.RefreshView(Bind().Toggles("TglGroup", 0));
    // The group without a number and the unknown button log one error each, and neither keeps the
    // other paths from working.
    for (const char* path : {"GoBtn", "TglGroup,2", "TglGroup", "NoBtn"})
        view.GuideClick(path);
    EXPECT_THAT(view.Take(), ElementsAre("Clicked", "1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("names no item"), "guide get target is null ? NoBtn"));
}

TEST_F(HandlersTest, TheAuditReportsEachDisagreementOnceUnlessItIsMeant)
{
    UIAudit::Get().Enable({"ListeningView/MeantTxt"});
    auto& view = Build<ListeningView>(R"(<Button name="GoBtn"/><Button name="DeadBtn"/><CloseButton/>)");
    UIAudit::Get().CheckHandlers(view);
    // Binds both missing names twice: the one passed to Enable stays silent, the other is reported
    // once.
    for (int times = 0; times < 2; ++times)
        view.RefreshView(Bind().Text("MeantTxt", "").Text("TypoTxt", ""));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/OnViewTglGroupToggleEnabled is a handler"),
                                          HasSubstr("/DeadBtn is a button"), HasSubstr("/TypoTxt is bound")));
}

}
}
