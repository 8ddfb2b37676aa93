/*
 * Keeps the volume within 0 to 1 and leaves the playing to the current device.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioDevice.h"

#include <algorithm>

namespace Engine
{

void AudioSource::SetVolume(float volume)
{
    m_volume = std::clamp(volume, 0.F, 1.F);
    AudioDevice::Current().ApplyVolume(*this);
}

void AudioSource::Play()
{
    // Without a clip, whatever already plays goes on.
    if (Clip)
        AudioDevice::Current().Play(*this);
}

void AudioSource::Stop()
{
    AudioDevice::Current().Stop(*this);
}

}
