#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Framework/Runtime/Namespaces.h"

#include <span>

namespace Framework::Runtime::inline UI
{

enum class AnimationType
{
    Default,
    LeftToRight
};

std::span<const char* const> NamesOf(AnimationType type);

/// The entrance of a grid's or a list's cells: one after another they slide, fade and grow into place, on real time.
/// However it ends, every cell is left visible and where the layout wants it.
class EnterAnimation
{
public:
    /// The cells are the visible children of `parent`.
    explicit EnterAnimation(std::string_view taskKey) : m_taskKey(taskKey) {}

    void Describe(Fields& fields);

    /// Hides a new cell until its turn.
    void Prepare(SceneObject& cell);

    /// Starts in the next frame, when the layout has placed the cells. A second call replaces the first.
    void Play(Component& owner, SceneObject& parent, int cellsPerLine);

    /// Jumps to the end. With `reset`, also shows the cells that were prepared but have not started.
    void Stop(bool reset);
    bool IsComplete();

private:
    void Start(int cellsPerLine);
    void Enter(SceneObject& cell, double delay);

    std::string_view m_taskKey;
    std::string m_timerName;
    float m_verticalDelay = 0.05F;
    float m_horizontalDelay = 0.02F;
    AnimationType m_tweenType = AnimationType::Default;
    float m_tweenPosStartOffsetX = 0;
    float m_tweenPosStartOffsetY = 100;
    float m_tweenScaleStart = 0.2F;
    Ease m_tweenScaleType = Ease::OutBack;
    bool m_tweenFadeEnable = true;
    bool m_tweenScaleEnable = true;

    Ref<SceneObject> m_parent;
    std::vector<Tween> m_tweeners;
    std::vector<Ref<SceneObject>> m_prepared;
};

}
