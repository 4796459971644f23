/*
 * Turns the bridge's operations into calls of static Java methods, and the library's answers into
 * callbacks on the main thread. Every operation goes through Call, which finds the Java class
 * once; most run inside Attempt, which makes an exception a warning and an error value. Loads need
 * more care, as an answer can come before the call has given its handle: a PendingLoad collects
 * both halves, and DeliverIfReady reports when both are there. Auto ads keep no such state, for
 * their listener goes straight into the Java proxy.
 */
#include "ads/tavrin/AndroidTavrinBridge.h"

#include "ads/tavrin/AndroidCallbacks.h"
#include "ads/tavrin/BridgePayload.h"
#include "ads/tavrin/MainThreadDispatcher.h"
#include "platform/system/Log.h"

#include <algorithm>

namespace velmora::Tavrin::Mediation {
namespace {

/// How the library spells each kind of ad that it has.
struct AdKind {
    TavrinAdType type;
    std::string_view loadMethod;
    // The Java method that loads and shows in one call, used by ShowAutoAd.
    std::string_view autoMethod;
    // Name of the interface nested in the bridge class that the auto listener's proxy implements.
    std::string_view autoListener;
    // Whether the auto method takes the show options as an extra argument between the request and
    // the listener.
    bool autoTakesOptions;
};

// ShowAutoAd uses its row without a null test, so the four types that its callers pass must stay
// in this table.
constexpr AdKind kAdKinds[] = {
    {TavrinAdType::RewardVideo, "loadRewardVideoAd", "showRewardVideoAutoAd", "RewardVideoAutoAdListener", false},
    {TavrinAdType::Interstitial, "loadInterstitialAd", "showInterstitialAutoAd", "InterstitialAutoAdListener", false},
    {TavrinAdType::Banner, "loadBannerAd", "showBannerAutoAd", "BannerAutoAdListener", true},
    {TavrinAdType::Splash, "loadSplashAd", "showSplashAutoAd", "SplashAutoAdListener", true},
};

constexpr std::string_view kLoadListener = "LoadListener";
constexpr std::string_view kLogPrefix = "[Tavrin][Android] ";

// Null for a type that has no row. std::ranges::find returns the end of the array then, which must
// not be dereferenced.
const AdKind* FindKind(TavrinAdType type) {
    const AdKind* kind = std::ranges::find(kAdKinds, type, &AdKind::type);
    return kind != std::end(kAdKinds) ? kind : nullptr;
}

TavrinError NoRequest() {
    return {"invalid_request", "Request cannot be null"};
}

TavrinError ErrorOf(const std::exception& exception) {
    return {"android_exception", exception.what()};
}

/// Runs calls into Java. If they throw, warns with `failure` and the reason, and gives the error to pass on.
std::optional<TavrinError> Attempt(std::string_view failure, const std::function<void()>& calls,
                                   std::string_view prefix = kLogPrefix) {
    // An empty result means success, so a caller that writes `if (Attempt(...))` is handling the
    // failure.
    try {
        calls();
        return std::nullopt;
    } catch (const std::exception& exception) {
        Log::Warning(fmt::format("{}{}: {}", prefix, failure, exception.what()));
        return ErrorOf(exception);
    }
}

// A missing Java is raised as an exception, so callers treat it like any failed Java call and need
// no test of their own.
Java& GetJava() {
    return Java::Exists() ? Java::Get() : throw JavaException("There is no Java on this device");
}

// Java joins a nested type to its outer class with "$", so "LoadListener" becomes
// "com.tavrin.bridge.TavrinBridge$LoadListener".
JavaRef NewProxy(std::string_view nestedInterface, Java::Listener listener) {
    const std::string name = fmt::format("{}${}", AndroidTavrinBridge::kBridgeClassName, nestedInterface);
    return GetJava().NewProxy(name, std::move(listener));
}

JavaRef ToJson(const auto& requestOrOptions) {
    return AndroidTavrinBridge::BuildJsonObject(requestOrOptions.ToBridgePayload());
}

} // namespace

/// A load between its call and its answer, seen only by the main thread. The library may answer from within the call,
/// before that has returned the handle: then the answer waits here.
struct AndroidTavrinBridge::PendingLoad {
    /// Keeps the handle's id, when there is a handle.
    void SetHandle(const std::optional<Handle>& handle) {
        if (handle)
            handleId = handle->DebugId;
    }
    void SetSuccessCallback(LoadCallback action) { success = std::move(action); }

    LoadCallback success;
    BridgeFailureCallback failure;
    // Stays empty when the library gave no handle; such a load is never put in m_LoadCallbacks.
    std::string handleId;
    std::optional<TavrinError> error;
    // Set once the Java call is over and the handle and success callback are in place. Until then
    // an answer is only recorded.
    bool returned = false;
    // Set by the first answer, or by LoadAdInternal when the call itself failed. Any later answer
    // is ignored.
    bool answered = false;
};

void AndroidTavrinBridge::Initialize(const std::optional<TavrinPlatformInitOptions>& options, InitCallback onSuccess,
                                     BridgeFailureCallback onFailure) {
    if (!options)
        return Fail(onFailure, {"android_invalid_options", "Initialization options cannot be null"});

    // One function serves both outcomes, because the proxy reports an error or none. Either
    // callback may be empty and is then skipped.
    const auto answer = [onSuccess, onFailure](const std::optional<TavrinError>& error) {
        if (error && onFailure)
            onFailure(error);
        if (!error && onSuccess)
            onSuccess(TavrinInitResult::Ok("android_bridge"));
    };
    try {
        // The arguments are positional, so their order and types have to match the Java method.
        // DataJson goes in when it has text, and CustomConfigJson takes its place when it is
        // empty.
        Call("initializeAsyncWithTimeouts",
             {options->GetAppIdString(), options->Channel, options->SubChannel, options->EnableLog, options->MediaName,
              options->MediaKey, options->TapClientId,
              options->DataJson.empty() ? options->CustomConfigJson : options->DataJson, options->ShakeEnabled,
              options->InitTimeoutMs, options->ConfigTimeoutMs, options->BiddingTimeoutMs, options->WaterfallTimeoutMs,
              options->AdNetworkTimeoutMs, NewProxy(kLoadListener, AndroidInitCallback(m_MainThread, answer))});
    } catch (const std::exception& exception) {
        Log::Error(exception.what());
        // Covers a call that never got through, such as a missing class; errors that the library
        // reports itself come through the proxy and `answer`.
        Fail(onFailure, ErrorOf(exception));
    }
}

void AndroidTavrinBridge::LoadRewardVideoAd(const OptionalRequest& request, LoadCallback onSuccess,
                                            BridgeFailureCallback onFailure) {
    LoadAdInternal(TavrinAdType::RewardVideo, request, onSuccess, onFailure);
}

void AndroidTavrinBridge::LoadInterstitialAd(const OptionalRequest& request, LoadCallback onSuccess,
                                             BridgeFailureCallback onFailure) {
    LoadAdInternal(TavrinAdType::Interstitial, request, onSuccess, onFailure);
}

void AndroidTavrinBridge::LoadBannerAd(const OptionalRequest& request, LoadCallback onSuccess,
                                       BridgeFailureCallback onFailure) {
    LoadAdInternal(TavrinAdType::Banner, request, onSuccess, onFailure);
}

void AndroidTavrinBridge::LoadSplashAd(const OptionalRequest& request, LoadCallback onSuccess,
                                       BridgeFailureCallback onFailure) {
    LoadAdInternal(TavrinAdType::Splash, request, onSuccess, onFailure);
}

// Starts a load and brings its two halves together, the returned handle and the library's answer.
// In the usual order the call returns id "7", the load is stored under the handle's id,
// DeliverIfReady finds no answer yet, and Answer delivers later. When the answer comes first,
// Answer records it and the DeliverIfReady at the end of this method delivers. A null request or
// an unknown type fails before Java is called.
void AndroidTavrinBridge::LoadAdInternal(TavrinAdType type, const OptionalRequest& request, LoadCallback onSuccess,
                                         BridgeFailureCallback onFailure) {
    if (!request)
        return Fail(onFailure, NoRequest());
    const AdKind* kind = FindKind(type);
    if (!kind)
        return Fail(onFailure, {"unsupported_type", "Unsupported ad type: " + NameOf(type)});

    // The load is shared between this method, the proxy's answer and the map, so it lives as long
    // as one of them needs it. The failure callback goes in first, since it is needed even when no
    // handle ever comes.
    const auto load = std::make_shared<PendingLoad>(PendingLoad{.failure = onFailure});
    std::string id;
    const auto thrown = Attempt("LoadAd failed", [&] {
        const auto answer = [this, load](const std::optional<TavrinError>& error) { Answer(*load, error); };
        const JavaRef proxy = NewProxy(kLoadListener, AndroidLoadCallback(m_MainThread, answer));
        // If this throws, `id` stays empty, and the branches below treat it like a call that
        // returned no handle.
        id = JavaCast<std::string>(Call(kind->loadMethod, {ToJson(*request), proxy}));
    });

    if (!id.empty()) {
        load->SetHandle(Handle::FromNative(id));
        load->SetSuccessCallback(onSuccess);
        // An older load of the same id is let go outside the lock, for it holds the caller's callbacks.
        std::shared_ptr<PendingLoad> replaced = load;
        const std::scoped_lock lock(m_LoadCallbacksLock);
        // For a new id, the map makes an empty entry and the swap leaves `replaced` null; for a
        // known id, the swap moves the older load into it. `replaced` is declared before the lock,
        // so it is destroyed after the lock is released.
        m_LoadCallbacks[load->handleId].swap(replaced);
    } else if (!load->error) {
        // Without a handle the load has failed, even if an early answer reported success. An early
        // error is kept instead, as it tells more than "invalid_handle". Marking the load answered
        // here makes Answer ignore whatever the library still sends.
        load->answered = true;
        load->error = thrown.value_or(TavrinError("invalid_handle", "Bridge returned null handle"));
    }
    // Set only after the handle, callbacks and error are settled, because from here on an answer
    // is delivered at once.
    load->returned = true;
    DeliverIfReady(*load);
}

// Keeps the first answer only. The exchange tests and sets the flag in one step, so a repeated
// onSuccess or onError ends here.
void AndroidTavrinBridge::Answer(PendingLoad& load, const std::optional<TavrinError>& error) {
    if (std::exchange(load.answered, true))
        return;
    load.error = error;
    DeliverIfReady(load);
}

// Called from both sides, after the Java call and after the answer. Whichever comes second finds
// both flags set and delivers, so the order does not matter.
void AndroidTavrinBridge::DeliverIfReady(PendingLoad& load) {
    if (!load.returned || !load.answered)
        return;
    // The entry goes before the callback is dispatched. The load itself stays alive, since the
    // caller still holds it.
    RemoveLoadCallback(load.handleId);
    if (load.error)
        Fail(load.failure, *load.error);
    else if (load.success)
        m_MainThread->Dispatch(std::bind_front(load.success, Handle::FromNative(load.handleId)));
}

// The entry holds the caller's callbacks, so it is destroyed outside the lock.
void AndroidTavrinBridge::RemoveLoadCallback(const std::string& handleId) {
    // Locals are destroyed in reverse order, so the lock is released before the entry goes. An id
    // that is not in the map gives an empty node, which is harmless.
    decltype(m_LoadCallbacks)::node_type entry;
    const std::scoped_lock lock(m_LoadCallbacksLock);
    entry = m_LoadCallbacks.extract(handleId);
}

// False means either that the library refused or that the call threw; only the second leaves a
// warning. Missing options are passed to Java as null.
bool AndroidTavrinBridge::ShowAd(const Handle& ad, const OptionalShowOptions& options) {
    bool shown = false;
    Attempt("ShowAd failed", [&] {
        shown = JavaCast<bool>(Call("showAd", {ad.DebugId, options ? ToJson(*options) : nullptr}));
    });
    return shown;
}

void AndroidTavrinBridge::DestroyAd(const Handle& ad) {
    Attempt("DestroyAd failed", [&] { Call("destroyAd", {ad.DebugId}); });
    // Runs even when Java threw, as Attempt has caught that, so the map does not keep an entry for
    // an ad that the caller has given up.
    RemoveLoadCallback(ad.DebugId);
}

bool AndroidTavrinBridge::IsAdValid(const Handle& ad) {
    bool valid = false;
    const auto ask = [&] { valid = JavaCast<bool>(Call("isAdValid", {ad.DebugId})); };
    // An empty id names no ad, so the answer is false without a call into Java or a warning.
    if (!ad.DebugId.empty())
        Attempt("IsAdValid failed", ask, "[TavrinMediation][Android] ");
    return valid;
}

void AndroidTavrinBridge::RequestPermissionIfNeeded() {
    Attempt("requestPermissionIfNeeded failed", [this] { Call("requestPermissionIfNeeded"); });
}

std::optional<std::string> AndroidTavrinBridge::GetSdkVersion() {
    JavaValue version;
    // Three results are possible: "android-error" when the call threw, the text when Java returned
    // a string, and "android-unknown" for a value of another type, such as null.
    if (Attempt("getSdkVersion failed", [&] { version = Call("getSdkVersion"); }))
        return "android-error";
    const std::string* text = std::get_if<std::string>(&version);
    return text ? *text : "android-unknown";
}

void AndroidTavrinBridge::ShowRewardVideoAutoAd(const OptionalRequest& request, RewardAutoAdListenerPtr listener) {
    ShowAutoAd(TavrinAdType::RewardVideo, request, {}, listener);
}

void AndroidTavrinBridge::ShowInterstitialAutoAd(const OptionalRequest& request, AutoAdListenerPtr listener) {
    ShowAutoAd(TavrinAdType::Interstitial, request, {}, listener);
}

void AndroidTavrinBridge::ShowBannerAutoAd(const OptionalRequest& request, const OptionalShowOptions& options,
                                           AutoAdListenerPtr listener) {
    ShowAutoAd(TavrinAdType::Banner, request, options, listener);
}

void AndroidTavrinBridge::ShowSplashAutoAd(const OptionalRequest& request, const OptionalShowOptions& options,
                                           AutoAdListenerPtr listener) {
    ShowAutoAd(TavrinAdType::Splash, request, options, listener);
}

// Loads and shows in one Java call, and leaves no entry in m_LoadCallbacks. The library's events
// reach `listener` through the proxy, and this method reports only a request that is missing or a
// call that threw.
void AndroidTavrinBridge::ShowAutoAd(TavrinAdType type, const OptionalRequest& request,
                                     const OptionalShowOptions& options, AutoAdListenerPtr listener) {
    const AdKind& kind = *FindKind(type);
    const auto show = [&] {
        JavaArgs args{ToJson(*request)};
        // Kinds that take options always get the argument, with defaults when the caller gave
        // none, so the number of arguments fits the Java method.
        if (kind.autoTakesOptions)
            args.push_back(ToJson(options.value_or(TavrinAdShowOptions{})));
        args.push_back(NewProxy(kind.autoListener, AndroidAutoAdCallback(m_MainThread, listener)));
        Call(kind.autoMethod, args);
    };
    const auto error = request ? Attempt(fmt::format("Show{}AutoAd failed", NameOf(type)), show) : NoRequest();
    // The error goes through the dispatcher like the library's own events, so the listener hears
    // both on the main thread.
    if (error && listener)
        m_MainThread->Dispatch([listener, error] { listener->OnError(*error); });
}

// There is no callback here, so a null request or a failed call shows only as a warning.
void AndroidTavrinBridge::PreLoad(const OptionalRequest& request, int type) {
    if (!request)
        return Log::Warning(fmt::format("{}PreLoad called with null request", kLogPrefix));
    Attempt("PreLoad failed", [&] { Call("preLoad", {ToJson(*request), type}); });
}

JavaRef AndroidTavrinBridge::BuildJsonObject(const BridgePayload& payload) {
    JavaRef json;
    // When the object cannot be created, `json` stays null too, the loop below adds nothing, and
    // the Java method receives null.
    if (!payload.empty())
        Attempt("Failed to build json object", [&] { json = GetJava().NewObject("org.json.JSONObject", {}); });
    // Each entry has its own Attempt, so one value that Java rejects costs only that entry and the
    // rest still go in.
    for (const auto& [key, value] : payload)
        if (json && !key.empty() && !std::holds_alternative<std::monostate>(value))
            Attempt("Failed to add extra " + key, [&] { json->Call("put", {key, value}); });
    return json;
}

JavaValue AndroidTavrinBridge::Call(std::string_view method, const JavaArgs& args) {
    Java& java = GetJava();
    // The class is looked up on the first call and kept. If the lookup throws, nothing is cached
    // and the next call tries again.
    if (!m_CachedBridgeClass)
        m_CachedBridgeClass = java.FindClass(kBridgeClassName);
    return m_CachedBridgeClass->Call(method, args);
}

void AndroidTavrinBridge::Fail(BridgeFailureCallback onFailure, TavrinError error) {
    // The callback and the error are moved into the action, which may run after this call's
    // arguments are gone.
    if (onFailure)
        m_MainThread->Dispatch(std::bind_front(std::move(onFailure), std::move(error)));
}

} // namespace velmora::Tavrin::Mediation
