#pragma once

#include "ads/tavrin/TavrinNativeEvent.h"
#include "platform/base/Service.h"
#include "platform/scene/Node.h"

#include <map>

namespace velmora::Tavrin::Mediation {

class TavrinAd;

/// Hands the events that the Android side sends, as JSON texts to a node of its own, to the ads that they name. It
/// keeps no ad alive, and its table is for the main thread only.
class TavrinAdEventRouter : public Service<TavrinAdEventRouter> {
public:
    static constexpr std::string_view kCallbackObjectName = "TavrinMediationEventReceiver";

    ~TavrinAdEventRouter();

    void Register(const std::string& handleId, const std::shared_ptr<TavrinAd>& ad);
    void Unregister(const std::string& handleId) { m_Ads.erase(handleId); }
    void EnsureReceiver();
    void HandleNativeEvent(std::string_view payload);

private:
    std::map<std::string, std::weak_ptr<TavrinAd>> m_Ads;
    bool m_ReceiverInitialized = false;
    NodeRef m_Receiver;
};

} // namespace velmora::Tavrin::Mediation
