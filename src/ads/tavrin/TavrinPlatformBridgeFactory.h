#pragma once

#include "ads/tavrin/ITavrinPlatformBridge.h"

namespace velmora::Tavrin::Mediation {

class MainThreadDispatcher;

/// Chooses the client's bridge, and owns it. That is the Android one on every platform.
class TavrinPlatformBridgeFactory {
public:
    explicit TavrinPlatformBridgeFactory(std::shared_ptr<MainThreadDispatcher> mainThread)
        : m_MainThread(std::move(mainThread)) {}

    /// The same bridge every time.
    ITavrinPlatformBridge& Create();

    /// Before the first Create.
    void OverrideForTesting(std::unique_ptr<ITavrinPlatformBridge> customBridge) {
        m_Instance = std::move(customBridge);
    }

private:
    std::shared_ptr<MainThreadDispatcher> m_MainThread;
    std::unique_ptr<ITavrinPlatformBridge> m_Instance;
};

} // namespace velmora::Tavrin::Mediation
