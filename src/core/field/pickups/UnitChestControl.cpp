/*
 * Takes a chest through two hits, with the look on show as the only record of its stage.
 * InitControl picks the set of looks by id and shows it closed. The first hit shows the open look,
 * closes the trigger and fixes the payout; a timer then deals the second hit, which pays and hides
 * the chest. Awake has to build both sets before InitControl can show one.
 */
#include "core/field/pickups/UnitChestControl.h"

#include "core/audio/AudioSourceControl.h"
#include "core/field/FieldFormulas.h"
#include "core/frame/Bars.h"
#include "platform/scene/Node.h"
#include "tables/GameConfig.h"
#include "tables/UnitConfig.h"
#include "toolkit/OutLog.h"

namespace velmora {
namespace {

using namespace formulas;

enum Stage { kClosed, kOpen, kStageCount };

constexpr float kOpenSeconds = 0.5f;

// In carrots.
constexpr double kOrdinaryWorth = 25;
constexpr double kGoldWorth = 50;

} // namespace

void UnitChestControl::Awake() {
    m_P1 = Looks(GetNode(), "Chest1/{0}", kStageCount);
    m_P2 = Looks(GetNode(), "Chest2/{0}", kStageCount);
}

void UnitChestControl::InitControl() {
    const int id = m_UnitRecord.id;
    const bool isGold = id == units::kGoldChest || id == units::kTalentChest;
    m_P1.Show(id == units::kChest ? kClosed : Looks::kNone);
    m_P2.Show(isGold ? kClosed : Looks::kNone);
    // An id that is none of the three leaves this null, so the chest is not made to appear and
    // TakeHit finds no stage to act on.
    m_PTmp = id == units::kChest ? &m_P1 : isGold ? &m_P2 : nullptr;
    m_Coin = m_EXP = 0;
    if (m_PTmp)
        Appear();
    else
        OutLog::LogErrorFormat("m_UnitRecord.id:{0}", id);
}

bool UnitChestControl::TakeHit() {
    const int stage = m_PTmp ? m_PTmp->GetShown() : Looks::kNone;
    if (stage == kClosed)
        Open();
    else if (stage == kOpen)
        Pay();
    else
        OutLog::LogErrorFormat("id:{0}", m_UnitRecord.id);
    // The stage was read before Open changed it, so the opening hit returns false and the paying
    // one true.
    return stage == kOpen;
}

void UnitChestControl::Open() {
    m_PTmp->Show(kOpen);
    // Any hit on an open chest pays, however early it comes, so the trigger closes here and the
    // next hit is left to the timer.
    SetTrigger(false);

    const bool isOrdinary = m_UnitRecord.id == units::kChest;
    count(isOrdinary ? UnlockType::A_7 : UnlockType::A_8);
    count(UnlockType::A_6);
    PlaySound(AudioClipType::chest);

    UnitConfig& crops = *Tables().m_UnitConfig;
    const double worth = isOrdinary ? kOrdinaryWorth + t(UT030) : kGoldWorth + t(UT043);
    const bool hasExp = m_UnitRecord.id == units::kTalentChest || level(isOrdinary ? UT029 : UT041) > 0;
    // An ordinary chest with UT030 at 5 is worth 30 carrots; with GetCropsCoin at 2 that makes 60
    // coins before the dice factor and the coin boost.
    m_Coin = withCoinBoost(worth * crops.GetCropsCoin() * (level(UT309) > 0 ? diceFactor() : 1));
    m_EXP = hasExp ? withExpBoost(worth * crops.GetCropsExp()) : 0;
    StartRoutine(TimerControl());
}

Routine UnitChestControl::TimerControl() {
    co_await Seconds(kOpenSeconds);
    // Goes through Atk instead of calling Pay, so the chest pulses once more as it pays.
    Atk(UnitType::Empty);
}

void UnitChestControl::Pay() {
    Player().AddGC(m_Coin, false);
    Player().AddPlayerExp(m_EXP, &GetNode());
    if (FlyingIcons* icons = flyingIcons())
        icons->ShowGC(GetNode(), m_UnitRecord.id, m_Coin);
    Vanish();
}

} // namespace velmora
