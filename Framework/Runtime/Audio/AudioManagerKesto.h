/*
 * Holds the state behind music and sounds: a source waits in the pool or stands in one of the two
 * playing lists, which the volume setters walk through.
 */
#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Tween/Tween.h"
#include "Framework/Runtime/Audio/AudioManager.h"

namespace Framework::Runtime
{

/// Plays through a pool of sources on the scene object "[AudioManager]". Its fades run on real time.
class AudioManagerKesto : public IAudioManagerImpl
{
public:
    void Initialize() override;
    void PlayMusic(const std::string& assetName) override;
    void PlaySound(const std::string& assetName) override;
    void SetVolume(float volume) override;
    float GetVolume() const override { return m_volume; }
    void SetSoundVolume(float volume) override;
    float GetSoundVolume() const override { return m_soundVolume; }

private:
    using Sources = std::vector<Ref<AudioSource>>;

    AudioSource& GetOrCreateAudioSource(bool isMusic);
    void RemoveAudioSource(AudioSource& source, bool isMusic);
    void StartMusic(std::shared_ptr<AudioClip> clip, int previousTaskId);
    void StartSound(std::shared_ptr<AudioClip> clip, int taskId);

    Ref<SceneObject> m_gameObject;
    Ref<AudioListener> m_audioListener;
    Sources m_audioSourcePool;
    Sources m_playingAudioSources;
    Sources m_playingSoundAudios;
    float m_volume = 1;
    float m_soundVolume = 1;
    // Null until the first track has loaded; from then on every track plays on this same source.
    Ref<AudioSource> m_musicAudioSource;
    // The rise toward m_volume, kept so that a new volume or a new track can stop it.
    Tween m_fadeUp;
    // The latest music load, or -1 before the first.
    int m_musicLoadingTaskId = -1;
};

}
