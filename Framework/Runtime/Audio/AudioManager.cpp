/*
 * Creates the playing implementation at start-up, so no other call may come before it, and drops
 * the sound "etfx_grow" while the game says it is in the mine.
 */
#include "Framework/Runtime/Audio/AudioManager.h"

#include "Framework/Runtime/Audio/AudioManagerKesto.h"
#include "Framework/Runtime/GameQueries.h"

namespace Framework::Runtime
{

Task<> AudioManager::Startup()
{
    m_impl = New<AudioManagerKesto>();
    m_impl->Initialize();
    co_return;
}

void AudioManager::PlaySound(const std::string& assetName)
{
    // Digging raises the hero's power all the time.
    if (assetName != "etfx_grow" || !GameQueries::Current().IsInMine())
        m_impl->PlaySound(assetName);
}

}
