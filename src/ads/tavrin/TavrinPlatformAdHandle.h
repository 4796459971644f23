#pragma once

#include <string>

namespace velmora::Tavrin::Mediation {

/// 32 hexadecimal digits.
std::string NewHexId();

/// The platform's name for a loaded ad.
struct TavrinPlatformAdHandle {
    /// An empty id is replaced by a new one.
    static TavrinPlatformAdHandle FromNative(const std::string& id) { return {id.empty() ? NewHexId() : id}; }
    static TavrinPlatformAdHandle CreateStub() { return {NewHexId()}; }

    std::string ToString() const { return "TavrinPlatformAdHandle(DebugId=" + DebugId + ")"; }

    std::string DebugId;
};

} // namespace velmora::Tavrin::Mediation
