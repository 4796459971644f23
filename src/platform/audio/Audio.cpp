/*
 * Gives each live source a speaker channel and turns its play, stop and volume calls into calls on
 * that channel. A source takes its channel in OnEnable and frees it in OnDisable; in between,
 * m_EndTime alone says whether it is playing.
 */
#include "platform/audio/Audio.h"

#include "platform/system/Clock.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void Audio::Reset() {
    for (AudioSource* source : m_Channels)
        if (source)
            source->Stop();
    m_Speaker.Reset();
}

int Audio::TakeChannel(AudioSource& source) {
    // The lowest free slot is reused, and the list grows only when none is free: {A, null, B}
    // gives 1, {A, B} gives 2.
    const auto channel = std::ranges::find(m_Channels, nullptr) - m_Channels.begin();
    if (channel == std::ssize(m_Channels))
        m_Channels.emplace_back();
    m_Channels[channel] = &source;
    return static_cast<int>(channel);
}

void AudioSource::SetClip(const AudioClip* clip) {
    Stop();
    m_Clip = clip;
}

void AudioSource::Play() {
    if (!m_Clip || m_Channel < 0)
        return;
    const bool loop = m_Role == Role::Music;
    m_EndTime = loop ? INFINITY : Clock::Get().GetRealtime() + m_Clip->seconds;
    Audio::Get().m_Speaker.Play(m_Channel, *m_Clip, loop);
}

void AudioSource::Stop() {
    // Zero means not started since the last stop, so the speaker is left alone.
    if (std::exchange(m_EndTime, 0) > 0)
        Audio::Get().m_Speaker.Stop(m_Channel);
}

bool AudioSource::IsPlaying() const {
    return Clock::Get().GetRealtime() < m_EndTime;
}

void AudioSource::SetVolume(float volume) {
    m_Volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    m_Muted = muted;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (m_Channel >= 0)
        Audio::Get().m_Speaker.SetVolume(m_Channel, m_Muted ? 0 : m_Volume);
}

void AudioSource::OnEnable() {
    m_Channel = Audio::Get().TakeChannel(*this);
    ApplyVolume();
    if (m_Role == Role::Music)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
    // Stop comes first because it still needs m_Channel.
    Audio::Get().m_Channels[std::exchange(m_Channel, -1)] = nullptr;
}

} // namespace velmora
