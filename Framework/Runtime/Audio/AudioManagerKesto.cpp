/*
 * Loads clips by name and plays them through pooled sources on one persistent scene object. A
 * request first loads its clip; the callback then starts it on a source and passes on a load's
 * task id, so that clips which are done with can be unloaded. Music holds on to one source and
 * fades from track to track, while a sound borrows a source and gives it back when its clip has
 * run out. Both volumes are read from the preferences at the start and written back at each
 * change.
 */
#include "Framework/Runtime/Audio/AudioManagerKesto.h"

#include "Engine/Host/Preferences.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/SceneTweens.h"
#include "Framework/Runtime/ResourceManagement/AssetManager.h"

namespace Framework::Runtime
{
namespace
{

constexpr std::string_view MusicVolumeKey = "FR_AUDIO_VOLUME";
constexpr std::string_view SoundVolumeKey = "FR_AUDIO_VOICE_VOLUME";
constexpr double MusicFadeSeconds = 0.25;
constexpr double SoundFadeSeconds = 0.01;

Tween Fade(AudioSource& source, float volume, double seconds)
{
    return TweenProperty(source, &AudioSource::Volume, &AudioSource::SetVolume, volume, seconds)
        .SetTimeBase(TimeBase::Real);
}

void Start(AudioSource& source, std::shared_ptr<AudioClip> clip, float volume, bool loop)
{
    source.Clip = std::move(clip);
    source.Loop = loop;
    source.SetVolume(volume);
    source.Play();
}

}

void AudioManagerKesto::Initialize()
{
    m_gameObject = Scene::Get().Create("[AudioManager]");
    m_gameObject->Persistent = true;
    m_volume = Preferences::Get().GetFloat(MusicVolumeKey, 1);
    m_soundVolume = Preferences::Get().GetFloat(SoundVolumeKey, 1);

    if (const auto camera = Scene::Get().Find("MainCamera"); camera && !m_audioListener)
        m_audioListener = camera->GetComponent<AudioListener>();
    if (!m_audioListener)
        m_audioListener = m_gameObject->AddComponent<AudioListener>();
}

void AudioManagerKesto::PlayMusic(const std::string& assetName)
{
    // The id of the load before this one is captured here, before the member takes the new id.
    // StartMusic unloads it once the new clip has replaced the old one; for the first track it is
    // -1.
    const auto onLoaded = [this, previous = m_musicLoadingTaskId](const std::string&, std::shared_ptr<AudioClip> clip) {
        if (!m_musicAudioSource)
        {
            m_musicAudioSource = GetOrCreateAudioSource(true);
            StartMusic(std::move(clip), previous);
            return;
        }
        // A rise that is still running would pull the same volume up while the next line fades it
        // out.
        m_fadeUp.Kill();
        // With a music volume of 0.8, the old track falls to 0 in 0.25 s, then the new one starts
        // and rises to 0.8 in another 0.25 s. The first track only rises.
        Fade(*m_musicAudioSource, 0, MusicFadeSeconds).OnComplete({this, [=, this] { StartMusic(clip, previous); }});
    };
    m_musicLoadingTaskId = Assets().LoadAsset<AudioClip>(assetName, {this, onLoaded});
}

void AudioManagerKesto::PlaySound(const std::string& assetName)
{
    // The id is known only when LoadAsset returns, but the callback is built before that, so it
    // reads the id through this shared int.
    const auto taskId = std::make_shared<int>();
    *taskId = Assets().LoadAsset<AudioClip>(
        assetName, {this, [this, taskId](const std::string&, auto clip) { StartSound(std::move(clip), *taskId); }});
}

void AudioManagerKesto::SetVolume(float volume)
{
    m_volume = volume;
    m_fadeUp.Kill(); // It would go on toward the old volume.
    for (const auto& source : m_playingAudioSources)
        source->SetVolume(volume);
    Preferences::Get().SetFloat(MusicVolumeKey, volume);
}

void AudioManagerKesto::SetSoundVolume(float volume)
{
    m_soundVolume = volume;
    for (const auto& source : m_playingSoundAudios)
        source->SetVolume(volume);
    Preferences::Get().SetFloat(SoundVolumeKey, volume);
}

AudioSource& AudioManagerKesto::GetOrCreateAudioSource(bool isMusic)
{
    // A source is added only when none is free, so their number grows to the most that were in use
    // at once.
    if (m_audioSourcePool.empty())
        m_audioSourcePool.emplace_back(m_gameObject->AddComponent<AudioSource>());
    AudioSource& source = *m_audioSourcePool.back();
    m_audioSourcePool.pop_back();
    (isMusic ? m_playingAudioSources : m_playingSoundAudios).emplace_back(source);
    return source;
}

void AudioManagerKesto::RemoveAudioSource(AudioSource& source, bool isMusic)
{
    source.Stop();
    source.SetVolume(1);
    // Start sets the volume anew but not the pitch, so a changed pitch would carry over to the
    // source's next clip.
    source.Pitch = 1;
    m_audioSourcePool.emplace_back(source);
    std::erase(isMusic ? m_playingAudioSources : m_playingSoundAudios, Ref(source));
}

void AudioManagerKesto::StartMusic(std::shared_ptr<AudioClip> clip, int previousTaskId)
{
    Start(*m_musicAudioSource, std::move(clip), 0, true);
    m_fadeUp.Kill();
    m_fadeUp = Fade(*m_musicAudioSource, m_volume, MusicFadeSeconds);
    Assets().UnloadAssetsByTaskId(previousTaskId);
}

void AudioManagerKesto::StartSound(std::shared_ptr<AudioClip> clip, int taskId)
{
    AudioSource& source = GetOrCreateAudioSource(false);
    Start(source, std::move(clip), m_soundVolume, false);
    const auto finish = [this, &source, taskId] {
        // The clip is let go before its load is released, so no source waiting in the pool still
        // refers to it.
        source.Clip = nullptr;
        RemoveAudioSource(source, false);
        Assets().UnloadAssetsByTaskId(taskId);
    };
    // Only this tween's end returns the source. A clip of 2 s plays out during the delay, fades
    // for 0.01 s and frees its source after about 2.01 s.
    Fade(source, 0, SoundFadeSeconds).SetDelay(source.Clip->Length()).OnComplete({this, finish});
}

}
