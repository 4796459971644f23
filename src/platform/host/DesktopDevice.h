#pragma once

#include "platform/system/Device.h"

namespace velmora {

/// The Linux machine that the game runs on.
class DesktopDevice : public Device {
public:
    std::int64_t GetUnixMilliseconds() const override;

    /// Any interface that is up counts, loopback too, since the server may be on this machine.
    Reachability GetReachability() const override;

    /// A salted hash of the machine's id, which itself is never given out. Empty on a machine without one.
    std::string GetUniqueId() const override;

    void OpenBrowser(const std::string& url) override;

    /// Counts while a window is open.
    void KeepScreenAwake(bool awake) override;
};

} // namespace velmora
