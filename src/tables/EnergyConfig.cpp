/*
 * Builds the strength of five drinks for each talent level and returns a drink's value if the save
 * marks it as drawn. Level 0 is all zeros, level 1 holds the first steps, and later levels raise
 * one drink at a time. The beer's tree factor is applied on reading, not stored.
 */
#include "tables/EnergyConfig.h"

#include "tables/Formulas.h"
#include "tables/Lookup.h"

namespace velmora {

using namespace formulas;

namespace {

constexpr int kMaxLevel = 46;
constexpr EnergyInfo::Drinks kSteps = {0.5f, 0.5f, 30, 30, 2};

} // namespace

float EnergyInfo::GetVal(int drink) const {
    if (!HasIndex(val, drink))
        return 0;
    return drink == drinks::kBeer ? val[drink] * static_cast<float>(t(UT310)) : val[drink];
}

void EnergyConfig::Init() {
    InitInfo(0, {});
    EnergyInfo::Drinks val = kSteps;
    for (int lv = 1; lv <= kMaxLevel; ++lv) {
        InitInfo(lv, val);
        // Each further level improves one drink; they take turns.
        const std::size_t drink = (lv - 1) % val.size();
        // This runs after the row is stored, so it shows from the next level on: level 2 raises
        // the first drink from 0.5 to 1. Level 46 ends nine full rounds, with each drink at ten
        // times its step.
        val[drink] += kSteps[drink];
    }
}

void EnergyConfig::InitInfo(int lv, const EnergyInfo::Drinks& val) {
    AddRow(m_EnergyInfos, lv, {{}, val});
}

const EnergyInfo* EnergyConfig::GetInfos(int lv) const {
    return FindRow(m_EnergyInfos, lv, "m_EnergyInfos lv:");
}

double EnergyConfig::GetEnergyVal(int drink) const {
    const std::span<const int> drawn = saved().EnergyVal;
    if (drawn.empty())
        OutLog::LogErrorFormat("[SavedData] GetEnergyVal Error, Index: {0} is invalid.", drink);
    if (!HasIndex(drawn, drink))
        return -1;
    if (drawn[drink] != 1)
        return 0;
    const EnergyInfo* info = GetInfos(talentLevel(talents::kEnergyDrink));
    return info ? info->GetVal(drink) : 0;
}

} // namespace velmora
