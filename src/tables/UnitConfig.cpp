/*
 * Registers the field's units and works out what crops pay in coins and experience. Init expands
 * runs of ids into rows, and InitInfo loads the templates for each by the name of its type. Coin
 * values all build on the carrot's, which is cached in m_Crops10001Coin; the cabbage and pumpkin
 * are multiples of it, and GetCropsCoin adds the zone. Whatever changes a factor of the carrot
 * must be followed by SetCrops10001, or the old value stays in use.
 */
#include "tables/UnitConfig.h"

#include "tables/Formulas.h"
#include "tables/GameConfig.h"
#include "tables/Lookup.h"
#include "tables/OthersConfig.h"
#include "toolkit/MyResources.h"

namespace velmora {

using namespace formulas;

namespace {

using enum UnitType;

/// A run of ids of one kind.
struct Row {
    // Ids in a run must be consecutive: a first id of 10 with a count of 3 registers 10, 11 and
    // 12.
    int firstId;
    int count;
    UnitType type;
};

// clang-format off
constexpr Row kRows[] = {
    {units::kCarrot, 3, Crops},
    {units::kChest, 2, Chest},
    {units::kTalentChest, 1, Chest2},
    {units::kSack1, 4, Sack},
    {units::kSkillStone, 1, SkillStone},
    {gems::kCollector, 10, Gem},
    {units::kFrontAngel, 2, Statue},
    {units::kCoinMarker, 2, Marker},
    {skills::kAbsorb, 1, Skill1},
    {skills::kWatering, 1, Skill2},
    {skills::kLightning, 1, Skill3},
    {skills::kWave, 1, Skill4},
    {units::kAutoSkill1, 1, AutoSkill1},
    {units::kAutoSkill2, 1, AutoSkill2},
    {units::kAutoSkill3, 1, AutoSkill3},
    {units::kAutoSkill4, 1, AutoSkill4},
    {units::kAutoSkill10, 1, AutoSkill10},
    {units::kAutoSkill20, 1, AutoSkill20},
    {units::kAutoSkill30, 1, AutoSkill30},
    {units::kAutoSkill40, 1, AutoSkill40},
    {units::kGoldBrick, 1, GI},
    {units::kCollect1, 1, Collect1},
    {units::kCollect2, 1, Collect2},
    {units::kCollect3, 1, Collect3},
    {units::kCollect4, 1, Collect4},
    {units::kCollect5, 1, Collect5},
    {units::kCollect6, 1, Collect6},
    {units::kCollect7, 1, Collect7},
    {units::kCollect8, 1, Collect8},
    {units::kTouchEffect, 1, FX_SoftStar},
};
// clang-format on

} // namespace

void UnitConfig::Init() {
    for (const Row& row : kRows) {
        for (int i = 0; i < row.count; ++i)
            InitInfo(row.firstId + i, row.type);
    }
}

void UnitConfig::InitInfo(int id, UnitType type) {
    // Units of one type share this path, and renaming an enumerator changes which template is
    // asked for.
    const std::string path = "Prefabs/Units/" + NameOf(type);
    UnitInfo info;
    info.Id = id;
    info.unitType = type;
    info.p = MyResources::LoadTemplate(path);
    if (type == Skill3 || type == Skill4) {
        for (const char* form : {"_1", "_2", "_3"})
            info.p1.push_back(MyResources::LoadTemplate(path + form));
    }
    AddRow(m_UnitInfo, id, std::move(info));
}

const UnitInfo* UnitConfig::GetInfos(int id) const {
    return FindRow(m_UnitInfo, id, "m_UnitInfo:");
}

void UnitConfig::SetCrops10001() {
    // Bonuses add up before the factors multiply: bonuses of 4 and factors 2 and 3 give (4 + 1) *
    // 2 * 3 = 30. The 1 gives a carrot its worth before the first bonus.
    const double base = t(UT008) + 1 + t(UT282) + t(UT283) + t(UT284) + t(UT285) + t(UT286) + t(UT287) + t(UT288) +
                        t(UT289) + t(UT290) + t(UT291) + t(UT292) + t(UT293) + t(UT294);
    m_Crops10001Coin = base * t(UT027) * t(UT206) * gem(gems::kCarrotValue) * talent(talents::kCropValue) *
                       talent(talents::kCropValue2) *
                       Tables().m_OthersConfig->GetPositiveEnergyPro(PositiveEnergyType::GC);
}

double UnitConfig::GetCrops10001() {
    // Zero means not yet worked out. A factor of 0 would therefore cause a new calculation on each
    // call.
    if (m_Crops10001Coin <= 0)
        SetCrops10001();
    return m_Crops10001Coin;
}

double UnitConfig::GetCrops10002() {
    // Not cached, so a change to UT037 or UT007 counts at once. With a carrot at 10 and factors 5
    // and 2, a cabbage brings 100.
    return t(UT037) * (t(UT007) * GetCrops10001());
}

double UnitConfig::GetCrops10003() {
    return t(UT050) * (t(UT042) * GetCrops10001());
}

double UnitConfig::GetCropsCoin(const UnitRecord* record) {
    if (!record)
        return GetCrops10001();
    // buffVal also carries the multipliers of gem and experience zones, which must not touch
    // coins: a carrot worth 10 stays at 10 in a Gem zone of 3 but brings 30 in a GC zone of 3.
    const bool inCoinZone = record->buffType == BuffType::GC || record->buffType == BuffType::ReduceGC;
    const double zone = inCoinZone ? record->buffVal : 1;
    switch (record->id) {
    case units::kCarrot: return GetCrops10001() * zone;
    case units::kCabbage: return GetCrops10002() * zone;
    case units::kPumpkin: return GetCrops10003() * zone;
    default: return 0;
    }
}

double UnitConfig::GetCropsExp() const {
    // The nodes' bonuses add to a base of 1 before the talent and the positive energy multiply
    // them; a zone's effect is not included.
    return (sum(UT009, UT264, UT265, UT266, UT267, UT268, UT269, UT270) + 1) * talent(talents::kCropExp) *
           Tables().m_OthersConfig->GetPositiveEnergyPro(PositiveEnergyType::EXP);
}

} // namespace velmora
