#pragma once

#include "Framework/Runtime/GameModule.h"

namespace Framework::Runtime
{

class IAudioManagerImpl : public Object
{
public:
    virtual void Initialize() = 0;
    virtual void PlayMusic(const std::string& assetName) = 0;
    virtual void PlaySound(const std::string& assetName) = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float GetVolume() const = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual float GetSoundVolume() const = 0;
};

/// One looping music track and any number of sounds, by asset name. The volumes run from 0 to 1 and outlast the run.
class AudioManager : public SingletonGameModule<AudioManager>
{
public:
    Task<> Startup() override;
    Task<> Shutdown() override { co_return; }

    void PlayMusic(const std::string& assetName) { m_impl->PlayMusic(assetName); }
    void PlaySound(const std::string& assetName);

    /// The music's.
    void SetVolume(float volume) { m_impl->SetVolume(volume); }
    float GetVolume() const { return m_impl->GetVolume(); }

    void SetSoundVolume(float volume) { m_impl->SetSoundVolume(volume); }
    float GetSoundVolume() const { return m_impl->GetSoundVolume(); }

private:
    Ref<IAudioManagerImpl> m_impl;
};

inline AudioManager& Audio()
{
    return *AudioManager::Instance();
}

}
