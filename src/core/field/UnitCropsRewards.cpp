/*
 * Works out what one harvest pays. Both methods start from the unit table's amount, apply a
 * running boost, and then multiply in drinks, a chance to double, the hundredth harvest and the
 * attacker's skill. They read the crop's record and the harvest counter, so the result depends on
 * being called before the record is cleared and on whether the harvest has been counted yet.
 */
#include "core/field/FieldFormulas.h"
#include "core/field/UnitCropsControl.h"
#include "core/frame/Bars.h"
#include "tables/EnergyConfig.h"
#include "tables/GameConfig.h"
#include "tables/UnitConfig.h"

namespace velmora {
namespace {

using namespace formulas;

double drink(int index) {
    return Tables().m_EnergyConfig->GetEnergyVal(index);
}

bool IsHundredthHarvest() {
    // Also true while the counter is still 0.
    return static_cast<long long>(Player().GetAchievementDataVals(UnlockType::A_1)) % 100 == 0;
}

/// What the forms that the lightning or the wave has learned multiply its harvests by.
double FormFactor(int attribute) {
    // Level 2, for example, turns 100 into 135; a level outside 1 to 3 changes nothing.
    switch (skillLevel(attribute)) {
    case 1: return 1.2f;
    case 2: return 1.35f;
    case 3: return 1.5f;
    default: return 1;
    }
}

void CountKind(int id) {
    if (id == units::kPumpkin) {
        count(UnlockType::A_4);
    } else if (id == units::kCabbage) {
        count(UnlockType::A_3);
    } else if (id == units::kCarrot) {
        count(UnlockType::A_2);
        Player().GetNoviceManager().SetNovice(NoviceType::S2, units::kCarrot, 1);
    }
}

} // namespace

void UnitCropsControl::CalculateGC(UnitType attacker) {
    double coins = withCoinBoost(Tables().m_UnitConfig->GetCropsCoin(&m_UnitRecord));
    if (gem(gems::kDoubleCoins) + talent(talents::kDoubleCoins) + drink(drinks::kRedWine) / 100 > roll())
        coins += coins;
    // Dice and beer multiply each other: a dice factor of 1.2 and a beer value of 10 give 1.2 *
    // 1.1 = 1.32.
    coins *= diceFactor() * (drink(drinks::kBeer) / 100 + 1);
    if (IsHundredthHarvest())
        coins *= talent(talents::kHundredthCoins);
    // The wave has its own attribute for coins, a percentage, whereas the lightning earns by its
    // form. For experience it is the wave's form that counts.
    if (attacker == UnitType::Skill4)
        coins *= skill(skills::kWaveCoins) / 100 + 1;
    else if (attacker == UnitType::Skill3)
        coins *= FormFactor(skills::kLightningForm);

    if (FlyingIcons* icons = flyingIcons())
        icons->ShowCrops(GetNode(), m_UnitRecord.id, coins);
    Player().AddGC(coins, false);
}

void UnitCropsControl::CalculateEXP(UnitType attacker) {
    // The harvest is counted by kind here and not in CalculateGC, so this must run exactly once
    // for each harvest.
    CountKind(m_UnitRecord.id);
    double exp = withExpBoost(Tables().m_UnitConfig->GetCropsExp() * Player().GetSData().GetFlowerVal());
    exp *= drink(drinks::kCoffee) / 100 + 1;
    if (sum(UT016, UT225, UT226) + gem(gems::kDoubleExp) + talent(talents::kDoubleExp) + drink(drinks::kBlackTea) >
        roll())
        exp *= 2;
    // The buff is kept in the crop's own record and multiplies whatever has been gathered so far,
    // a doubling included.
    if (m_UnitRecord.buffType == BuffType::EXP)
        exp *= m_UnitRecord.buffVal;
    if (IsHundredthHarvest())
        exp *= talent(talents::kHundredthExp);
    if (attacker == UnitType::Skill4)
        exp *= FormFactor(skills::kWaveForm);
    Player().AddPlayerExp(exp, &GetNode());
}

} // namespace velmora
