#pragma once

#include "platform/base/Service.h"

#include <functional>
#include <string>

namespace velmora {

enum class StoreRegion { MainlandChina, Overseas };

struct StoreOptions {
    std::string clientId;
    std::string clientToken;
    std::string clientPublicKey;
    StoreRegion region = StoreRegion::MainlandChina;
    int screenOrientation = 0;
    bool enableLog = false;
    std::string gameVersion;

    std::string channel;
    bool collectAdvertiserId = false;

    bool showSwitchAccount = false;
    bool useAgeRange = false;
};

/// The game store's SDK, as far as the game uses it. Results arrive on the main thread, in a later frame.
class Store : public Service<Store> {
public:
    using ComplianceCallback = std::function<void(int code, const std::string& errorMsg)>;

    virtual ~Store() = default;

    virtual void Init(const StoreOptions& options) = 0;

    /// Replaces the callback; an empty one unregisters.
    virtual void RegisterComplianceCallback(ComplianceCallback callback) = 0;
    virtual void StartCompliance(const std::string& userId) = 0;
    virtual void ExitCompliance() = 0;
    virtual void SetAnalyticsUserId(const std::string& userId) = 0;
    virtual void Logout() = 0;
};

} // namespace velmora
