/*
 * Looks controls up by path, brings them into sight and touches them, answering false where a
 * touch cannot be made. Tap and TapEntry drag the list in steps with Scroll and end in Touch,
 * which lets the views settle before it answers true. OpenTab and OpenHeroPage first run
 * ClearTheWay, which polls until neither the tutorial nor a pop-up is left. The one session
 * carries every touch and wait.
 */
#include "Tests/Driver/Autoplay/Hands.h"

#include "Framework/Runtime/GameQueries.h"
#include "Framework/Runtime/UI/Lists/UIScrollRect.h"
#include "Tests/Driver/Finger.h"
#include "Tests/Driver/Paths.h"
#include "Tests/Driver/Popups.h"

#include <array>

namespace Driver
{
namespace
{

// Bounds both scrolling loops, so that a control that never comes into sight cannot hold the
// player for good.
constexpr int MostDrags = 40;

// Turns the error for a path that is not visible into null, so that callers can try several paths
// in a row.
Ref<SceneObject> Look(std::string_view path)
{
    try
    {
        return FindVisible(path);
    }
    catch (const Error&)
    {
        return nullptr;
    }
}

/// Whether the control lies beyond the scroller's middle, in the direction in which its entries run.
bool IsAhead(const SceneObject& control, const SceneObject& scroller)
{
    // Later entries of a vertical list lie lower, at smaller y: a control 300 below the middle
    // gives -300 and is ahead.
    const Vec2 offset = control.ScreenRect().Center() - scroller.ScreenRect().Center();
    return scroller.FindComponent<UIHorizontalScrollRect>() ? offset.x > 0 : offset.y < 0;
}

bool IsOutOfSight(const SceneObject& control, const SceneObject& scroller)
{
    // Only the centre counts, so a control with a cut-off edge is still in sight.
    return !scroller.ScreenRect().Contains(control.ScreenRect().Center());
}

}

bool Hands::Sees(std::string_view path)
{
    return static_cast<bool>(Look(path));
}

bool Hands::Tap(std::string_view path)
{
    const Ref<SceneObject> target = Look(path);
    const Ref<SceneObject> scroller = target ? FindHandler<IScrollHandler>(*target) : nullptr;
    // The rectangles are read anew on each pass, since the drag has moved the control. When the
    // drags run out, the touch is tried all the same.
    for (int drags = 0; scroller && target && IsOutOfSight(*target, *scroller) && drags < MostDrags; ++drags)
    {
        if (!Scroll(*scroller, IsAhead(*target, *scroller)))
            return false;
    }
    return Touch(target);
}

bool Hands::TapEntry(std::string_view list, int index, std::string_view name, double holdSeconds)
{
    const Ref<SceneObject> scroller = Look(list);
    if (!scroller)
        return false;
    const Ref<UIScrollRect> entries = scroller->GetComponent<UIScrollRect>();
    for (int drags = 0; drags < MostDrags; ++drags)
    {
        bool forward = false;
        if (const Ref<SceneObject> cell = entries->CellOf(index))
        {
            const Ref<SceneObject> control = cell->FindDescendant(name);
            // A cell without the named control ends the search too: Touch answers false for null.
            if (!control || !IsOutOfSight(*control, *scroller))
                return Touch(control, holdSeconds);
            forward = IsAhead(*control, *scroller);
        }
        // With no cell for the index yet, the built cells tell the way. For index 12, built cells
        // 3 to 9 include an earlier one, so it goes forward; with 20 to 26 there is none, so it
        // goes back. When the cell is built, the loop is skipped and the direction found above
        // stands.
        for (int earlier = 0; earlier < index && !forward && !entries->CellOf(index); ++earlier)
            forward = static_cast<bool>(entries->CellOf(earlier));
        if (!Scroll(*scroller, forward))
            break;
    }
    return false;
}

bool Hands::OpenTab(Game::MainTab tab)
{
    ClearTheWay();
    const std::string path = Format("MainBottomView/TglGroup[{0}]", static_cast<int>(tab) - 1);
    return Sees(path + "/On") || (!Sees(path + "/Lock") && Tap(path));
}

bool Hands::OpenHeroPage(int page)
{
    const std::string path = Format("RoleView/TglGroup[{0}]", page - 1);
    return OpenTab(Game::MainTab::Hero) && (Sees(path + "/On") || (!Sees(path + "/Lock") && Tap(path)));
}

void Hands::ClearTheWay()
{
    // Each poll makes at most one touch and then answers false, so the next one looks at the
    // screen afresh.
    const auto isClear = [this] {
        if (Screens().HaveProcessingView())
            return false;
        if (!GameQueries::Current().IsGuiding())
            return !ClosePopup();
        Touch(Look("GuideView/CircleBtn")) || Touch(Look("GuideView/FullBtn"));
        return false;
    };
    m_session.WaitUntil(isClear, "the tutorial to end and the pop-ups to close");
}

// Answers whether there was one.
bool Hands::ClosePopup()
{
    // The ways out, the one that commits to least first.
    constexpr std::array Exits{"CloseBtn", "CancelBtn", "Comfirm1Btn", "Comfirm2Btn", "SureBtn", "UIMask"};

    // The login gifts have no button on the main screen, so they are taken when they come up.
    if (Touch(Look("SevenLoginView/GetBtn")))
        return true;

    const std::vector<Ref<UIView>> popups = OpenPopups();
    for (const Ref<UIView>& popup : popups)
    {
        for (const char* exit : Exits)
        {
            if (Touch(Look(popup->GetName() + "/" + exit)))
                return true;
        }
    }
    // A pop-up whose exits cannot be touched yet still counts as there, which keeps ClearTheWay
    // waiting.
    return !popups.empty();
}

bool Hands::Touch(const Ref<SceneObject>& target, double holdSeconds)
{
    if (!target || !target->IsActiveInHierarchy() || !FindTouchPoint(*target))
        return false;
    holdSeconds > 0 ? Hold(m_session, *target, holdSeconds) : Driver::Tap(m_session, *target);
    Settle();
    return true;
}

bool Hands::Scroll(SceneObject& scroller, bool forward)
{
    if (!FindTouchPoint(scroller))
        return false;
    // A list 1000 high is dragged 450 up to go forward and 450 down to go back; a horizontal one
    // is dragged left to go forward.
    const Vec2 size = scroller.ScreenRect().Size() * (forward ? 0.45F : -0.45F);
    Drag(m_session, scroller, scroller.FindComponent<UIHorizontalScrollRect>() ? Vec2(-size.x, 0) : Vec2(0, size.y));
    // Says that the drag was made, not that the list moved.
    return true;
}

void Hands::Settle()
{
    m_session.WaitUntil([] { return !Screens().HaveProcessingView(); }, "the views to come to rest");
    m_session.Wait(0.2);
}

}
