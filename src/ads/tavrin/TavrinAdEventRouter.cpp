/*
 * Takes ad events as JSON texts from a scene node and brings them to the ads they name. Register
 * makes sure the node exists and files the ad under its handle. A message then goes from the
 * receiver's OnMessage to the router, which parses it, looks up the handle and dispatches the
 * event to the main thread.
 */
#include "ads/tavrin/TavrinAdEventRouter.h"

#include "ads/tavrin/TavrinSdk.h"
#include "platform/scene/Stage.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

#include <fmt/core.h>

namespace velmora::Tavrin::Mediation {
namespace {

/// Takes the Android side's messages.
class TavrinAdEventReceiver : public Component {
    // The router sets up its receiver once, so a node lost with its scene would not be replaced.
    void Awake() override { GetNode().KeepAcrossScenes(); }

    void OnMessage(std::string_view method, std::string_view payload) override {
        // A message with another method name, or one that comes while there is no router, is
        // dropped.
        if (method == "OnNativeEvent" && TavrinAdEventRouter::Exists())
            TavrinAdEventRouter::Get().HandleNativeEvent(payload);
    }
};

struct NativeEventPayload {
    std::string handle;
    TavrinNativeEvent event;
};

// A member that is missing, or of another kind, reads as empty.

std::string TextOf(const Json* member) {
    return member && member->AsString() ? *member->AsString() : "";
}

int NumberOf(const Json* member) {
    return member ? static_cast<int>(member->AsInteger().value_or(0)) : 0;
}

bool FlagOf(const Json* member) {
    return member && member->AsBool().value_or(false);
}

// Malformed text throws JsonError, which the router catches. Data stays unset unless "data" is an
// object, so a reward handler can tell missing data from data full of zeros.
NativeEventPayload Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    TavrinNativeEvent event{TextOf(json.Find("eventName")), TextOf(json.Find("adType"))};
    if (const Json* data = json.Find("data"); data && data->AsObject())
        event.Data = {FlagOf(data->Find("rewardVerify")), NumberOf(data->Find("rewardAmount")),
                      TextOf(data->Find("rewardName")), NumberOf(data->Find("code")), TextOf(data->Find("message"))};
    return {TextOf(json.Find("handle")), std::move(event)};
}

} // namespace

TavrinAdEventRouter::~TavrinAdEventRouter() {
    // Set only for a node made here; one that was already in the scene under that name is left
    // alone.
    if (m_Receiver)
        m_Receiver->Destroy();
}

void TavrinAdEventRouter::Register(const std::string& handleId, const std::shared_ptr<TavrinAd>& ad) {
    if (!ad || handleId.empty())
        return;
    EnsureReceiver();
    // A second ad with the same handle takes the place of the first.
    m_Ads[handleId] = ad;
}

void TavrinAdEventRouter::EnsureReceiver() {
    TavrinSdk::Get().DispatchToMainThread([this] {
        Node& root = Stage::Get().GetRoot();
        // The flag is set even when a node of that name is found, so the search happens once.
        if (!std::exchange(m_ReceiverInitialized, true) && !root.Find(kCallbackObjectName))
            m_Receiver = &root.Instantiate(Blueprint(std::string(kCallbackObjectName)).With<TavrinAdEventReceiver>());
    });
}

void TavrinAdEventRouter::HandleNativeEvent(std::string_view payload) {
    if (payload.empty())
        return;
    NativeEventPayload parsed;
    try {
        parsed = Parse(payload);
    } catch (const JsonError& error) {
        return Log::Warning(fmt::format("[Tavrin] Failed to parse native ad event: {}\n{}", error.what(), payload));
    }

    // Register refuses empty handles, so an event without a handle finds no entry.
    const auto entry = m_Ads.find(parsed.handle);
    if (entry == m_Ads.end() || parsed.event.EventName.empty())
        return;
    // The action holds a strong pointer, so the ad lives until it has handled the event, even if
    // its owner drops it meanwhile. An entry whose ad is already gone, dropped without Destroy, is
    // removed here.
    if (const std::shared_ptr<TavrinAd> ad = entry->second.lock())
        TavrinSdk::Get().DispatchToMainThread([ad, event = parsed.event] { ad->HandleNativeEvent(event); });
    else
        m_Ads.erase(entry);
}

} // namespace velmora::Tavrin::Mediation
