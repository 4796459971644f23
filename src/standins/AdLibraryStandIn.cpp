/*
 * Answers the calls of the ad library's bridge by name and turns each ad into a placeholder video.
 * FindClass gives out an object that forwards to CallBridge; loading hands back a handle, and
 * showing uses it up. Play runs both kinds of ad and reports show, reward and close, which
 * ShowLoadedAd sends as JSON messages and ShowAutoAd as listener calls. Proxies post their calls
 * to the application, so a listener made here hears nothing until the call that caused it has
 * returned.
 */
#include "standins/AdLibraryStandIn.h"

#include "platform/system/Application.h"
#include "standins/VideoPlaceholder.h"

#include <fmt/core.h>

#include <map>

namespace velmora {
namespace {

// Long enough for a video to start and end in separate steps when its ending is set in advance.
constexpr float kSteeredVideoSeconds = 0.25f;

/// An object whose methods are one function.
class FunctionObject final : public JavaObject {
public:
    using Methods = std::function<JavaValue(std::string_view, const JavaArgs&)>;

    explicit FunctionObject(Methods methods) : m_Methods(std::move(methods)) {}

    JavaValue Call(std::string_view method, const JavaArgs& args) override { return m_Methods(method, args); }

private:
    Methods m_Methods;
};

/// As much of org.json.JSONObject as is needed: "put" and "opt".
class JsonObject final : public JavaObject {
public:
    JavaValue Call(std::string_view method, const JavaArgs& args) override {
        // Looking up a key creates it, so asking for an absent one yields an empty value and not
        // an error. The reference lets "put" write straight into the map.
        JavaValue& member = m_Members[JavaCast<std::string>(args.at(0))];
        if (method == "put")
            member = args.at(1);
        return member;
    }

private:
    std::map<std::string, JavaValue> m_Members;
};

void RequireClass(std::string_view name, std::string_view known) {
    if (name != known)
        throw JavaException(fmt::format("The stand-in ad library has no class {}", name));
}

} // namespace

JavaRef AdLibraryStandIn::FindClass(std::string_view name) {
    RequireClass(name, "com.tavrin.bridge.TavrinBridge");
    // The object keeps a plain pointer to this library and must not be called after it is gone.
    return std::make_shared<FunctionObject>(std::bind_front(&AdLibraryStandIn::CallBridge, this));
}

JavaRef AdLibraryStandIn::NewObject(std::string_view className, const JavaArgs&) {
    RequireClass(className, "org.json.JSONObject");
    return std::make_shared<JsonObject>();
}

JavaRef AdLibraryStandIn::NewProxy(std::string_view, Listener listener) {
    return std::make_shared<FunctionObject>([listener](std::string_view method, const JavaArgs& args) {
        // The method name and arguments are copied, because the caller's own may be gone when the
        // posted call runs. Exists is asked at that later moment, not now.
        Application::Get().Post([listener, method = std::string(method), args] {
            if (Exists())
                listener(method, args);
        });
        return JavaValue();
    });
}

JavaValue AdLibraryStandIn::CallBridge(std::string_view method, const JavaArgs& args) {
    // Both are functions so that arguments are read only where a method has them; "getSdkVersion"
    // may come with none.
    const auto listener = [&] { return JavaCast<JavaRef>(args.at(args.size() - 1)); };
    const auto handle = [&] { return JavaCast<std::string>(args.at(0)); };

    if (method == "getSdkVersion")
        return "stand-in";
    if (method == "isAdValid")
        return m_LoadedAds.contains(handle());
    if (method == "showAd")
        return ShowLoadedAd(handle());
    // Takes every kind of load call, with the listener last. "preLoad" does not begin with "load"
    // and falls through to the list below.
    if (method.starts_with("load"))
        return LoadAd(listener());

    if (method == "initializeAsyncWithTimeouts")
        listener()->Call("onSuccess", {});
    else if (method == "destroyAd")
        m_LoadedAds.erase(handle());
    else if (method.ends_with("AutoAd"))
        ShowAutoAd(JavaCast<JavaRef>(args.at(0)), listener(), method == "showRewardVideoAutoAd");
    else if (method != "requestPermissionIfNeeded" && method != "preLoad")
        throw JavaException(fmt::format("The stand-in ad library has no method {}", method));
    return {};
}

std::string AdLibraryStandIn::LoadAd(const JavaRef& listener) {
    listener->Call("onSuccess", {});
    // The count never goes down, so handles run "ad-1", "ad-2" and so on, and a destroyed one is
    // not given out again.
    return *m_LoadedAds.insert(fmt::format("ad-{}", ++m_LoadCount)).first;
}

bool AdLibraryStandIn::ShowLoadedAd(const std::string& handle) {
    // Erasing first makes a handle good for one showing: an unknown or used one gives false and
    // plays nothing. It is spent even when Play then fails.
    return m_LoadedAds.erase(handle) && Play([handle](Event event) {
               // The piece after the event's name goes in unquoted, so it brings its own quotes.
               // For "ad-1" a reward gives
               // {"handle":"ad-1","eventName":"reward","data":{"rewardVerify":true}}.
               const std::string_view rest = event == Event::Show     ? R"("show")"
                                             : event == Event::Reward ? R"("reward","data":{"rewardVerify":true})"
                                                                      : R"("close")";
               PostMessage("TavrinMediationEventReceiver", "OnNativeEvent",
                           fmt::format(R"({{"handle":"{}","eventName":{}}})", handle, rest));
           });
}

void AdLibraryStandIn::ShowAutoAd(const JavaRef& request, const JavaRef& listener, bool rewarded) {
    // The request may be null; the reward's amount and name are then empty values.
    const auto asked = [&](const char* key) { return request ? request->Call("opt", {key}) : JavaValue(); };
    const JavaArgs reward{true, asked("reward_amount"), asked("reward_name"), 0, ""};
    // Captures by copy, since the video goes on after this method has returned.
    const bool playing = Play([=](Event event) {
        if (event != Event::Reward)
            listener->Call(event == Event::Show ? "onAdShow" : "onAdClose", {});
        else if (rewarded)
            listener->Call("onRewardVerify", reward);
    });
    // Play fails before it reports anything, so a listener gets either the error or the show and
    // close, never both.
    if (!playing)
        listener->Call("onError", {"no_fill", "暂时没有可播放的视频"});
}

bool AdLibraryStandIn::Play(std::function<void(Event)> report) const {
    if (m_Ending == Ending::Error)
        return false;
    report(Event::Show);
    const float seconds = m_Ending == Ending::ByPlayer ? kVideoSeconds : kSteeredVideoSeconds;
    // The ending is read now, so a later SetEnding leaves this video alone. With Ending::Close the
    // short video runs out and counts as watched, yet closesEarly holds the reward back. A reward
    // comes before the close.
    VideoPlaceholder::Show(seconds, [report, closesEarly = m_Ending == Ending::Close](bool watched) {
        if (watched && !closesEarly)
            report(Event::Reward);
        report(Event::Close);
    });
    return true;
}

} // namespace velmora
