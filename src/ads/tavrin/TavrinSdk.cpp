/*
 * Starts the ad client and shuts it down. Init settles every outcome the same way: a task given to
 * the main thread stores whether the client is initialized and then calls the matching callback,
 * if there is one.
 */
#include "ads/tavrin/TavrinSdk.h"

#include "platform/system/Application.h"
#include "platform/system/Log.h"

namespace velmora::Tavrin::Mediation {

TavrinSdk::~TavrinSdk() {
    // The callbacks given to a bridge share ownership of the dispatcher, which can thus outlive
    // the client. It is closed here so that their tasks, which hold `this`, do not reach a
    // destroyed client.
    m_MainThread->Close();
}

void TavrinSdk::CaptureMainThreadContext() {
    CaptureMainThreadContext(std::bind_front(&Application::Post, &Application::Get()));
}

void TavrinSdk::Init(const std::optional<TavrinAdConfig>& config, InitCallback onSuccess, FailureCallback onFailure) {
    // A bridge may answer on any thread and after the client's end, so only the dispatched part touches the client.
    const auto settle = [this, mainThread = m_MainThread](bool initialized, const auto& callback, const auto& answer) {
        // The callback and the answer are captured by copy, since the references may be dangling
        // by the time the task runs.
        mainThread->Dispatch([=, this] {
            m_Initialized = initialized;
            if (callback)
                callback(answer);
        });
    };

    // A repeated call keeps the current configuration and counts as a success.
    if (m_Initialized) {
        Log::Info("[Tavrin] Initialize called, but SDK is already initialized.");
        return settle(true, onSuccess, TavrinInitResult::AlreadyInitialized());
    }
    // Answered without asking the bridge. The stored false lets a later call with a config start
    // the client.
    if (!config) {
        m_AdManager.Clear();
        const TavrinError error("invalid_config", "TavrinAdConfig cannot be null");
        Log::Error(error.ToString());
        return settle(false, onFailure, error);
    }

    m_AdManager.ApplyConfig(config);
    GetBridge().Initialize(
        config->ToPlatformOptions(),
        [settle, onSuccess](const std::optional<TavrinInitResult>& result) {
            settle(result && result->Success, onSuccess, result.value_or(TavrinInitResult::Ok("bridge_returned_null")));
        },
        [settle, onFailure](const std::optional<TavrinError>& error) {
            settle(false, onFailure, error.value_or(TavrinError("bridge_error", "Initialization failed")));
        });
}

} // namespace velmora::Tavrin::Mediation
