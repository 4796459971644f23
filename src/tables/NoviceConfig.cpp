/*
 * Builds the nine steps of the tutorial from kRows. Init hands each row to InitInfo, which loads
 * its two pictures and stores a NoviceInfo under the step, and GetInfos looks one up by that step.
 * Empty and End have no row.
 */
#include "tables/NoviceConfig.h"

#include "tables/EffectType.h"
#include "tables/Ids.h"
#include "tables/Lookup.h"
#include "toolkit/MyResources.h"

namespace velmora {

struct NoviceConfig::Row {
    NoviceType step;
    // A node's EffectType as a number where the step is a purchase, a unit's id where it is a
    // harvest, as in S2; the number alone does not tell which.
    int target;
    double times;
    int reward; ///< Coins, counted in carrots.
    const char* name;
    const char* desc;
};

namespace {

using enum NoviceType;

constexpr int Buy(EffectType node) {
    return static_cast<int>(node);
}

// clang-format off
constexpr NoviceConfig::Row kRows[] = {
    {S1, Buy(EffectType::UT001), 1, 1, "农场Velmora", "开始种植胡萝卜，在成长树购买甜心胡萝卜"},
    {S2, units::kCarrot, 3, 1, "学会收获", "点击屏幕，移动收菜宝，收获3根胡萝卜"},
    {S3, Buy(EffectType::UT002), 1, 3, "自然之力", "提升采集效率，在成长树购买自然之力"},
    {S4, Buy(EffectType::UT003), 1, 5, "黄草光环", "更大的收获范围，在成长树购买黄草光环"},
    {S5, Buy(EffectType::UT006), 1, 10, "回响铲", "获得额外采集，在成长树购买回响铲"},
    {S6, Buy(EffectType::UT007), 1, 15, "卷心菜", "农场出现新作物，在成长树购买翡翠卷心菜"},
    {S7, Buy(EffectType::UT008), 1, 20, "作物价值", "更高的作物收益，在成长树购买丰收祝福"},
    {S8, Buy(EffectType::UT010), 1, 25, "自动采集", "自动浇灌技术，在成长树购买1型采集"},
    {S9, Buy(EffectType::UT025), 1, 30, "天赋", "幸福三选一，在成长树购买天赋"},
};
// clang-format on

} // namespace

void NoviceConfig::Init() {
    for (const Row& row : kRows)
        InitInfo(row);
}

void NoviceConfig::InitInfo(const Row& row) {
    // The enumerator's name is part of the path, S1 loading S1 and S1_help, so renaming a step
    // means renaming its pictures.
    const std::string picture = "Art/Novices/" + NameOf(row.step);
    NoviceInfo info{Described(0, row.name, row.desc)};
    info.sprite = MyResources::LoadSprite(picture);
    info.sprite2 = MyResources::LoadSprite(picture + "_help");
    info.noviceType = row.step;
    info.targetid = row.target;
    info.value = row.times;
    info.rewardValue = row.reward;
    AddRow(m_NoviceInfos, row.step, std::move(info));
}

const NoviceInfo* NoviceConfig::GetInfos(NoviceType type) const {
    return FindRow(m_NoviceInfos, type, "noviceType:");
}

} // namespace velmora
