#pragma once

#include "ads/tavrin/ITavrinPlatformBridge.h"
#include "platform/java/Java.h"

namespace velmora::Tavrin::Mediation {

class MainThreadDispatcher;

/// The outcome of an initialisation or a load: an error, or none.
using AnswerCallback = std::function<void(const std::optional<TavrinError>&)>;

// What the bridge's Java proxies do. Each reads its call on the library's thread and passes it to the main thread.

Java::Listener AndroidInitCallback(std::shared_ptr<MainThreadDispatcher> mainThread, AnswerCallback answer);
Java::Listener AndroidLoadCallback(std::shared_ptr<MainThreadDispatcher> mainThread, AnswerCallback answer);

/// For all four kinds of auto ad; the reward reaches only a listener that can hear one.
Java::Listener AndroidAutoAdCallback(std::shared_ptr<MainThreadDispatcher> mainThread, AutoAdListenerPtr listener);

} // namespace velmora::Tavrin::Mediation
