/*
 * Shows one of four sizes by id and pays on the first hit, with a worth that grows with the size.
 * TakeHit returns false although it pays, so callers of Atk cannot tell from the result that a
 * sack was paid.
 */
#include "core/field/pickups/UnitSackControl.h"

#include "core/field/FieldFormulas.h"
#include "core/frame/Bars.h"
#include "tables/GameConfig.h"
#include "tables/UnitConfig.h"
#include "toolkit/OutLog.h"

namespace velmora {
namespace {

using namespace formulas;

constexpr UnlockType kCounters[] = {UnlockType::A_9, UnlockType::A_10, UnlockType::A_11, UnlockType::A_12};

// In carrots.
constexpr double kSmallestWorth = 60;
constexpr double kWorthPerSize = 20;

} // namespace

void UnitSackControl::Awake() {
    m_Sizes = Looks(GetNode(), "Sack{0}/1", std::ssize(kCounters));
}

void UnitSackControl::InitControl() {
    // Turns the id into an index from 0. The check below relies on Show leaving kNone for an index
    // that has no look.
    m_Sizes.Show(m_UnitRecord.id - units::kSack1);
    if (m_Sizes.GetShown() != Looks::kNone)
        Appear();
    else
        OutLog::LogErrorFormat("m_UnitRecord.id:{0}", m_UnitRecord.id);
}

bool UnitSackControl::TakeHit() {
    Vanish();
    const int size = m_Sizes.GetShown();
    if (size != Looks::kNone)
        count(kCounters[size]);

    // Before UT062 and UT221 are added, the smallest sack is worth 60 carrots and the largest 60 +
    // 20 * 3 = 120.
    const double worth = sum(UT062, UT221) + kSmallestWorth + kWorthPerSize * std::max(size, 0);
    const double factor = talent(talents::kSackCoins);
    // A talent value of zero or less counts as a factor of 1, so it cannot wipe out the coins.
    const double coins = withCoinBoost(worth * Tables().m_UnitConfig->GetCropsCoin() * (factor > 0 ? factor : 1));
    if (FlyingIcons* icons = flyingIcons())
        icons->ShowGC(GetNode(), m_UnitRecord.id, coins);
    Player().AddGC(coins, false);
    return false;
}

} // namespace velmora
