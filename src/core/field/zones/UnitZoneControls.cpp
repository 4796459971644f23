/*
 * Turns angels and markers into zones that last for a limited time. InitControl works out the
 * look, scale, buff and extra time from the player's attributes; Cast writes them to the
 * BuffControl under that look and starts the timer that switches the unit off. Each subclass tests
 * for one id and treats any other as its second kind.
 */
#include "core/field/zones/UnitZoneControls.h"

#include "core/field/FieldFormulas.h"
#include "core/field/zones/BuffControl.h"
#include "platform/scene/Node.h"
#include "toolkit/OutLog.h"

namespace velmora {
namespace {

using namespace formulas;

constexpr float kStaySeconds = 10;
constexpr double kZoneScale = 3;
constexpr double kCoinFactor = 1.3;
constexpr double kGemFactor = 2;

/// An angel whose value would turn its purpose round does nothing.
double NeutralUnless(bool isSound, double value) {
    // A front angel's factor of 0 would wipe out the experience, and a side angel's 1.2 would
    // raise the coins; both are logged and become 1.
    if (!isSound)
        OutLog::LogErrorFormat("buffVal:{0}", value);
    return isSound ? value : 1;
}

} // namespace

void UnitZone::Awake() {
    m_Looks = Looks(GetNode(), m_LookPath, 2);
}

void UnitZone::Cast(const Zone& zone) {
    m_Looks.Show(zone.look);
    auto& buff = m_Looks[zone.look].At<BuffControl>("Buff");
    // Scales the buff's node and not the unit, so a wider zone leaves the figure at its size.
    buff.GetNode().SetScale(static_cast<float>(zone.scale));
    buff.id = m_UnitRecord.id;
    buff.buffType = zone.buffType;
    buff.buffVal = zone.buffVal;
    // Set before the routine starts, since that reads it: 5 extra seconds make a stay of 15.
    m_Timer = kStaySeconds + static_cast<float>(zone.extraSeconds);
    StartRoutine(CooldownRoutine());
}

Routine UnitZone::CooldownRoutine() {
    co_await Seconds(m_Timer);
    GetNode().SetActive(false);
}

void UnitStatueControl::InitControl() {
    if (m_UnitRecord.id == units::kFrontAngel) {
        count(UnlockType::A_21);
        const double factor = t(UT017);
        Cast({0, t(UT307) * kZoneScale, BuffType::EXP, NeutralUnless(factor > 0, factor), t(UT303)});
    } else {
        count(UnlockType::A_20);
        const double factor = t(UT105) * talent(talents::kSideAngelCoins);
        // This zone has a fixed scale and no extra time. UT105 at 0.5 and a talent of 1.2 give a
        // factor of 0.6, which passes the check.
        Cast({1, kZoneScale, BuffType::ReduceGC, NeutralUnless(factor <= 1, factor)});
    }
}

void UnitMarkerControl::InitControl() {
    // A negative UT102 cannot shorten the stay to less than 10 seconds.
    const double extraSeconds = std::max(t(UT102), 0.0);
    if (m_UnitRecord.id == units::kCoinMarker) {
        count(UnlockType::A_19);
        // With all four attributes at 1, the factor is the plain 1.3.
        const double factor = t(UT053) * kCoinFactor * t(UT247) * t(UT248) * t(UT249);
        Cast({0, t(UT051) * kZoneScale * t(UT235) * t(UT236), BuffType::GC, factor, extraSeconds});
    } else {
        count(UnlockType::A_18);
        Cast({1, t(UT101) * kZoneScale * t(UT218), BuffType::Gem, kGemFactor, extraSeconds});
    }
}

} // namespace velmora
