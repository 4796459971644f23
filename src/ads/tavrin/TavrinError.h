#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velmora::Tavrin::Mediation {

/// A failure of the client. It is handed to a callback or a listener, never thrown.
struct TavrinError {
    /// An empty code becomes "unknown".
    TavrinError(std::string code, std::string message, std::string adapter = {}, std::string network = {});

    std::string ToString() const;

    std::string Code;
    std::string Message;
    std::string Adapter;
    std::string Network;
};

using FailureCallback = std::function<void(const TavrinError&)>;

/// As FailureCallback, from a bridge, which may fail without saying why.
using BridgeFailureCallback = std::function<void(const std::optional<TavrinError>&)>;

} // namespace velmora::Tavrin::Mediation
