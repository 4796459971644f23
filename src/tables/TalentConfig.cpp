#include "tables/TalentConfig.h"

#include "tables/FlowerConfig.h"
#include "tables/GameConfig.h"
#include "tables/Ids.h"
#include "tables/Lookup.h"
#include "toolkit/ToolsManager.h"

namespace velmora {

struct TalentConfig::Row {
    int id;
    const char* name;
    EffectType kind;
    float val;
    float a;
    float b;
    int maxlv;
    const char* desc;
};

namespace {

using enum EffectType;
using namespace talents;

// clang-format off
constexpr TalentConfig::Row kRows[] = {
    {kRobotArea, "大肚陶", A002, 0.01f, 10, 1, 500, "收菜宝采集区域+{0}%"},
    {kCropValue, "金蜜蜂巢", A002, 0.1f, 10, 2, 500, "作物价值+{0}%"},
    {kCropCap, "葵花金盏", A003, 1, 12, 5, 100, "作物上限+{0}"},
    {kOfflineIncome, "鸽商巢匣", A002, 0.1f, 10, 4, 1000, "离线收益+{0}%"},
    {kCropValue2, "盈收果酱", A002, 0.4f, 12, 2, 500, "作物价值+{0}%。角色等级不足时，你可能无法获得该物品。"},
    {kCropExp, "催熟草莓", A002, 0.02f, 10, 5, 500, "作物经验+{0}%"},
    {kHundredthCoins, "丰收花钵", A002, 2, 11, 6, 300, "每收获100个作物，第100个作物收益+{0}%"},
    {kHundredthExp, "经验花钵", A002, 2, 11, 7, 300, "每收获100个作物，第100个作物经验值+{0}%"},
    {kAreaBoost, "膨胀蓝莓", A001, 10, 16, 9, 50, "每次采集有{0}%的几率使采集区域增加20%，持续3秒"},
    {kEnergyDrink, "能量饮料", A003, 1, 11, 10, 46, "每日随机供应一款特饮，五款饮料为你带来全方位的属性提升。（每日8点重置）"},
    {kCandle, "许愿蜡烛", A002, 1, 12, 12, 42, "蜡烛为作物带来经验值加成。每日会在一个基础范围内随机抽取一个加成数值。当前加成{0}%~{1}%。（每日8点重置）"},
    {kChest, "金蜜宝罐", A001, 10, 18, 10, 50, "每隔30秒有{0}%的几率生成一个宝箱。"},
    {kDice, "命运骰子", A003, 1, 12, 18, 16, "每日可投掷骰子，每个点数都会为作物带来不同的金币收益加成。（每日8点重置）"},
    {kFewerSideAngels, "净运薄荷", A001, 10, 15, 20, 20, "降低侧面天使{0}%的出现几率"},
    {kSideAngelCoins, "净厄灵露", A002, 0.1f, 20, 20, 20, "侧天使范围内的作物收益+{0}%"},
    {kRipeCarrot, "红酒丰酿", A001, 10, 25, 25, 20, "刷新出的胡萝卜有{0}%的几率是完全成熟的（只需要采集1次即可收获）。"},
    {kRipeCabbage, "绿酒清酿", A001, 10, 26, 25, 20, "刷新出的卷心菜有{0}%的几率是完全成熟的（只需要采集1次即可收获）。"},
    {kRipePumpkin, "黄酒甘酿", A001, 10, 28, 25, 20, "刷新出的南瓜有{0}%的几率是完全成熟的（只需要采集1次即可收获）。"},
    {kDoubleCoins, "黄柠财果", A001, 10, 30, 26, 20, "作物获得双倍收益的几率+{0}%"},
    {kDoubleExp, "青柠智果", A001, 10, 32, 28, 20, "作物获得双倍经验的几率+{0}%"},
    {kInstantHarvest, "粘液吸收", A001, 10, 34, 30, 20, "收菜宝每次采集作物，+{0}%几率立刻收获"},
    {kRipeCollector, "觅熟灯盏", A001, 10, 50, 25, 20, "每秒有{0}%的几率立刻收获一个完全成熟作物（只需要采集1次即可收获）。"},
    {kGemChance, "探宝刀", A001, 10, 45, 24, 20, "发现宝石几率+{0}%"},
    {kAbsorbChance, "猪肉加持", A001, 10, 46, 28, 20, "技能'吸收'出现几率+{0}%"},
    {kWateringChance, "鸣叫几率", A001, 10, 42, 26, 20, "技能'快速浇灌'出现几率+{0}%"},
    {kLightningChance, "鱼之好运", A001, 10, 44, 27, 20, "技能'闪电'出现几率+{0}%"},
    {kWaveChance, "牛肉增益", A001, 10, 46, 28, 20, "技能'电波'出现几率+{0}%"},
    {kTreePrice, "金酥优惠", A002, -0.02f, 10, 2, 500, "成长树道具价格{0}%"},
    {kAutoSkill10, "1型采集契机", A001, 10, 11, 8, 100, "每隔2.6秒+{0}%几率额外增加1次1型采集"},
    {kAutoSkill20, "2型采集契机", A001, 9, 13, 11, 100, "每隔2.9秒+{0}%几率额外增加1次2型采集"},
    {kAutoSkill30, "3型采集契机", A001, 8, 15, 14, 100, "每隔3.2秒+{0}%几率额外增加1次3型采集"},
    {kAutoSkill40, "4型采集契机", A001, 7, 17, 17, 100, "每隔3.5秒+{0}%几率额外增加1次4型采集"},
    {kSackCoins, "聚财绳结", A002, 0.1f, 999, 999, 1000, "钱袋收益+{0}%"},
};
// clang-format on

/// What stands in for a talent that may not be offered, and the highest roll out of 100 that gives each.
constexpr std::pair<int, int> kDefaults[] = {{kRobotArea, 18}, {kCropValue, 36},      {kOfflineIncome, 74},
                                             {kCropExp, 86},   {kHundredthCoins, 93}, {kHundredthExp, 100}};

} // namespace

double TalentInfo::GetShowVal(int lv) const {
    // Levels above maxlv add nothing: kCropValue at level 600 counts as 500 and gives 0.1 × 500 =
    // 50. A negative val falls with the level, as kTreePrice does to -10 at 500.
    return val * static_cast<float>(std::min(lv, maxlv));
}

std::string TalentInfo::GetDescEx(int lv) const {
    // The candle's text has two placeholders, the ends of a range that FlowerConfig keeps per
    // level, so val and maxlv play no part in it. Without such a row the text is empty.
    if (Id != kCandle)
        return Format(GetDesc(), ToolsManager::NumFormat(EffectTypeShown(effectType, GetShowVal(lv))));
    const FlowerInfo* range = Tables().m_FlowerConfig->GetInfos(lv);
    return range ? Format(GetDesc(), ToolsManager::NumFormat(range->val1), ToolsManager::NumFormat(range->val2)) : "";
}

void TalentInfo::CalcPoints(int lv) const {
    // On this path `points` keeps its former value and TalentConfig is not told.
    if (a <= 0 || b <= 0) {
        OutLog::LogErrorFormat("{0},lv:{1}", Id, lv);
        return;
    }
    // Linear in the level: a = 10 and b = 1, as for kRobotArea, give 15 at level 0 and 15 + 11 ×
    // 0.25 × 4 = 26 at level 4.
    points = 1.5f * a + (a + 1) * ((b * 0.25f) * static_cast<float>(lv));
    Tables().m_TalentConfig->SetPoints(Id, points);
}

void TalentInfo::DelPoints() const {
    Tables().m_TalentConfig->DelPoints(Id);
}

void TalentConfig::Init() {
    // The bounds are cumulative: kCropValue takes the rolls 19 to 36 and kOfflineIncome 37 to 74.
    // A new entry must keep them rising and the last one at 100.
    for (const auto& [id, upTo] : kDefaults)
        AddRow(m_TalentDefs, id, upTo);
    for (const Row& row : kRows)
        InitInfo(row);
}

void TalentConfig::InitInfo(const Row& row) {
    // Filled by position: maxlv goes in before a and b, though Row lists it after them.
    AddRow(m_TalentInfos, row.id,
           {Described(row.id, row.name, row.desc), LoadIcon("Art/Talents/", row.id), row.kind, row.val, row.maxlv,
            row.a, row.b});
}

const TalentInfo* TalentConfig::GetInfos(int id) const {
    const TalentInfo* info = m_TalentInfos.Find(id);
    if (!info)
        OutLog::LogErrorFormat("m_TalentInfos:{0},{1}", id, GetCount());
    return info;
}

} // namespace velmora
