#pragma once

#include <cstdint>
#include <memory>

// Only names from SDL: its headers stay inside the host's sources.
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;
union SDL_Event;

namespace velmora {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Throws std::runtime_error with what could not be done ("open a window") and SDL's reason.
[[noreturn]] void ThrowSdlError(const char* task);

/// Start and stop one of SDL's subsystems. Unlike SDL's own calls, these may be made from several threads.
bool StartSdl(std::uint32_t subsystem);
void StopSdl(std::uint32_t subsystem);

/// Keeps SDL's video running. Throws std::runtime_error, with one line for the player, when there is no display.
class SdlVideo {
public:
    SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    ~SdlVideo();
};

} // namespace velmora
