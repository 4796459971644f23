#pragma once

#include "platform/base/Service.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace velmora {

class AudioSource;

/// A sound file. Clips belong to Assets and live as long as the engine.
struct AudioClip {
    std::string name; ///< "BG1"
    std::string file;
    float seconds = 0;
};

/// Where sound comes out. Each source has a channel, numbered from 0; one looping clip at a time is streamed.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void Play(int channel, const AudioClip& clip, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;

    /// Silences every channel and takes the output back from whatever had it.
    virtual void Reset() = 0;
};

/// Hands out the speaker's channels.
class Audio : public Service<Audio> {
public:
    explicit Audio(Speaker& speaker) : m_Speaker(speaker) {}

    /// Restarts the output with its current configuration. Every source stops.
    void Reset();

private:
    friend class AudioSource;

    int TakeChannel(AudioSource& source);

    Speaker& m_Speaker;
    std::vector<AudioSource*> m_Channels; ///< Null where free.
};

/// Plays one clip at a time. Whether it is playing is told by the clock, so the game goes the same way with no sound
/// device. It stops when it stops being live.
class AudioSource : public Component {
public:
    /// Music loops, and plays whenever its source is switched on.
    enum class Role { Effect, Music };

    explicit AudioSource(Role role = Role::Effect) : m_Role(role) {}

    const AudioClip* GetClip() const { return m_Clip; }

    /// Stops the clip that is playing.
    void SetClip(const AudioClip* clip);

    /// From the start. Nothing happens without a clip, or while the source is not live.
    void Play();
    void Stop();
    bool IsPlaying() const;

    /// From 0 to 1.
    float GetVolume() const { return m_Volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return m_Muted; }
    void SetMuted(bool muted);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyVolume();

    Role m_Role;
    const AudioClip* m_Clip = nullptr;
    float m_Volume = 1;
    bool m_Muted = false;
    int m_Channel = -1; ///< Held while live.
    double m_EndTime = 0;
};

} // namespace velmora
