/*
 * Starts and stops SDL's subsystems for threads that share it, and turns SDL's failures into
 * exceptions. StartSdl and StopSdl hold one lock, so that the speaker's thread and the window's do
 * not start or stop SDL at the same moment. SDL counts the starts, so each StartSdl that succeeds
 * needs one StopSdl. SdlVideo ties such a pair to its own lifetime.
 */
#include "platform/host/Sdl.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace velmora {
namespace {

constexpr std::pair<const char*, const char*> kHints[] = {{SDL_HINT_RENDER_BATCHING, "1"},
                                                          {SDL_HINT_RENDER_SCALE_QUALITY, "linear"},
                                                          {SDL_HINT_NO_SIGNAL_HANDLERS, "1"},
                                                          {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
                                                          {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
                                                          {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
                                                          // A finger and the mouse must not echo each other.
                                                          {SDL_HINT_TOUCH_MOUSE_EVENTS, "0"},
                                                          {SDL_HINT_MOUSE_TOUCH_EVENTS, "0"}};

std::mutex s_Subsystems;

// SDL can start these video drivers without a screen, so SdlVideo counts a start that ends with
// one as a failure.
bool IsInvisible(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

} // namespace

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void ThrowSdlError(const char* task) {
    throw std::runtime_error(fmt::format("Cannot {}: {}", task, SDL_GetError()));
}

bool StartSdl(std::uint32_t subsystem) {
    const std::lock_guard lock(s_Subsystems);
    // The hints go in while no subsystem is running, since SDL reads some of them just when one
    // starts.
    if (!SDL_WasInit(SDL_INIT_EVERYTHING))
        for (const auto& [name, value] : kHints)
            SDL_SetHint(name, value);
    return SDL_InitSubSystem(subsystem) == 0;
}

void StopSdl(std::uint32_t subsystem) {
    const std::lock_guard lock(s_Subsystems);
    SDL_QuitSubSystem(subsystem);
}

SdlVideo::SdlVideo() {
    // Wayland cannot be reached without this folder, and its library would complain on the terminal.
    if (!std::getenv("XDG_RUNTIME_DIR") && !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (StartSdl(SDL_INIT_VIDEO)) {
        if (!IsInvisible(SDL_GetCurrentVideoDriver()))
            return;
        // The destructor does not run when a constructor throws, so the start is undone here.
        StopSdl(SDL_INIT_VIDEO);
    }
    throw std::runtime_error("There is no display to open a window on: start the game from a graphical desktop.");
}

SdlVideo::~SdlVideo() {
    StopSdl(SDL_INIT_VIDEO);
}

} // namespace velmora
