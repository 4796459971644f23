#pragma once

#include "platform/audio/Audio.h"
#include "toolkit/AudioClipType.h"
#include "toolkit/Providers.h"

#include <map>

namespace velmora {

/// A member's name is that of the node that carries the source.
VELMORA_ENUM(AudioSourceType, BackgroundMusic = 0, ClickAudioSource1, ClickAudioSource2, ClickAudioSource3,
             ClickAudioSource4, ClickAudioSource5);

/// The game's one sound player: a background track and up to five effects at once. It sits on a top node of the first
/// scene, so that the first volume is stored before the player consents, and outlives all scenes.
///
/// Children, each with an AudioSource: "BackgroundMusic", in the role Music, and "ClickAudioSource1" to
/// "ClickAudioSource5".
class AudioSourceControl final : public Component, public Singleton<AudioSourceControl>, public ClickSounds {
public:
    /// The preferences. The names of the two switches read the wrong way round, but players have them stored so.
    static constexpr std::string_view kVolumeKey = "SVolume";
    static constexpr std::string_view kMuteMusicKey = "SSound";
    static constexpr std::string_view kMuteEffectsKey = "SMusic";

    /// Applies the preferences. Until the player has consented, it first sets them to those of a first run.
    void ResetAudioSourceState();

    /// On the first idle source; dropped when all five are busy.
    void Play(AudioClipType type);
    void SetClickAudioSource(const AudioClip* clip);

    /// From its start, also when it is playing already.
    void SetBackgroundMusic(AudioClipType type);

    /// Before and after an ad. Play starts the player's track, and each effect source with the clip that it had last.
    void Stop();
    void Play();

    Node* GetStackFeedback(AudioSourceType type) const;

private:
    void Awake() override;
    void PlayClick(AudioClipType type) override { Play(type); }

    AudioSource& Music() const { return *m_Dic.at(AudioSourceType::BackgroundMusic); }
    auto Effects() const;

    std::map<AudioSourceType, AudioSource*> m_Dic;
};

/// Plays an effect, if there is a sound player.
void PlaySound(AudioClipType type);

} // namespace velmora
