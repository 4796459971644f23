// The part of AchievementConfig that looks at the player.

#include "tables/AchievementConfig.h"
#include "tables/AchievementRedDot.h"
#include "tables/EnergyConfig.h"
#include "tables/Formulas.h"
#include "tables/GameConfig.h"
#include "tables/Lookup.h"
#include "tables/UnitConfig.h"
#include "toolkit/ToolsManager.h"

#include <algorithm>

namespace velmora {

using namespace formulas;

namespace {

using enum UnlockType;

// With all bonuses at 1 these are the robot's own figures; the getters below scale them and, for
// the period and the speed, check the result against a limit.
constexpr double kBaseArea = 0.75;
constexpr double kBasePeriod = 2.5;
constexpr double kShortestPeriod = 1;
constexpr double kBaseSpeed = 3;
constexpr double kTopSpeed = 6;

// A tier without a saved entry gives false, so callers never read through a null entry and never
// count that tier.
bool IsUnclaimed(const AchievementInfo& tier) {
    const AchievementData* data = PlayerValues::Get().GetAchievementDatasByID(tier.unlockType, tier.Id);
    return data && data->T != RewardType::E;
}

} // namespace

std::string AchievementInfo::GetDescEx() const {
    return Format(GetDesc(), ToolsManager::NumFormat(primary1));
}

std::string AchievementInfo::GetDescEx2() const {
    // This kind has no case of its own in GetUnlockTypeValue, so its figure is read here straight
    // from the save and printed without NumFormat.
    if (unlockType == A_45)
        return Format(GetDesc(), std::to_string(saved().GICount));
    const double figure = Tables().m_AchievementConfig->GetUnlockTypeValue(unlockType);
    return Format(GetDesc(),
                  unlockType == A_44 ? ToolsManager::SecondToHour2(figure) : ToolsManager::NumFormat(figure));
}

// Empty passes before any lookup, which also keeps GetUnlockTypeValue from logging it. A figure
// equal to the threshold counts as reached.
bool AchievementConfig::SwitchUnlockType(UnlockType type, double threshold) const {
    return type == UnlockType::Empty || GetUnlockTypeValue(type) >= threshold;
}

// The named cases are worked out on demand from the save, the unit table or the formulas. The
// default reads the stored counters that SetUnlockTypeValue writes, so a new kind needs a case
// only if its figure is not such a counter.
double AchievementConfig::GetUnlockTypeValue(UnlockType type) const {
    UnitConfig& unitConfig = *Tables().m_UnitConfig;
    switch (type) {
    case UnlockType::Empty: LogMiss("unlockType:", type); return 0;
    case A1: return saved().LoginDayCount;
    case A2: return saved().HGC;
    case A3: return saved().PlayerLevel;
    case A4: return saved().HGI;
    case A5: return unitConfig.GetUnitCommon(UnitCommon::Count, UnitType::Crops);
    case A_5: return saved().HSkillStone;
    case A_15: return unitConfig.GetCrops10001();
    case A_16: return unitConfig.GetCrops10002();
    case A_17: return unitConfig.GetCrops10003();
    case A_22: return t(UT002) / 100;
    case A_23: return GetArea();
    case A_24: return GetAtkSpeed();
    case A_29: return GetMoveSpeed();
    case A_44: return saved().GameTimer;
    default: return PlayerValues::Get().GetAchievementDataVals(type);
    }
}

// The amount is stored first, so progress is kept even when the dot does not exist or the type has
// no family. The total is then read back and compared, not the amount passed in.
void AchievementConfig::SetUnlockTypeValue(UnlockType type, double amount) const {
    PlayerValues::Get().SetAchievementDataVals(type, amount);
    const Family* family = m_AchievementTypes.Find(type);
    if (!AchievementRedDot::Exists() || !family)
        return;
    const double count = PlayerValues::Get().GetAchievementDataVals(type);
    const bool claimable = std::ranges::any_of(
        *family, [count](const auto& tier) { return IsUnclaimed(tier.second) && count >= tier.second.primary1; });
    // While this node's value is not above 0 the dot stays as it was, neither set nor cleared.
    if (t(UT131) > 0)
        AchievementRedDot::Get().SetAchievementRedDot(claimable);
}

int AchievementConfig::CheckAchievementUnlock() const {
    int claimable = 0;
    // IsUnclaimed is tested first, so figures are computed only for tiers that pass it. Each tier
    // that passes both tests adds 1.
    for (const auto& [type, family] : m_AchievementTypes) {
        for (const auto& [id, tier] : family)
            claimable += IsUnclaimed(tier) && SwitchUnlockType(type, tier.primary1);
    }
    return claimable;
}

double AchievementConfig::GetArea() {
    return t(UT003) * t(UT241) * t(UT242) * t(UT243) * kBaseArea * gem(gems::kRobotArea) * talent(talents::kRobotArea);
}

double AchievementConfig::GetAtkSpeed() {
    // Bonuses divide because a shorter period means faster attacks: a single factor of 1.25 turns
    // 2.5 seconds into 2.
    const double period = kBasePeriod / t(UT005) / t(UT254) / t(UT255) / t(UT256) / t(UT257) / t(UT258);
    return period < kShortestPeriod ? kBasePeriod : period;
}

double AchievementConfig::GetMoveSpeed() {
    const double wine = Tables().m_EnergyConfig->GetEnergyVal(drinks::kGrapeWine);
    const double speed = kBaseSpeed * t(UT012) * t(UT251) * t(UT250) * t(UT252) * t(UT253) * (1 + wine / 100);
    // A product of 2.5 would give 7.5 and is cut to 6; a result of 0 or less falls back to 3 so
    // that the robot still moves.
    return speed <= 0 ? kBaseSpeed : std::min(speed, kTopSpeed);
}

} // namespace velmora
