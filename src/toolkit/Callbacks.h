#pragma once

#include "platform/base/Enum.h"

#include <functional>
#include <string>

namespace velmora {

class Node;
enum class ADType : int;
enum class EffectType : int;
enum class ViewType : int;

/// How a dialog or a rewarded ad ended.
VELMORA_ENUM(CallbackType, Empty = 0, Confirm, Cancel);

using MyDelegateFun = std::function<void()>;
using MyDelegateFun1 = std::function<void(int value)>;
using MyDelegateFun2 = std::function<void(int value1, int value2)>;
using MyDelegateFunStr = std::function<void(const std::string& data)>;
using SceneObjectHandler = std::function<void(Node& go)>;
using SceneObjectIdHandler = std::function<void(Node& go, int id)>;
using ViewChangedHandler = std::function<void(ViewType viewType)>;
using EffectTriggerHandler = std::function<void(EffectType effectType)>;
using SystemCommandHandler = std::function<void(CallbackType type)>;
using SystemCommandValueHandler = std::function<void(CallbackType type, int value)>;
using AdStatusHandler = std::function<void(CallbackType callbackType, ADType adType, int val)>;

/// `message` is the body, or on failure the error text. `resultCode` is the caller's own value, not an HTTP status.
using HttpResponseHandler = std::function<void(bool isSuccess, const std::string& message, int resultCode)>;

} // namespace velmora
