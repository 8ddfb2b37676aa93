/*
 * Brings the cells of a list in one after another. Prepare hides a new cell, Play schedules Start
 * for the next frame, and Start gives each active child a delay and hands it to Enter, which makes
 * the tweens. Stop cancels the timer and completes running tweens; on reset it also restores the
 * cells in m_prepared, which remembers the hidden ones until then.
 */
#include "Framework/Runtime/UI/Lists/EnterAnimation.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Graphics/CanvasGroup.h"
#include "Engine/UI/Layout/LayoutSystem.h"
#include "Framework/Runtime/TimeManager.h"
#include "Framework/Runtime/Utility/TweenUtils.h"

#include <array>

namespace Framework::Runtime::inline UI
{
namespace
{

constexpr double SlideSeconds = 0.2;
constexpr double AppearSeconds = 0.5;
constexpr float SidewaysDistance = 500;

}

// The parameter serves only to pick the overload by its type; its value is not read.
std::span<const char* const> NamesOf(AnimationType /*type*/)
{
    static constexpr std::array Names{"Default", "LeftToRight"};
    return Names;
}

void EnterAnimation::Describe(Fields& fields)
{
    fields("verticalDelay", m_verticalDelay)("horizontalDelay", m_horizontalDelay)("tweenType", m_tweenType);
    fields("tweenOffsetX", m_tweenPosStartOffsetX)("tweenOffsetY", m_tweenPosStartOffsetY);
    fields("tweenScaleStart", m_tweenScaleStart)("tweenScaleEase", m_tweenScaleType);
    fields("tweenFade", m_tweenFadeEnable)("tweenScale", m_tweenScaleEnable);
}

void EnterAnimation::Prepare(SceneObject& cell)
{
    if (m_tweenFadeEnable)
        cell.GetOrAddComponent<CanvasGroup>().Alpha = 0;
    // Enter does not scale in LeftToRight, so a cell shrunk here would stay small.
    if (m_tweenScaleEnable && m_tweenType != AnimationType::LeftToRight)
        cell.SetScale(m_tweenScaleStart);
    // A cell can be prepared again after reuse; erasing it first keeps it to one entry.
    std::erase(m_prepared, Ref(cell));
    m_prepared.emplace_back(cell);
}

void EnterAnimation::Play(Component& owner, SceneObject& parent, int cellsPerLine)
{
    // No reset here, since the cells just prepared have to stay hidden until Start.
    Stop(false);
    m_parent = parent;

    // The address keeps two controls of one name apart.
    m_timerName = Format("{0}_{1}#{2}", m_taskKey, owner.Node().Name, reinterpret_cast<uintptr_t>(this));
    Timers().AddFrameDelayedAction(1, {&owner, [this, cellsPerLine] { Start(cellsPerLine); }}, m_timerName);
}

void EnterAnimation::Stop(bool reset)
{
    if (!m_timerName.empty() && !TimeManager::Destoryed())
        Timers().StopTimer(std::exchange(m_timerName, {}));
    // The list is emptied before the first Complete, so whatever that call sets off finds none of
    // these tweens in it.
    for (const Tween& tween : std::exchange(m_tweeners, {}))
        tween.Complete();
    if (!reset)
        return;
    for (const auto& cell : std::exchange(m_prepared, {}))
    {
        if (!cell)
            continue;
        cell->SetScale(1);
        if (const auto group = cell->GetComponent<CanvasGroup>())
            group->Alpha = 1;
    }
}

bool EnterAnimation::IsComplete()
{
    std::erase_if(m_tweeners, [](const Tween& tween) { return !tween.IsActive(); });
    return m_tweeners.empty();
}

void EnterAnimation::Start(int cellsPerLine)
{
    // A hidden parent gets no entrance; the reset shows the prepared cells instead of leaving them
    // transparent.
    if (!m_parent->IsActiveInHierarchy())
        return Stop(true);
    // Enter takes each cell's present position as its goal, so the layout has to be settled first.
    RebuildLayout(*m_parent);
    int index = 0;
    for (SceneObject* cell : m_parent->Children())
    {
        if (!cell->IsActive())
            continue;
        const int line = index / cellsPerLine;
        Enter(*cell, m_verticalDelay * line + (cellsPerLine == 1 ? 0 : m_horizontalDelay * index));
        ++index;
    }
}

void EnterAnimation::Enter(SceneObject& cell, double delay)
{
    const auto keep = [&](const Tween& tween) {
        m_tweeners.push_back(tween.SetDelay(delay).SetTimeBase(TimeBase::Real));
    };
    const bool sideways = m_tweenType == AnimationType::LeftToRight;
    if (cell.FindComponent<CanvasGroup>() && (m_tweenFadeEnable || sideways))
        keep(TweenUtils::ObjectFadeTo(cell, 1, AppearSeconds));
    if (m_tweenScaleEnable && !sideways)
        keep(TweenUtils::ScaleFromToValue(cell, m_tweenScaleStart, 1, AppearSeconds).SetEase(m_tweenScaleType));

    // The layout may have found the cell another place meanwhile.
    const Vec2 place = cell.AnchoredPosition();
    const Vec2 offset = sideways ? Vec2(SidewaysDistance, 0) : Vec2(m_tweenPosStartOffsetX, m_tweenPosStartOffsetY);
    // By default a cell starts 100 below its place, in LeftToRight 500 to the left of it.
    cell.SetAnchoredPosition(place - offset);
    keep(TweenUtils::MoveToByAnchored(cell, place.x, place.y, SlideSeconds));
    // The last tween is the slide kept just above, so this has to follow it. The callback copies
    // the parent reference because a later Play may replace the member.
    if (&cell == m_parent->Children().back())
        m_tweeners.back().OnComplete({m_parent.Get(), [parent = m_parent] { RequestLayout(*parent); }});
}

}
