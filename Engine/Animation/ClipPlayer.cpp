/*
 * Plays a clip by writing its tracks' values onto scene objects. Start records how each target
 * looks, and Show then combines that record with the values at a given time, or writes the record
 * back when there is no time. Animations calls Advance, which moves the time on and shows the
 * result. Since Show always starts from the record and not from the last frame, nothing drifts.
 */
#include "Engine/Animation/ClipPlayer.h"

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Graphics/CanvasGroup.h"
#include "Engine/UI/Graphics/Graphic.h"

#include <cmath>

namespace Engine
{
namespace
{

/// The graphic's colour, with the canvas group's alpha where there is one.
Color TintOf(const SceneObject& node)
{
    // Must read alpha from the same place SetAlpha writes it, the group first, or Stop would
    // restore the wrong one.
    const auto* graphic = node.FindComponent<Graphic>();
    const auto* group = node.FindComponent<CanvasGroup>();
    const Color tint = graphic ? graphic->GetColor() : Color();
    return group ? tint.WithAlpha(group->Alpha) : tint;
}

void SetAlpha(const SceneObject& node, float alpha)
{
    if (auto* group = node.FindComponent<CanvasGroup>())
        group->Alpha = alpha;
    else
        node.GetComponent<Graphic>()->SetAlpha(alpha);
}

void SetHue(Graphic& graphic, Color color)
{
    // Keeps the present alpha, so a colour track and an alpha track can run on one object.
    graphic.SetColor(color.WithAlpha(graphic.GetColor().A));
}

}

DORVO_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Fields& fields)
{
    fields("clip", m_clip)("autoplay", m_autoplay);
}

void ClipPlayer::OnEnable()
{
    Animations::Get().Add(*this, *this);
    if (m_autoplay)
        Play();
}

void ClipPlayer::Play()
{
    if (!m_clip)
        throw Error(Format("{0} has no clip", Node().Path()));
    Start(m_clip);
}

void ClipPlayer::Play(std::string_view clip)
{
    Start(AssetSystem::Get().Load<Clip>(clip));
}

void ClipPlayer::Start(const std::shared_ptr<Clip>& clip)
{
    // Comes before the new record is taken, or the middle of the previous clip would count as the
    // original state. It also clears the targets while the old clip, whose tracks they point to,
    // is still held.
    Stop();
    m_current = clip;
    for (const auto& [target, track] : clip->Tracks())
    {
        SceneObject& node = ResolveReference(target, Node());
        // Nothing is shown until every target is recorded, so several tracks on one object all
        // keep the same untouched state.
        m_targets.push_back({&track, node, node.AnchoredPosition(), node.Scale(), node.Rotation(), TintOf(node)});
    }
    m_time = 0;
    Show(m_time);
    m_playing = true;
}

void ClipPlayer::Stop()
{
    m_playing = false;
    // Also restores after a clip that has ended, as its targets stay listed. With none listed it
    // does nothing.
    Show(std::nullopt);
    m_targets.clear();
}

void ClipPlayer::Rewind()
{
    Play();
    // Play has already shown the first frame; with the flag cleared, Advance leaves it there.
    m_playing = false;
}

void ClipPlayer::Advance(double seconds)
{
    if (!m_playing)
        return;
    m_time += seconds;
    // Keeps the remainder: in a clip of 2 seconds, 1.9 plus 0.3 goes on at 0.2. The duration is
    // above 0, as ReadDuration demands.
    if (m_current->Loops())
        m_time = std::fmod(m_time, m_current->Duration());
    else if (m_time + Rounding >= m_current->Duration())
    {
        m_time = m_current->Duration();
        m_playing = false;
    }
    Show(m_time);
}

void ClipPlayer::Show(std::optional<double> time)
{
    for (const auto& [track, node, position, scale, rotation, tint] : m_targets)
    {
        // The object may have been destroyed since the clip started.
        if (!node)
            continue;
        switch (track->Key())
        {
        // Position and rotation are offsets and scale is a factor on the recorded state, while
        // alpha and colour replace it. A recorded x of 10 with a track value of 5 shows at 15.
        case TrackKey::Position: node->SetAnchoredPosition(time ? position + track->VectorAt(*time) : position); break;
        case TrackKey::Rotation: node->SetRotation(time ? rotation + track->NumberAt(*time) : rotation); break;
        case TrackKey::Scale: node->SetScale(time ? scale * track->VectorAt(*time) : scale); break;
        case TrackKey::Alpha: SetAlpha(*node, time ? track->NumberAt(*time) : tint.A); break;
        case TrackKey::Color: SetHue(*node->GetComponent<Graphic>(), time ? track->ColorAt(*time) : tint); break;
        }
    }
}

}
