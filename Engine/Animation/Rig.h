#pragma once

#include "Engine/Animation/Track.h"

namespace Engine
{

class Sprite;

struct RigAnimation
{
    /// `Target` is a bone's index, or a slot's for alpha and colour.
    struct BoundTrack
    {
        size_t Target;
        Track Values;
    };

    struct Event
    {
        std::string Name;
        double Time;
    };

    std::string Name;
    double Duration = 0;
    std::vector<BoundTrack> Tracks;
    std::vector<Event> Events; ///< By time.
};

/// One sprite of a pose, centred on the origin of `Place`.
struct PosedSprite
{
    const Sprite* Picture;
    Affine Place;
    Color Tint;
    bool Additive;
};

/// A tree of bones that carry sprites, with named animations; see docs/assets.md.
class Rig : public Asset
{
public:
    static constexpr std::string_view Kind = "rig";

    explicit Rig(const AssetEntry& entry);

    /// In the file's order, a base's first.
    const std::vector<RigAnimation>& Animations() const { return m_animations; }

    /// Null when there is none.
    const RigAnimation* FindAnimation(std::string_view name) const;

    /// What can be seen at that moment, in drawing order. Without an animation, the set-up pose.
    std::vector<PosedSprite> Pose(const RigAnimation* animation, double time) const;

private:
    struct Part
    {
        std::optional<size_t> Parent; ///< A bone's index.
        Vec2 Position{0, 0};
        float Rotation = 0;
        Vec2 Scale{1, 1};
    };

    struct Slot : Part
    {
        std::shared_ptr<Sprite> Picture;
        Color Tint;
        bool Additive = false;
    };

    friend class RigReader;

    std::vector<Part> m_bones;
    std::vector<Slot> m_slots;
    std::vector<RigAnimation> m_animations;
};

}
