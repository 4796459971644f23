/*
 * Starts the game on a desktop: it picks the save folder from the arguments or the environment,
 * sets up video, device and sound, and runs the window until that returns. A std::runtime_error
 * from any of these steps ends up in main, which prints its text and exits with 1.
 */
#include "app/Game.h"
#include "platform/Assets.h"
#include "platform/host/DesktopDevice.h"
#include "platform/host/DesktopSpeaker.h"
#include "platform/host/Sdl.h"
#include "platform/host/Window.h"

#include <iostream>
#include <random>

namespace velmora {
namespace {

// Tries --data, then XDG_DATA_HOME, then HOME; an empty variable counts as unset. A lone --data,
// or anything after its folder, gives the usage text.
std::string ChooseDataFolder(const std::vector<std::string>& arguments) {
    if (arguments.size() == 2 && arguments[0] == "--data")
        return arguments[1];
    if (!arguments.empty())
        throw std::runtime_error("usage: velmora [--data FOLDER]");

    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/velmora";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/velmora";
    throw std::runtime_error("There is no home folder to save in; name one with --data FOLDER.");
}

void Play(std::string dataFolder) {
    // First, so that a start with no display says only that and leaves nothing behind.
    const SdlVideo video;
    // The device and the speaker are declared before the game, so they are destroyed after it.
    DesktopDevice device;
    DesktopSpeaker speaker;
    std::random_device entropy;
    // The seed joins two draws. The first is widened to 64 bits before the shift, as a 32-bit
    // value cannot be shifted by 32.
    Game game({.device = device,
               .speaker = speaker,
               .dataFolder = std::move(dataFolder),
               .assetFolder = Assets::DefaultFolder(),
               .seed = std::uint64_t{entropy()} << 32 | entropy()});
    Window(game.GetEngine(), "Velmora", "Art/App/Icon").Run();
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) try {
    velmora::Play(velmora::ChooseDataFolder({argv + 1, argv + argc}));
} catch (const std::runtime_error& error) {
    std::cerr << "Velmora: " << error.what() << '\n';
    return 1;
}
