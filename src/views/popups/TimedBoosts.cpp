/*
 * Supplies the fixed table of timed boosts; UTBaseView works from one row of it.
 */
#include "views/popups/TimedBoosts.h"

namespace velmora {
namespace {

using enum EffectType;

// Just the first row has no extension node and refuses to start without a duration; the rest keep
// the default of false.
constexpr TimedBoost kBoosts[] = {
    {ViewType::UT015View, UT015, UT026, Empty, UT033, UT020, 3, ADType::AD_UT015, UnlockType::A9, true},
    {ViewType::UT106View, UT106, UT107, UT203, UT108, UT109, 4, ADType::AD_UT106, UnlockType::A10},
    {ViewType::UT110View, UT110, UT111, UT207, UT112, UT113, 4, ADType::AD_UT110, UnlockType::A11},
    {ViewType::UT123View, UT123, UT124, UT214, UT126, UT125, 5, ADType::AD_UT123, UnlockType::A12},
    {ViewType::UT127View, UT127, UT128, UT211, UT130, UT129, 5, ADType::AD_UT127, UnlockType::A13},
};

} // namespace

std::span<const TimedBoost> TimedBoosts() {
    return kBoosts;
}

} // namespace velmora
