#pragma once

#include "Engine/Audio/AudioDevice.h"

#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace Desktop
{

using namespace Engine;

/// Plays each source on a channel of the machine's sound device, at the clip's own pitch. A clip is decoded at its
/// first play and then kept.
class MixerDevice : public AudioDevice
{
public:
    /// Without a sound device the game stays silent, and says so once.
    static void InstallIfPresent();

    ~MixerDevice() override;

    void Play(const AudioSource& source) override;
    void ApplyVolume(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;

private:
    MixerDevice() = default;

    /// Null for a file that cannot be decoded, which is logged once.
    Mix_Chunk* SamplesOf(const AudioClip& clip);

    /// -1 for a source that has none.
    int ChannelOf(const AudioSource& source) const;
    int FreeChannel();

    std::vector<const AudioSource*> m_channels;
    std::unordered_map<std::string, Mix_Chunk*> m_samples;
};

}
