#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace Engine
{

/// Plays one clip at a time.
class AudioSource : public Component
{
public:
    /// These count from the next Play on.
    std::shared_ptr<AudioClip> Clip;
    bool Loop = false;
    float Pitch = 1;

    float Volume() const { return m_volume; }
    void SetVolume(float volume);

    void Play();
    void Stop();

private:
    void OnDisable() override { Stop(); }

    float m_volume = 1;
};

/// Marks where the player's ears are. Sound is not placed in space, so it has nothing to do.
class AudioListener : public Component
{};

}
