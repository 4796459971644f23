/*
 * Plays the background track and the effects through a fixed set of sources, found once by node
 * name and kept in a map by type. Volume and the two mute switches live in the preferences, and
 * ResetAudioSourceState copies them to the sources, so a changed preference is heard only after
 * that call. Effects go to whichever source is idle, while the track has its own.
 */
#include "core/audio/AudioSourceControl.h"

#include "core/player/UserControl.h"
#include "core/startup/PrivacyControl.h"
#include "platform/system/Preferences.h"
#include "tables/AudioClipConfig.h"
#include "tables/GameConfig.h"
#include "toolkit/OutLog.h"

#include <ranges>

namespace velmora {
namespace {

constexpr float kFirstVolume = 0.3f;

const AudioClip* ClipOf(AudioClipType type) {
    return Tables().m_AudioClipConfig->GetAudioClipByType(type);
}

} // namespace

// The map is sorted by enum value and BackgroundMusic is 0, so dropping the first entry leaves the
// five effect sources. A new type with a lower value would break this.
auto AudioSourceControl::Effects() const {
    return m_Dic | std::views::values | std::views::drop(1);
}

void AudioSourceControl::Awake() {
    Instance = this;
    GetNode().KeepAcrossScenes();
    // The enum's member names double as node names, so renaming either side alone breaks the
    // lookup. The map must be full before the reset below walks it.
    for (const auto& [name, value] : MembersOf(AudioSourceType{}))
        m_Dic[static_cast<AudioSourceType>(value)] = &GetNode().At<AudioSource>(name);
    ResetAudioSourceState();
}

void AudioSourceControl::ResetAudioSourceState() {
    Preferences& preferences = Preferences::Get();
    // Without consent, each call overwrites the stored values, so changes made before then do not
    // last. A 0 means not muted.
    if (!PrivacyControl::HasConsent()) {
        preferences.SetFloat(kVolumeKey, kFirstVolume);
        preferences.SetInt(kMuteMusicKey, 0);
        preferences.SetInt(kMuteEffectsKey, 0);
    }
    for (const auto& [type, source] : m_Dic) {
        source->SetMuted(preferences.GetInt(source == &Music() ? kMuteMusicKey : kMuteEffectsKey) != 0);
        source->SetVolume(preferences.GetFloat(kVolumeKey));
    }
}

void AudioSourceControl::Play(AudioClipType type) {
    SetClickAudioSource(ClipOf(type));
}

void AudioSourceControl::SetClickAudioSource(const AudioClip* clip) {
    for (AudioSource* source : Effects()) {
        // A busy source is passed over, so a new effect does not cut off one that is still
        // sounding.
        if (!source->IsPlaying()) {
            source->SetClip(clip);
            source->Play();
            return;
        }
    }
}

// The music source plays whenever it is switched on.
void AudioSourceControl::SetBackgroundMusic(AudioClipType type) {
    AudioSource& music = Music();
    // Switching the node off and on again is what restarts the track, even when the clip stays the
    // same.
    music.GetNode().SetActive(false);
    if (const AudioClip* clip = ClipOf(type); clip != music.GetClip())
        music.SetClip(clip);
    music.GetNode().SetActive(true);
}

void AudioSourceControl::Stop() {
    for (const auto& [type, source] : m_Dic)
        source->Stop();
    OutLog::LogError("AudioSourceControl Stop");
}

void AudioSourceControl::Play() {
    AudioSource& music = Music();
    music.Play();
    OutLog::LogErrorFormat("AudioSourceControl Play:{0},{1}", music.IsEnabled(),
                           music.GetClip() ? music.GetClip()->name : "");
    // Restarts the music with the player's chosen track. With no UserControl yet, the clip started
    // above simply goes on.
    if (UserControl::Instance)
        SetBackgroundMusic(Player().GetSData().GetBackgroundTrack());
    for (AudioSource* source : Effects())
        source->Play();
    OutLog::LogError("AudioSourceControl Play");
}

Node* AudioSourceControl::GetStackFeedback(AudioSourceType type) const {
    // Uses find, since at would throw for a type that is not in the map.
    const auto found = m_Dic.find(type);
    return found != m_Dic.end() ? &found->second->GetNode() : nullptr;
}

void PlaySound(AudioClipType type) {
    if (AudioSourceControl::Instance)
        AudioSourceControl::Instance->Play(type);
}

} // namespace velmora
