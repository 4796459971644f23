/*
 * Hands the input to the ad event router as a native event while a reward video exists.
 */
#include "ads/tavrin/TavrinSdk.h"
#include "fuzz/Fuzz.h"

namespace velmora {

void Fuzz(Harness&, std::string_view input) {
    using namespace Tavrin::Mediation;
    const auto ad = TavrinRewardVideoAd::Create(TavrinSdk::Get().GetBridge(), {"ad"}, 1);
    TavrinAdEventRouter::Get().HandleNativeEvent(input);
}

} // namespace velmora
