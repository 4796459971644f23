/*
 * Builds the listeners that Java proxies call when the ad library reports on an initialisation, a
 * load or an auto ad. A listener picks the event by the Java method's name, reads the arguments
 * into C++ values at once, and hands an action with those values to MainThreadDispatcher. Method
 * names it does not know do nothing for an initialisation or a load, and give an empty action for
 * an auto ad.
 */
#include "ads/tavrin/AndroidCallbacks.h"

#include "ads/tavrin/MainThreadDispatcher.h"

namespace velmora::Tavrin::Mediation {
namespace {

constexpr std::string_view kUnnamedError = "android_error";

// The first argument is the code and the second the message. An empty code is replaced, so a load
// error with code "" is reported as "android_error".
TavrinError ReadError(const JavaArgs& args, std::string_view defaultCode) {
    const auto code = JavaCast<std::string>(args.at(0));
    return {code.empty() ? std::string(defaultCode) : code, JavaCast<std::string>(args.at(1))};
}

TavrinRewardVerificationEventArgs ReadReward(const JavaArgs& args) {
    return {JavaCast<bool>(args.at(0)), JavaCast<int>(args.at(1)), JavaCast<std::string>(args.at(2)),
            JavaCast<int>(args.at(3)), JavaCast<std::string>(args.at(4))};
}

Java::Listener LoadListener(std::shared_ptr<MainThreadDispatcher> mainThread, AnswerCallback answer,
                            std::string_view defaultCode) {
    // `args` is only a reference to the call's arguments, so ReadError runs here and not in the
    // dispatched action. `defaultCode` is captured as a view and must point to lasting text; both
    // callers pass literals or constants.
    return [=](std::string_view method, const JavaArgs& args) {
        if (method == "onSuccess")
            mainThread->Dispatch(std::bind_front(answer, std::nullopt));
        else if (method == "onError")
            mainThread->Dispatch(std::bind_front(answer, ReadError(args, defaultCode)));
    };
}

MainThreadDispatcher::Action ReadAutoAdCall(const AutoAdListenerPtr& listener, std::string_view method,
                                            const JavaArgs& args) {
    if (method == "onAdShow")
        return [listener] { listener->OnAdShow(); };
    if (method == "onAdClick")
        return [listener] { listener->OnAdClick(); };
    if (method == "onAdClose")
        return [listener] { listener->OnAdClose(); };
    if (method == "onError")
        return [listener, error = ReadError(args, kUnnamedError)] { listener->OnError(error); };
    // A reward for a listener of another kind fails this cast and falls through to the empty
    // action. The new shared pointer keeps the listener alive until the action has run.
    if (const auto rewarded = std::dynamic_pointer_cast<ITavrinRewardVideoAutoAdListener>(listener);
        rewarded && method == "onRewardVerify")
        return [rewarded, reward = ReadReward(args)] { rewarded->OnRewardVerify(reward); };
    return {};
}

} // namespace

Java::Listener AndroidInitCallback(std::shared_ptr<MainThreadDispatcher> mainThread, AnswerCallback answer) {
    return LoadListener(std::move(mainThread), std::move(answer), "android_init_failed");
}

Java::Listener AndroidLoadCallback(std::shared_ptr<MainThreadDispatcher> mainThread, AnswerCallback answer) {
    return LoadListener(std::move(mainThread), std::move(answer), kUnnamedError);
}

Java::Listener AndroidAutoAdCallback(std::shared_ptr<MainThreadDispatcher> mainThread, AutoAdListenerPtr listener) {
    return [=](std::string_view method, const JavaArgs& args) {
        if (listener)
            mainThread->Dispatch(ReadAutoAdCall(listener, method, args));
    };
}

} // namespace velmora::Tavrin::Mediation
