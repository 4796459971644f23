/*
 * Fills in a failure's code when none was given, and formats all four parts as one text for the
 * log.
 */
#include "ads/tavrin/TavrinError.h"

#include <fmt/core.h>

namespace velmora::Tavrin::Mediation {

// The test for an empty code runs before the move, so it still sees the caller's text.
TavrinError::TavrinError(std::string code, std::string message, std::string adapter, std::string network)
    : Code(code.empty() ? "unknown" : std::move(code)), Message(std::move(message)), Adapter(std::move(adapter)),
      Network(std::move(network)) {}

std::string TavrinError::ToString() const {
    return fmt::format("TavrinError(Code={}, Message={}, Adapter={}, Network={})", Code, Message, Adapter, Network);
}

} // namespace velmora::Tavrin::Mediation
