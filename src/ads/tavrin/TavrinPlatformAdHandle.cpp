#include "ads/tavrin/TavrinPlatformAdHandle.h"

#include "platform/system/Random.h"

#include <fmt/core.h>

namespace velmora::Tavrin::Mediation {

// Not from the rules' stream: an ad must not change what grows on the field.
std::string NewHexId() {
    RandomStream& random = Random::Get().ForLooks();
    const std::uint64_t high = random.NextBits();
    return fmt::format("{:016x}{:016x}", high, random.NextBits());
}

} // namespace velmora::Tavrin::Mediation
