/*
 * Turns the fixed table of gems into GemInfo entries keyed by id and answers lookups from them.
 * Init must run once before a lookup: the map starts empty, and a second run would throw on the
 * first repeated id.
 */
#include "tables/GemConfig.h"

#include "tables/Ids.h"
#include "tables/Lookup.h"
#include "toolkit/ToolsManager.h"

namespace velmora {

struct GemConfig::Row {
    int id;
    const char* name;
    GemQuality quality;
    EffectType kind;
    // What one level adds, before GetShowVal multiplies it by the level.
    float val;
    int maxlv;
    const char* desc;
};

namespace {

using enum EffectType;
using enum GemQuality;
using namespace gems;

// clang-format off
constexpr GemConfig::Row kRows[] = {
    {kCollector, "水晶", Ordinary, A001, 1, 1300, "每秒有{0}%的几率立刻收获一个作物。"},
    {kRobotArea, "黑曜石", Ordinary, A002, 0.01f, 1300, "收菜宝采集区域大小+{0}%"},
    {kCabbageChance, "铜块", Ordinary, A001, 2, 1300, "卷心菜出现几率+{0}%"},
    {kFullCollect, "珍珠", Ordinary, A001, 1, 1300, "每次额外采集+{0}%的几率完全收获"},
    {kDoubleExp, "银块", Ordinary, A001, 1, 1300, "经验双倍的几率+{0}%"},
    {kCarrotValue, "金块", Prestige, A002, 0.06f, 1200, "胡萝卜金币收益+{0}%"},
    {kInstantHarvest, "绿宝石", Prestige, A001, 1, 1100, "收菜宝每次采集作物，+{0}%几率立刻收获"},
    {kPumpkinChance, "蓝宝石", Prestige, A001, 1, 1100, "南瓜出现几率+{0}%"},
    {kGemChance, "红宝石", Mythology, A001, 1, 1000, "发现宝石的几率+{0}%"},
    {kDoubleCoins, "钻石", Mythology, A001, 1, 1000, "收获作物时+{0}%几率获得双倍金币"},
};
// clang-format on

} // namespace

// The {0} in the description receives the amount for this level. For kCarrotValue at level 3,
// GetShowVal gives 0.06 * 3 = 0.18, which EffectTypeShown and NumFormat then turn into text.
std::string GemInfo::GetDescEx(int lv) const {
    return Format(GetDesc(), ToolsManager::NumFormat(EffectTypeShown(effectType, GetShowVal(lv))));
}

void GemConfig::Init() {
    for (const Row& row : kRows)
        InitInfo(row);
}

void GemConfig::InitInfo(const Row& row) {
    // The id also names the picture, so gem 50001 loads Art/Gems/50001.
    AddRow(m_GemInfos, row.id,
           {Described(row.id, row.name, row.desc), LoadIcon("Art/Gems/", row.id), row.kind, row.quality, row.val,
            row.maxlv});
}

const GemInfo* GemConfig::GetInfos(int id) const {
    return FindRow(m_GemInfos, id, "m_GemInfos 找不到宝石ID:");
}

} // namespace velmora
