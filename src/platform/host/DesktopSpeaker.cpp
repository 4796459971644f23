/*
 * Turns each call on the speaker into an order, a small function that Send puts at the back of a
 * queue under a lock. Serve, on the speaker's own thread, takes the orders out first in, first out
 * and runs them on a Mixer that lives on that thread's stack, so the Mixer itself needs no lock.
 * The device opens with the first clip and closes on Reset or when the thread ends. Volumes
 * outlast a closed device, while loaded clips do not.
 */
#include "platform/host/DesktopSpeaker.h"

#include "platform/host/Sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>
#include <map>
#include <optional>

namespace velmora {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA would fill the terminal with complaints that a player can do nothing about.
void HushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreComplaint);
}

} // namespace

/// The open device and what plays on it. Effects are decoded once and kept; the looping clip is streamed.
class DesktopSpeaker::Mixer {
public:
    ~Mixer() { Close(); }

    void Play(int channel, const std::string& file, bool loop) {
        if (!Open())
            return;
        // If the channel held the looping clip, this clears m_MusicChannel too, so that the volume
        // set below for an effect goes to its channel and not to the music.
        Stop(channel);
        // -1 asks for the number of channels without changing it. With 8 of them, 0 to 7, a clip
        // for channel 8 raises the number to 9.
        if (channel >= Mix_AllocateChannels(-1))
            Mix_AllocateChannels(channel + 1);
        if (loop) {
            m_Music.reset(Mix_LoadMUS(file.c_str()));
            m_MusicChannel = channel;
        }
        ApplyVolume(channel);
        if (loop)
            Mix_PlayMusic(m_Music.get(), -1);
        else
            Mix_PlayChannel(channel, EffectOf(file), 0);
    }

    void Stop(int channel) {
        if (channel == m_MusicChannel)
            StopMusic();
        else if (m_State == State::Open && channel < Mix_AllocateChannels(-1))
            Mix_HaltChannel(channel);
    }

    void SetVolume(int channel, float volume) {
        m_Volumes[channel] = volume;
        if (m_State == State::Open)
            ApplyVolume(channel);
    }

    /// The next clip opens the device again.
    void Close() {
        if (std::exchange(m_State, State::Closed) != State::Open)
            return;
        // Music and effects are freed while SDL_mixer is still open.
        StopMusic();
        m_Effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        StopSdl(SDL_INIT_AUDIO);
    }

private:
    enum class State { Closed, Open, NoDevice };

    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    bool Open() {
        if (m_State == State::Closed) {
            // Noted before the attempt, so that after a failure later clips return at once. Close
            // sets Closed again, and then the next clip tries once more.
            m_State = State::NoDevice;
            HushAlsa();
            if (!StartSdl(SDL_INIT_AUDIO))
                return false;
            if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0)
                m_State = State::Open;
            else
                StopSdl(SDL_INIT_AUDIO);
        }
        return m_State == State::Open;
    }

    void StopMusic() {
        m_Music.reset();
        m_MusicChannel.reset();
    }

    Mix_Chunk* EffectOf(const std::string& file) {
        auto& effect = m_Effects[file];
        if (!effect)
            effect.reset(Mix_LoadWAV(file.c_str()));
        return effect.get();
    }

    void ApplyVolume(int channel) {
        // A channel whose volume was not set counts as 1. With SDL_mixer's maximum of 128, a
        // volume of 0.5 gives level 64.
        const int level =
            static_cast<int>(std::lround(m_Volumes.try_emplace(channel, 1.0f).first->second * MIX_MAX_VOLUME));
        if (channel == m_MusicChannel)
            Mix_VolumeMusic(level);
        else
            Mix_Volume(channel, level);
    }

    State m_State = State::Closed;
    std::map<int, float> m_Volumes;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> m_Effects;
    std::unique_ptr<Mix_Music, Free> m_Music;
    std::optional<int> m_MusicChannel;
};

void DesktopSpeaker::Play(int channel, const AudioClip& clip, bool loop) {
    Send([channel, file = clip.file, loop](Mixer& mixer) { mixer.Play(channel, file, loop); });
}

void DesktopSpeaker::Stop(int channel) {
    Send([channel](Mixer& mixer) { mixer.Stop(channel); });
}

void DesktopSpeaker::SetVolume(int channel, float volume) {
    Send([channel, volume](Mixer& mixer) { mixer.SetVolume(channel, volume); });
}

void DesktopSpeaker::Reset() {
    Send(&Mixer::Close);
}

void DesktopSpeaker::Send(Order order) {
    const std::lock_guard lock(m_Mutex);
    m_Orders.push_back(std::move(order));
    m_Sent.notify_one();
}

void DesktopSpeaker::Serve(std::stop_token stop) {
    Mixer mixer;
    std::unique_lock lock(m_Mutex);
    // A stop request ends the wait too, and orders still in the queue are then dropped, so that
    // leaving does not wait for them.
    while (m_Sent.wait(lock, stop, [this] { return !m_Orders.empty(); }) && !stop.stop_requested()) {
        const Order order = std::move(m_Orders.front());
        m_Orders.pop_front();
        // Unlocked while the order runs, so that Send does not wait while a clip is decoded.
        lock.unlock();
        order(mixer);
        lock.lock();
    }
}

} // namespace velmora
