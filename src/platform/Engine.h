#pragma once

#include "platform/base/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velmora {

class Device;
class Speaker;

/// All that the engine takes from the world outside. The device and the speaker must outlive it.
struct EngineSetup {
    Device& device;
    Speaker& speaker;
    std::string dataFolder;
    std::string assetFolder;
    Vec2 screenSize{1080, 1920};
    std::uint64_t seed = 0;
};

/// Owns the platform's services and runs their frame. It has no window and no loop of its own: a host gives it time and
/// input and draws it. One can exist at a time; the same setup and the same calls give the same game.
class Engine {
public:
    /// Throws std::runtime_error, with one line for the player, when the data folder or the assets cannot be used.
    explicit Engine(const EngineSetup& setup);
    ~Engine();

    /// One frame, `elapsed` real seconds after the last. Does nothing once the app has quit.
    void RunFrame(double elapsed);

    void SetPaused(bool paused);
    void SetFocused(bool focused);

    /// Tells every component, once.
    void Quit();
    bool HasQuit() const { return m_HasQuit; }

private:
    struct Services;

    std::unique_ptr<Services> m_Services;
    bool m_Paused = false;
    bool m_HasQuit = false;
};

} // namespace velmora
