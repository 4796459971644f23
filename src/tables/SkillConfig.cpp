/*
 * Builds the four skills of the field from kRows. Init passes each row to InitInfo, which loads
 * the icon, derives the ids of the six attributes and stores the SkillInfo under the skill's id,
 * where GetInfos finds it.
 */
#include "tables/SkillConfig.h"

#include "tables/Ids.h"
#include "tables/Lookup.h"

namespace velmora {

struct SkillConfig::Row {
    int id;
    const char* name;
    double ulockCoin;
    int firstAttribute;
    const char* desc;
};

namespace {

using namespace skills;

constexpr int kAttributeCount = 6;

// clang-format off
constexpr SkillConfig::Row kRows[] = {
    {kAbsorb, "吸收", 10, kAbsorbChance, "有{0}%几率每{1}秒触发一次技能。随机将一片区域(区域范围x{2}倍）中的任意{3}个作物吸收起来并立刻收获，持续{4}秒。同时有{5}%的几率收获技能石。"},
    {kWatering, "快速浇灌", 500, kWateringChance, "有{0}%几率每{1}秒触发一次技能。随机对一片区域(区域范围x{2}倍）的所有作物，每隔{3}秒进行{4}次浇灌。同时有{5}%的几率收获技能石。"},
    {kLightning, "闪电", 1500, kLightningChance, "有{0}%几率每{1}秒触发一次技能。随机对一片区域(区域范围x{2}倍）内的所有作物进行一次采集，有{3}%几率对其立刻收获。解锁闪电第{4}种形态，可额外获得金币收益。同时有{5}%的几率收获技能石。"},
    {kWave, "电波", 4500, kWaveChance, "有{0}%几率每{1}秒触发一次技能。随机横向触发一次电波，在电波范围内对所有作物进行一次采集。收获作物金币收益+{2}%。电波连续触发{3}次，解锁电波第{4}种形态，可额外获得经验收益。同时有{5}%的几率收获技能石。"},
};
// clang-format on

} // namespace

void SkillConfig::Init() {
    for (const Row& row : kRows)
        InitInfo(row);
}

void SkillConfig::InitInfo(const Row& row) {
    SkillInfo info{Described(row.id, row.name, row.desc), LoadIcon("Art/Other/", row.id), row.ulockCoin};
    // The row names only the first attribute, so the ids of a skill's six must follow one another
    // in the order of the placeholders: for kAbsorb, slot 3 must be the number of crops that {3}
    // shows.
    for (int slot = 0; slot < kAttributeCount; ++slot)
        info.ids.push_back(row.firstAttribute + slot);
    AddRow(m_SkillInfos, row.id, std::move(info));
}

const SkillInfo* SkillConfig::GetInfos(int id) const {
    return FindRow(m_SkillInfos, id, "m_SkillInfos:");
}

} // namespace velmora
