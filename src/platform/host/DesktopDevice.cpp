/*
 * Answers the engine's questions about the machine on a desktop: wall time, network state, a
 * stable id, the browser and the screen saver. Each call asks the system afresh and keeps nothing,
 * and failures become a fallback value or a warning, not an exception.
 */
#include "platform/host/DesktopDevice.h"

#include "platform/system/Log.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/sha.h>

#include <chrono>
#include <fstream>

namespace velmora {
namespace {

/// Makes the id differ from the one that any other program derives. Changing it would change every player's id.
constexpr std::string_view kIdSalt = "velmora-device:";
// Half of the SHA-256 digest, written as 32 hex digits.
constexpr int kIdBytes = 16;

} // namespace

std::int64_t DesktopDevice::GetUnixMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Reachability DesktopDevice::GetReachability() const {
    // Where the system will not tell, the request itself finds out.
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return Reachability::LocalNetwork;
    bool up = false;
    // One interface that is both up and running is enough.
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        up |= (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
    freeifaddrs(interfaces);
    return up ? Reachability::LocalNetwork : Reachability::None;
}

std::string DesktopDevice::GetUniqueId() const {
    std::string machine;
    // A missing or empty file gives an empty id.
    if (!(std::ifstream("/etc/machine-id") >> machine))
        return {};
    // The id depends only on the salt and the machine's own id, so it stays the same from run to
    // run.
    const std::string salted = std::string(kIdSalt) + machine;
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest);
    return fmt::format("{:02x}", fmt::join(digest, digest + kIdBytes, ""));
}

void DesktopDevice::OpenBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning(fmt::format("Cannot open the browser: {}", SDL_GetError()));
}

void DesktopDevice::KeepScreenAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace velmora
