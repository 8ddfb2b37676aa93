#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Service.h"

namespace Engine
{

class AudioSource;

/// Where sound goes. This one plays nothing; the launcher installs one that does. Each source is one voice.
class AudioDevice
{
public:
    virtual ~AudioDevice() = default;

    static AudioDevice& Current() { return *Installed::Get().Device; }
    static void Install(std::unique_ptr<AudioDevice> device) { Installed::Get().Device = std::move(device); }

    /// Starts the source's clip, in place of whatever that source was playing.
    virtual void Play(const AudioSource& /*source*/) {}
    virtual void ApplyVolume(const AudioSource& /*source*/) {}
    virtual void Stop(const AudioSource& /*source*/) {}

private:
    struct Installed : Service<Installed>
    {
        std::unique_ptr<AudioDevice> Device = std::make_unique<AudioDevice>();
    };
};

}
