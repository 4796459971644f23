#pragma once

#include <cstdint>
#include <string>

namespace velmora {

enum class Reachability { None, MobileData, LocalNetwork };

/// What the game asks of the machine that it runs on. The desktop gives the real thing, a test a pretended one.
class Device {
public:
    virtual ~Device() = default;

    /// The device's own UTC clock, which its owner can set to anything.
    virtual std::int64_t GetUnixMilliseconds() const = 0;
    virtual Reachability GetReachability() const = 0;

    /// Stable for this device and this game, and telling nothing else about it. May be empty.
    virtual std::string GetUniqueId() const = 0;

    /// `url` has been checked to be a web address.
    virtual void OpenBrowser(const std::string& url) = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
};

} // namespace velmora
