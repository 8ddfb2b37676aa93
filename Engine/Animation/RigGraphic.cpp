/*
 * Plays a rig's animation and draws its pose as quads. SetAnimation and ClearAnimation reset the
 * playing state; Animations calls Advance, which moves the time, marks the vertices dirty and
 * calls the listeners; BuildMesh then asks the rig for the pose at that time. Listeners may change
 * the state in the middle of Advance, which m_plays brings to light.
 */
#include "Engine/Animation/RigGraphic.h"

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"

namespace Engine
{

DORVO_COMPONENT(RigGraphic);

void RigGraphic::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("rig", m_rig)("animation", m_startingAnimation)("loop", StartingLoop)("timeScale", TimeScale);
}

void RigGraphic::OnCreated()
{
    Graphic::OnCreated();

    // What was played while it was hidden comes before the layout's choice.
    if (m_plays == 0 && m_rig && !m_startingAnimation.empty() && !SetAnimation(m_startingAnimation, StartingLoop))
        throw Error(Format("{0} has no animation \"{1}\"", m_rig->Name(), m_startingAnimation));
}

void RigGraphic::OnEnable()
{
    Graphic::OnEnable();
    Animations::Get().Add(*this, *this);
}

void RigGraphic::SetRig(std::shared_ptr<Rig> rig)
{
    // The current animation points into the old rig, so it must be let go before that rig is.
    ClearAnimation();
    m_rig = std::move(rig);
    // If the new rig lacks the starting animation, it stays in its set-up pose; unlike OnCreated,
    // this does not throw.
    SetAnimation(m_startingAnimation, StartingLoop);
}

const RigAnimation* RigGraphic::SetAnimation(std::string_view name, bool loop)
{
    const RigAnimation* animation = m_rig ? m_rig->FindAnimation(name) : nullptr;
    if (!animation)
        return nullptr;
    ClearAnimation();
    m_loop = loop;
    return m_animation = animation;
}

void RigGraphic::ClearAnimation()
{
    m_animation = nullptr;
    m_time = 0;
    m_nextEvent = 0;
    m_ended = false;
    // Marks a new play, so that an Advance under way sees that its animation was cleared or
    // replaced, even by the same one.
    ++m_plays;
    SetVerticesDirty();
}

void RigGraphic::ClearListeners()
{
    EventListeners.Clear();
    CompleteListeners.Clear();
}

void RigGraphic::Advance(double seconds)
{
    // Stands still at a scale of 0 or below: animations do not run backwards.
    if (!m_animation || m_ended || !(seconds * TimeScale > 0))
        return;
    m_time += seconds * TimeScale;
    SetVerticesDirty();

    const RigAnimation& animation = *m_animation;
    const auto goesOn = [this, play = m_plays] { return m_plays == play && IsRunning() && !m_ended; };
    while (goesOn())
    {
        if (m_nextEvent < animation.Events.size() && animation.Events[m_nextEvent].Time <= m_time + Rounding)
        {
            // The index moves on before the listeners run; afterwards it may already belong to
            // another animation.
            EventListeners.Call(animation.Events[m_nextEvent++].Name);
            continue;
        }
        if (m_time + Rounding < animation.Duration)
            return;
        m_ended = !m_loop;
        // A loop carries the surplus over: with a duration of 1 and a time of 2.5, the passes
        // leave 1.5 and then 0.5, with two completions and each lap's events in between.
        m_time = m_loop ? m_time - animation.Duration : animation.Duration;
        m_nextEvent = 0;
        CompleteListeners.Call(animation);
    }
}

void RigGraphic::BuildMesh(Mesh& mesh)
{
    if (!m_rig)
        return;
    for (const PosedSprite& sprite : m_rig->Pose(m_animation, m_time))
    {
        // Centres the quad on the origin: a 40 by 20 picture reaches from (-20, -10) to (20, 10).
        const Vec2 half = sprite.Picture->Size() * 0.5F;
        mesh.AddQuad({-half, half}, Mesh::WholePicture, (sprite.Tint * GetColor()).ToBytes(), sprite.Place);
        // Each sprite ends its own run, as picture and blend may differ from one to the next.
        mesh.EndRun(sprite.Picture, sprite.Additive ? Blend::Add : Blend::Normal);
    }
}

}
