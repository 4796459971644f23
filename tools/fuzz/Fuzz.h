#pragma once

#include "playtest/Harness.h"
#include "playtest/Saves.h"

#include <unistd.h>

#include <filesystem>

namespace velmora {

/// Tries one input on a game that is in its main scene. Each fuzz program defines it.
void Fuzz(Harness& game, std::string_view input);

/// The game that all inputs share, on a data folder in memory.
class FuzzedGame : public Harness {
public:
    FuzzedGame() : Harness({.dataFolder = Folder()}) { PutSave(saves::Early); }
    ~FuzzedGame() { std::filesystem::remove_all(Folder()); }

private:
    static std::string Folder() { return "/dev/shm/velmora-fuzz-" + std::to_string(getpid()); }
};

} // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Alerts and toasts go by the clock, so without frames now and then they would pile up.
    constexpr int kInputsBetweenPauses = 500;
    constexpr double kPause = 2;

    static velmora::FuzzedGame game;
    static int inputs = 0;
    if (++inputs % kInputsBetweenPauses == 0)
        game.Wait(kPause);
    velmora::Fuzz(game, {reinterpret_cast<const char*>(data), size});
    game.TakeErrors();
    game.TakeSounds();
    game.TakeLinks();
    return 0;
}
