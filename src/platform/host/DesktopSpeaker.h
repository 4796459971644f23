#pragma once

#include "platform/audio/Audio.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace velmora {

/// The machine's sound output; silent when there is none. A thread of its own opens the device, when the first clip is
/// played, and decodes the clips, so no frame waits for either.
class DesktopSpeaker : public Speaker {
public:
    void Play(int channel, const AudioClip& clip, bool loop) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    void Reset() override;

private:
    class Mixer;
    using Order = std::function<void(Mixer&)>;

    void Send(Order order);
    void Serve(std::stop_token stop);

    std::mutex m_Mutex;
    std::condition_variable_any m_Sent;
    std::deque<Order> m_Orders;
    std::jthread m_Thread{[this](std::stop_token stop) { Serve(stop); }};
};

} // namespace velmora
