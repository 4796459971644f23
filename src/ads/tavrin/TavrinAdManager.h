#pragma once

#include "ads/tavrin/TavrinAdNative.h"
#include "platform/base/Service.h"

#include <mutex>

namespace velmora::Tavrin::Mediation {

/// Keeps the configuration in force, which any thread may read, and makes the ad-level API objects.
class TavrinAdManager : public Service<TavrinAdManager> {
public:
    std::optional<TavrinAdConfig> CurrentConfig() const;
    void ApplyConfig(std::optional<TavrinAdConfig> config);
    void Clear() { ApplyConfig(std::nullopt); }

    /// Works before and without initialisation.
    static TavrinAdNative CreateAdNative();
    static TavrinAdNative CreateAdNative(ITavrinPlatformBridge& bridge) { return TavrinAdNative(bridge); }

private:
    mutable std::mutex m_StateLock;
    std::optional<TavrinAdConfig> m_CurrentConfig;
};

} // namespace velmora::Tavrin::Mediation
