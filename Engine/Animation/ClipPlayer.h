#pragma once

#include "Engine/Animation/Animations.h"
#include "Engine/Animation/Clip.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine
{

/// Plays a clip on its object, on game time. A clip that ends holds its last frame.
class ClipPlayer : public Component, public Animated
{
public:
    /// Its own clip, from the start. Throws when it has none or a track finds no target.
    void Play();

    /// The clip of that name instead.
    void Play(std::string_view clip);

    bool HasClip() const { return m_clip != nullptr; }
    bool IsPlaying() const { return m_playing; }

    /// Puts everything back as it was before the clip.
    void Stop();

    /// Stands still on its own clip's first frame.
    void Rewind();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    /// A track's object, and how it was before the clip.
    struct Target
    {
        const Track* Values;
        Ref<SceneObject> Node;
        Vec2 Position, Scale;
        float Rotation;
        Color Tint;
    };

    void Start(const std::shared_ptr<Clip>& clip);
    void Advance(double seconds) override;

    /// Without a time, as it was before the clip.
    void Show(std::optional<double> time);

    std::shared_ptr<Clip> m_clip;
    bool m_autoplay = false;

    std::shared_ptr<Clip> m_current;
    std::vector<Target> m_targets;
    double m_time = 0;
    bool m_playing = false;
};

}
