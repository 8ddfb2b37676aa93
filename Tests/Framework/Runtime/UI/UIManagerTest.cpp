/*
 * Drives the view manager with small views whose hooks write to a shared journal, and compares the
 * lines and the list of open views. Opening and closing are requests that the manager works off in
 * turn, so tests queue several, let frames pass until none is in progress, and then look. The
 * tests cover reuse of views, the order of callbacks, failing templates and hooks, nodes destroyed
 * while requests wait, layers, the backdrop and animations. A hook is made to fail by naming the
 * journal line it is about to write.
 */
#include "Framework/Runtime/UI/UIManager.h"

#include "Engine/Core/Clock.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Runtime/GameQueries.h"
#include "Framework/Runtime/ResourceManagement/AssetPreloadManager.h"
#include "Tests/Support/TouchTest.h"

namespace Tests
{
namespace
{

using namespace Framework::Runtime;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Note : UIData
{
    std::string Text;
};

struct Journal : Service<Journal>
{
    std::vector<std::string> Lines;
    // The view that writes exactly this line throws, after the line has been recorded.
    std::string FailingLine;

    static std::vector<std::string> Take() { return std::exchange(Get().Lines, {}); }
};

class JournalView : public UIView
{
    void Write(const std::string& what)
    {
        // The data is fetched for each line, not kept, so a line shows the note of the latest
        // opening: "Pop opened a", later "Pop pinged b". Without a note the line ends after the
        // verb.
        const auto note = DataAs<Note>();
        const std::string line = GetName() + " " + what + (note ? " " + note->Text : "");
        Journal::Get().Lines.push_back(line);
        if (line == Journal::Get().FailingLine)
            throw Error("the hook failed");
    }

    void OnViewInitialized() override { Write("initialized"); }
    void OnViewOpened() override { Write("opened"); }
    void OnPing() { Write("pinged"); }

    void OnViewOpenAnimationBegin() override
    {
        // Subscribes at each opening, not once at initialization. A ping after closing must write
        // nothing.
        SubscribeView("Ping", {this, &JournalView::OnPing});
        Write("opening");
    }

    void OnViewClosed() override
    {
        // The base class goes first, since Write may throw and would otherwise skip its part of
        // the closing.
        UIView::OnViewClosed();
        Write("closed");
    }
};

// clang-format off
class Pop : public JournalView {};
class Plain : public JournalView {};
class Slide : public JournalView {};
class NoGroup : public JournalView {};
class CombatChangeView : public JournalView {};
// clang-format on

DORVO_COMPONENT(Pop);
DORVO_COMPONENT(Plain);
DORVO_COMPONENT(Slide);
DORVO_COMPONENT(NoGroup);
DORVO_COMPONENT(CombatChangeView);

class UIManagerTest : public TouchTest
{
protected:
    UIManagerTest()
    {
        // Three of the templates are there to fail: NoGroup fades without a canvas group, Broken
        // names an unknown element, and NoView holds no view.
        UseAssets({
            {"Pop.xml", "template",
             R"(<Pop with="CanvasGroup" anchor="fill" layer="Tip" open="Popup" close="FadeOut"/>)"},
            {"Plain.xml", "template", R"(<Plain layer="Tip" mask="false"/>)"},
            {"Slide.xml", "template", R"(<Slide layer="Child" open="FromLeft" close="ToBottom"/>)"},
            {"NoGroup.xml", "template", R"(<NoGroup open="FadeIn"/>)"},
            {"CombatChangeView.xml", "template", R"(<CombatChangeView layer="Tip" mask="false"/>)"},
            {"Broken.xml", "template", "<Nonsense/>"},
            {"NoView.xml", "template", "<Node/>"},
            {"UIMask.xml", "template", R"(<Graphic with="UIButton" anchor="fill"/>)"},
        });
        Scene::Get().Create("UIRoot").SetSize(ScreenSize);
        // The assets, the root and the backdrop's template are ready before the manager starts.
        Await(Assets().Startup());
        Await(Preloaded().PreloadGameObjects({"UIMask"}));
        Await(Screens().Startup());
    }

    // Runs until the manager has worked off its requests, including those queued behind the
    // current one.
    void Settle()
    {
        RunUntil([] { return !Screens().HaveProcessingView(); });
    }

    template <class T>
    T& Open(AnyUIData data = {})
    {
        Screens().OpenView<T>(std::move(data));
        Settle();
        // The view must still be open once things settle, so this does not suit a view that fails
        // or closes itself while opening.
        return *Screens().GetOpenedView<T>();
    }

    static std::vector<std::string> OpenNames()
    {
        std::vector<std::string> names;
        for (const auto& view : Screens().OpenedViews())
            names.push_back(view->GetName());
        return names;
    }
};

TEST_F(UIManagerTest, AViewIsAwaitedFromItsRequestUntilItHasClosed)
{
    Screens().OpenView<Pop>();
    // No frame has passed since the request for Pop, so Plain is still waiting in line and counts
    // as awaited all the same.
    Screens().OpenView<Plain>();
    EXPECT_TRUE(Screens().IsOpenOrAwaited("Pop"));
    EXPECT_TRUE(Screens().IsOpenOrAwaited("Plain"));
    EXPECT_FALSE(Screens().IsOpenOrAwaited("Slide"));
    Settle();
    Screens().CloseView<Plain>();
    Settle();
    EXPECT_TRUE(Screens().IsOpenOrAwaited("Pop"));
    EXPECT_FALSE(Screens().IsOpenOrAwaited("Plain"));
}

TEST_F(UIManagerTest, MakesAViewOnceAndGivesItTheDataOfEachOpening)
{
    Pop& view = Open<Pop>(Note{.Text = "a"});
    // Pop is already open, so this adds no line to the journal. It replaces the data, which the
    // ping then shows as b.
    Open<Pop>(Note{.Text = "b"});
    Events().Broadcast("Ping");
    view.Close();
    // A repeated close has no effect: the journal holds one "closed" line.
    view.Close();
    Settle();
    Events().Broadcast("Ping");
    EXPECT_FALSE(view.Node().IsActive());

    // The closed view is used again, so "initialized" does not come a second time, and the lines
    // carry no note since none was given.
    EXPECT_EQ(&Open<Pop>(), &view);
    EXPECT_THAT(Journal::Take(), ElementsAre("Pop initialized a", "Pop opening a", "Pop opened a", "Pop pinged b",
                                             "Pop closed b", "Pop opening", "Pop opened"));
}

TEST_F(UIManagerTest, RunsRequestsInTurnAndStartsTheNextBeforeCallingBack)
{
    Open<Plain>();
    Journal::Take();
    // Plain has no animations, so its requests run through as soon as Pop has opened, and Pop's
    // callback comes after them.
    Screens().OpenView<Pop>({}, [] { Journal::Get().Lines.emplace_back("callback"); });
    Step(2);
    Screens().CloseView<Pop>(); // Dropped: it is still opening.
    Screens().CloseView<Plain>();
    // Queued while Plain was still open, so both closes are carried out and "Plain closed" appears
    // twice.
    Screens().CloseView<Plain>();
    Screens().OpenView<Plain>();
    Settle();
    EXPECT_THAT(Journal::Take(), ElementsAre("Pop initialized", "Pop opening", "Pop opened", "Plain closed",
                                             "Plain closed", "Plain opening", "Plain opened", "callback"));
    EXPECT_THAT(OpenNames(), ElementsAre("Pop", "Plain"));
}

TEST_F(UIManagerTest, TheQueueOutlivesEveryFailure)
{
    const struct
    {
        const char *View, *FailingLine, *Error;
    } cases[] = {
        {"Missing", "", "Missing cannot open"},
        {"Broken", "", "Nonsense"},
        {"NoView", "", "not a <View>"},
        {"NoGroup", "", "no canvas group"},
        {"Pop", "Pop initialized", "the hook failed"},
        {"Pop", "Pop opening", "the hook failed"},
        {"Pop", "Pop opened", "the hook failed"},
        {"Pop", "Pop closed", "the hook failed"},
    };
    for (const auto& [view, failingLine, error] : cases)
    {
        SCOPED_TRACE(Format("{0} {1}", view, failingLine));
        Journal::Get().FailingLine = failingLine;
        // Closes whatever did open, which is how the "Pop closed" case reaches its failing hook.
        Screens().OpenViewByName(view, {}, [](const Ref<UIView>& opened) { opened->Close(); });
        // Opening and closing another view proves that the queue still moves after the failure.
        Open<Plain>().Close();
        Settle();
        EXPECT_THAT(OpenNames(), IsEmpty());
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(error)));
    }
}

TEST_F(UIManagerTest, TheQueueOutlivesDestroyedViews)
{
    Plain& plain = Open<Plain>();
    Screens().OpenView<Pop>();
    Screens().CloseView(plain);
    Screens().OpenView<Slide>();
    Step(2);
    // Plain's close is still waiting behind Pop's opening when its node goes, and Pop is destroyed
    // in the middle of that opening. Slide must still get its turn, and only Plain's lost close
    // logs an error.
    Destroy(&plain.Node());
    Destroy(&Screens().GetOpenedView<Pop>()->Node());
    Settle();
    EXPECT_THAT(OpenNames(), ElementsAre("Slide"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Plain was destroyed")));
}

TEST_F(UIManagerTest, AViewClosedInsideItsOpeningStaysOffTheStack)
{
    CombatChangeView& below = Open<CombatChangeView>();
    Pop& pop = Open<Pop>();
    Screens().OpenView<Plain>({}, [](const Ref<Plain>& view) { view->Close(); });
    Settle();
    pop.Close();
    Settle();
    // Closing Pop must bring the view below back to the end of its parent's children. Plain closed
    // in its own callback and must not be taken for the next view in its place.
    EXPECT_EQ(below.Node().Parent()->Children().back(), &below.Node());
}

TEST_F(UIManagerTest, ClosingALayerSparesTheCombatPopUp)
{
    Open<Pop>();
    Open<CombatChangeView>();
    Open<Plain>();
    Open<Slide>();
    // Four views are open, three of them on the Tip layer. Pop and Plain close, CombatChangeView
    // stays although it is on that layer, and Slide is on another.
    Screens().CloseOtherView(UILayer::Tip);
    Settle();
    EXPECT_THAT(OpenNames(), ElementsAre("CombatChangeView", "Slide"));
}

TEST_F(UIManagerTest, TheBackdropClosesAPopUpAndPagesHaveNone)
{
    EXPECT_FALSE(Open<Slide>().Node().Find("UIMask"));
    Open<Pop>();
    // Pop's template has no graphic of its own, so the touch lands on the backdrop behind it.
    PressAt({0, 0});
    Release();
    Settle();
    EXPECT_THAT(OpenNames(), ElementsAre("Slide"));
}

TEST_F(UIManagerTest, AnimatesWhileTheGameStandsStillButClosesAtOnceInATutorial)
{
    Clock::Get().SetTimeScale(0);
    Slide& slide = Open<Slide>();
    slide.Close();
    Settle();
    // With game time stopped, the view still slides one screen height down.
    EXPECT_EQ(slide.Node().LocalPosition(), Vec2(0, -1280));
    Screens().OpenView<Slide>();
    // Read without a step in between: the view is at its starting place on the left as soon as it
    // is requested.
    EXPECT_EQ(slide.Node().LocalPosition(), Vec2(-720, 0));

    Pop& pop = Open<Pop>();
    Step(10);
    EXPECT_EQ(slide.Node().LocalPosition(), Vec2(0));
    EXPECT_EQ(pop.Node().Scale(), Vec2(1));

    struct Guiding : GameQueries
    {
        bool IsGuiding() const override { return true; }
    };
    GameQueries::Install(std::make_unique<Guiding>());
    pop.Close();
    // No frames pass after the close, so the view has to be gone at once, without its fade.
    EXPECT_THAT(OpenNames(), ElementsAre("Slide"));
}

}
}
