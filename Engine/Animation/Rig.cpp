/*
 * Holds a rig's bones, slots and animations, filled once by RigReader, and works out poses from
 * them. Pose copies the set-up values, lays the animation's tracks over the copies, turns them
 * into transforms from parent to child, and returns the sprites that can be seen. It changes
 * nothing in the rig, so several graphics can share one.
 */
#include "Engine/Animation/Rig.h"

#include "Engine/Animation/RigReader.h"

#include <algorithm>

namespace Engine
{

Rig::Rig(const AssetEntry& entry) : Asset(entry.Name)
{
    RigReader(entry).Fill(*this);
}

const RigAnimation* Rig::FindAnimation(std::string_view name) const
{
    const auto found = std::ranges::find(m_animations, name, &RigAnimation::Name);
    return found == m_animations.end() ? nullptr : &*found;
}

std::vector<PosedSprite> Rig::Pose(const RigAnimation* animation, double time) const
{
    std::vector<Part> bones = m_bones;
    std::vector<PosedSprite> sprites;
    sprites.reserve(m_slots.size());
    for (const Slot& slot : m_slots)
        sprites.push_back({slot.Picture.get(), {}, slot.Tint, slot.Additive});

    // Without an animation the span is empty and the set-up pose remains. The key decides whether
    // the target is an index into the bones or the slots.
    for (const auto& [target, track] : animation ? std::span(animation->Tracks) : std::span<RigAnimation::BoundTrack>())
    {
        switch (track.Key())
        {
        case TrackKey::Position: bones[target].Position += track.VectorAt(time); break;
        case TrackKey::Rotation: bones[target].Rotation += track.NumberAt(time); break;
        case TrackKey::Scale: bones[target].Scale *= track.VectorAt(time); break;
        case TrackKey::Alpha: sprites[target].Tint.A = track.NumberAt(time); break;
        // Keeps the alpha, so the order of a slot's colour and alpha tracks does not matter.
        case TrackKey::Color: sprites[target].Tint = track.ColorAt(time).WithAlpha(sprites[target].Tint.A); break;
        }
    }

    std::vector<Affine> places;
    places.reserve(bones.size());
    const auto placeOf = [&places](const Part& part) {
        const Affine local = Affine::From(part.Position, part.Rotation, part.Scale);
        // Reads the parent's finished place, so parents must stand before their children;
        // RigReader::Fill refuses other orders. With no rotation or scaling, a bone at 5 under a
        // parent at 10 ends up at 15.
        return part.Parent ? places[*part.Parent] * local : local;
    };
    for (const Part& bone : bones)
        places.push_back(placeOf(bone));
    for (size_t i = 0; i < sprites.size(); ++i)
        sprites[i].Place = placeOf(m_slots[i]);

    // Only now, since until here a sprite's index must equal its slot's.
    std::erase_if(sprites, [](const PosedSprite& sprite) { return !sprite.Picture || sprite.Tint.A <= 0; });
    return sprites;
}

}
