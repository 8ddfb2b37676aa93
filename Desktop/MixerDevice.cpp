/*
 * Plays audio sources through SDL_mixer. The index in m_channels is a mixer channel and the entry
 * is the source last started on it; m_samples keeps decoded clips by path. Play ends the source's
 * earlier sound, fetches the samples and records the source on a channel before setting the
 * volume, because ApplyVolume and Stop find that channel by the source's address.
 */
#include "Desktop/MixerDevice.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>

namespace Desktop
{

void MixerDevice::InstallIfPresent()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0)
        Install(std::unique_ptr<AudioDevice>(new MixerDevice()));
    else
        Log::Info(Format("Playing without sound: {0}", SDL_GetError()));
}

MixerDevice::~MixerDevice()
{
    // Chunks are freed while the mixer is still open; the mixer and the audio subsystem then close
    // in the reverse of their opening.
    for (const auto& [path, samples] : m_samples)
        Mix_FreeChunk(samples);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerDevice::Play(const AudioSource& source)
{
    Stop(source);
    Mix_Chunk* samples = SamplesOf(*source.Clip);
    if (!samples)
        return;
    const int channel = FreeChannel();
    m_channels.at(channel) = &source;
    ApplyVolume(source);
    Mix_PlayChannel(channel, samples, source.Loop ? -1 : 0);
}

void MixerDevice::ApplyVolume(const AudioSource& source)
{
    // A source without a channel is passed over: Play reads its volume when it next starts.
    if (const int channel = ChannelOf(source); channel >= 0)
        Mix_Volume(channel, ToInt(source.Volume() * MIX_MAX_VOLUME + 0.5));
}

void MixerDevice::Stop(const AudioSource& source)
{
    if (const int channel = ChannelOf(source); channel >= 0)
    {
        Mix_HaltChannel(channel);
        m_channels.at(channel) = nullptr;
    }
}

Mix_Chunk* MixerDevice::SamplesOf(const AudioClip& clip)
{
    // A new path starts with null, and a failed load leaves it there, so later plays neither retry
    // nor log again.
    const auto [entry, isNew] = m_samples.try_emplace(clip.Path());
    if (isNew)
    {
        entry->second = Mix_LoadWAV(clip.Path().c_str());
        if (!entry->second)
            Log::Error(Format("cannot play {0}: {1}", clip.Path(), SDL_GetError()));
    }
    return entry->second;
}

int MixerDevice::ChannelOf(const AudioSource& source) const
{
    const auto found = std::ranges::find(m_channels, &source);
    return found == m_channels.end() ? -1 : static_cast<int>(found - m_channels.begin());
}

// Reuses the lowest silent channel. With channels 0 to 2 all busy, it adds a fourth entry, has the
// mixer allocate 4 and returns 3.
int MixerDevice::FreeChannel()
{
    const auto count = static_cast<int>(m_channels.size());
    for (int channel = 0; channel < count; ++channel)
    {
        if (!Mix_Playing(channel))
            return channel;
    }
    m_channels.push_back(nullptr);
    Mix_AllocateChannels(count + 1);
    return count;
}

}
