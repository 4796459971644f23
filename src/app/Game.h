#pragma once

#include "platform/Engine.h"

#include <functional>

namespace velmora {

class AdLibraryStandIn;
class StandInStore;

/// Where the game finds the outside parties, when that is not what its build says.
struct Outside {
    /// Takes the place of the build's server.
    std::string serverUrl;

    /// The stand-in server's time in Unix seconds, asked on its own thread; without it, the machine's.
    std::function<std::int64_t()> serverClock;
};

/// The whole game, wired together and at its first scene: the engine, the build's settings, and the outside parties or
/// their stand-ins. A host runs its engine.
class Game {
public:
    /// Throws std::runtime_error, with one line for the player, when the game cannot start.
    explicit Game(const EngineSetup& setup, Outside outside = {});
    ~Game();

    Engine& GetEngine();
    StandInStore& GetStore();

    /// Null in a build with a real ad library.
    AdLibraryStandIn* GetAdStandIn();

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};

} // namespace velmora
