/*
 * Computes the percent that each die face is worth at each talent level, and adds up the faces
 * marked in the save. Init stores the plain values; the growth tree's factor is applied on
 * reading, so a change in the tree needs no rebuild.
 */
#include "tables/DiceConfig.h"

#include "tables/Formulas.h"
#include "tables/Lookup.h"

namespace velmora {

using namespace formulas;

namespace {

// At this level the faces run from 0.8 to 4.8 before the tree's factor.
constexpr int kMaxLevel = 16;

} // namespace

float DiceInfo::GetVal(int face) const {
    return HasIndex(val, face) ? val[face] * static_cast<float>(t(UT308)) : 0;
}

void DiceConfig::Init() {
    for (int lv = 0; lv <= kMaxLevel; ++lv) {
        // Each pip is worth 0.05 % a level. Dividing whole numbers gives the float nearest to the decimal.
        DiceInfo::Faces val;
        for (int face = 0; face < std::ssize(val); ++face)
            val[face] = static_cast<float>(lv * (face + 1)) / 20;
        InitInfo(lv, val);
    }
}

void DiceConfig::InitInfo(int lv, const DiceInfo::Faces& val) {
    AddRow(m_DiceInfos, lv, {{}, val});
}

const DiceInfo* DiceConfig::GetInfos(int lv) const {
    return FindRow(m_DiceInfos, lv, "m_DiceInfos lv:");
}

double DiceConfig::GetDiceVal() const {
    const DiceInfo* info = GetInfos(talentLevel(talents::kDice));
    if (!info)
        return 0;
    const std::span<const int> thrown = saved().DiceVal;
    double bonus = 0;
    for (int face = 0; face < std::ssize(thrown); ++face) {
        // Only entries equal to 1 count. At level 16, marking the first and last faces gives 0.8 +
        // 4.8 = 5.6, times the tree's factor.
        if (thrown[face] == 1)
            bonus += info->GetVal(face);
    }
    return bonus;
}

} // namespace velmora
