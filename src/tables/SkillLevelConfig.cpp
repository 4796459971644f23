/*
 * Holds the price, the value and the texts for each level of the four skills and of their
 * attributes. Init feeds kRows to InitInfo, which files each row under its id, in a list whose
 * index is the level. GetSkillLevel and GetMaxLevel both go through GetSkillLevelInfos, so an
 * unknown id is looked up in one place. Init has to run before these lookups, and the pointers
 * that they return lead into m_SkillLevel, which this class owns.
 */
#include "tables/SkillLevelConfig.h"

#include "tables/Ids.h"
#include "tables/Lookup.h"

namespace velmora {

// One level of one id. The row of kAbsorbPeriod with level 1, price 46 and value 3.5 says that the
// skill's period is 3.5 seconds at level 1 and that 46 skill stones buy level 2, whose own row has
// the value 3.
struct SkillLevelConfig::Row {
    // Skills and attributes share this column and one map, so a skill may not have the number of
    // an attribute: the levels of both would meet in a single list.
    int id;
    // Counts from 0 without gaps within an id, because GetSkillLevel takes the level for the index
    // in the list. A new highest level goes after the last row of its id, and that row then needs
    // a price and a text that announces the new one.
    int lv;
    // The price of leaving this level, so an attribute's last row has 0. A 0 is no sure sign of
    // the last level, though: the four skills have 0 at level 0 and 20 at level 1, their last.
    // GetMaxLevel tells where the levels end.
    double lvUpCoin;
    // The scale depends on the id. Chances count in hundredths of a percent, so 1700 is 17% and
    // 1250 is 12.5%. Periods and durations are in seconds, and areas are factors, 1.1 being 110%.
    // kWaveCoins is in plain percent, where 5 means 5%.
    float val;
    // The same value as `val`, on the scale that the player reads: 22 beside 2200, 0.38 beside
    // 0.38f. Nothing here compares the two, so they have to be changed together.
    const char* descVal;
    // Its numbers mostly belong to the row below: kAbsorbChance has 17 at level 0, and the text
    // there promises 22%, the value of level 1. A changed value therefore also needs the text one
    // row up.
    const char* desc;
};

namespace {

using namespace skills;

// clang-format off
constexpr SkillLevelConfig::Row kRows[] = {
    {kAbsorb, 0, 0, 1700, "17", "技能出现几率+5%，提高至22%。"},
    {kAbsorb, 1, 20, 1700, "17", "技能出现几率+5%，提高至22%。"},
    {kWatering, 0, 0, 1250, "12.5", "技能出现几率+3.5%，提高至16%。"},
    {kWatering, 1, 20, 1250, "12.5", "技能出现几率+3.5%，提高至16%。"},
    {kLightning, 0, 0, 2000, "20", "技能出现几率+10%，提高至30%。"},
    {kLightning, 1, 20, 2000, "20", "技能出现几率+10%，提高至30%。"},
    {kWave, 0, 0, 900, "9", "技能出现几率+1%，提高至10%。"},
    {kWave, 1, 20, 900, "9", "技能出现几率+1%，提高至10%。"},
    {kAbsorbChance, 0, 20, 1700, "17", "技能出现几率+5%，提高至22%。"},
    {kAbsorbChance, 1, 23, 2200, "22", "技能出现几率+5%，提高至27%。"},
    {kAbsorbChance, 2, 26, 2700, "27", "技能出现几率+5%，提高至32%。"},
    {kAbsorbChance, 3, 30, 3200, "32", "技能出现几率+5%，提高至37%。"},
    {kAbsorbChance, 4, 35, 3700, "37", "技能出现几率+5%，提高至42%。"},
    {kAbsorbChance, 5, 40, 4200, "42", "技能出现几率+3%，提高至45%。"},
    {kAbsorbChance, 6, 0, 4500, "45", "技能45%出现。"},
    {kAbsorbPeriod, 0, 40, 4, "4", "技能CD时间降低至3.5秒。"},
    {kAbsorbPeriod, 1, 46, 3.5f, "3.5", "技能CD时间降低至3秒。"},
    {kAbsorbPeriod, 2, 53, 3, "3", "技能CD时间降低至2.5秒。"},
    {kAbsorbPeriod, 3, 61, 2.5f, "2.5", "技能CD时间降低至2秒。"},
    {kAbsorbPeriod, 4, 70, 2, "2", "技能CD时间降低至1.5秒。"},
    {kAbsorbPeriod, 5, 0, 1.5f, "1.5", "技能CD时间为1.5秒。"},
    {kAbsorbArea, 0, 81, 1, "1", "技能范围+10%，提高至110%。"},
    {kAbsorbArea, 1, 93, 1.1f, "1.1", "技能范围+10%，提高至120%。"},
    {kAbsorbArea, 2, 107, 1.2f, "1.2", "技能范围+10%，提高至130%。"},
    {kAbsorbArea, 3, 123, 1.3f, "1.3", "技能范围+10%，提高至140%。"},
    {kAbsorbArea, 4, 141, 1.4f, "1.4", "技能范围+10%，提高至150%。"},
    {kAbsorbArea, 5, 0, 1.5f, "1.5", "技能范围提高150%。"},
    {kAbsorbCrops, 0, 162, 2, "2", "吸收作物+1，可最高吸收3个作物。"},
    {kAbsorbCrops, 1, 186, 3, "3", "吸收作物+1，可最高吸收4个作物。"},
    {kAbsorbCrops, 2, 214, 4, "4", "吸收作物+1，可最高吸收5个作物。"},
    {kAbsorbCrops, 3, 246, 5, "5", "吸收作物+1，可最高吸收6个作物。"},
    {kAbsorbCrops, 4, 283, 6, "6", "吸收作物+1，可最高吸收7个作物。"},
    {kAbsorbCrops, 5, 0, 7, "7", "可吸收最多7个作物。"},
    {kAbsorbDuration, 0, 849, 1, "1", "技能持续时间增加至1.5秒。"},
    {kAbsorbDuration, 1, 1698, 1.5f, "1.5", "技能持续时间增加至2秒。"},
    {kAbsorbDuration, 2, 3396, 2, "2", "技能持续时间增加至2.5秒。"},
    {kAbsorbDuration, 3, 0, 2.5f, "2.5", "技能持续时间为2.5秒。"},
    {kAbsorbStone, 0, 1500, 0, "0", "技能+10%的几率收获技能石。"},
    {kAbsorbStone, 1, 2100, 1000, "10", "技能+10%的几率收获技能石，提高至20%。"},
    {kAbsorbStone, 2, 2940, 2000, "20", "技能+10%的几率收获技能石，提高至30%。"},
    {kAbsorbStone, 3, 4116, 3000, "30", "技能+10%的几率收获技能石，提高至40%。"},
    {kAbsorbStone, 4, 5762, 4000, "40", "技能+10%的几率收获技能石，提高至50%。"},
    {kAbsorbStone, 5, 0, 5000, "50", "技能有50%的几率收获技能石。"},
    {kWateringChance, 0, 1000, 1250, "12.5", "技能出现几率+3.5%，提高至16%。"},
    {kWateringChance, 1, 1060, 1600, "16", "技能出现几率+3.5%，提高至19.5%。"},
    {kWateringChance, 2, 1124, 1950, "19.5", "技能出现几率+3.5%，提高至23%。"},
    {kWateringChance, 3, 1191, 2300, "23", "技能出现几率+3.5%，提高至26.5%。"},
    {kWateringChance, 4, 1262, 2650, "26.5", "技能出现几率+3.5%，提高至30%。"},
    {kWateringChance, 5, 1337, 3000, "30", "技能出现几率+2.5%，提高至32.5%。"},
    {kWateringChance, 6, 0, 3250, "32.5", "技能32.5%出现。"},
    {kWateringPeriod, 0, 1338, 4, "4", "技能CD时间降低至3.5秒。"},
    {kWateringPeriod, 1, 1418, 3.5f, "3.5", "技能CD时间降低至3秒。"},
    {kWateringPeriod, 2, 1503, 3, "3", "技能CD时间降低至2.5秒。"},
    {kWateringPeriod, 3, 1593, 2.5f, "2.5", "技能CD时间降低至2秒。"},
    {kWateringPeriod, 4, 1689, 2, "2", "技能CD时间降低至1.5秒。"},
    {kWateringPeriod, 5, 0, 1.5f, "1.5", "技能CD时间为1.5秒。"},
    {kWateringArea, 0, 1790, 1, "1", "技能范围+10%，提高至110%。"},
    {kWateringArea, 1, 1897, 1.1f, "1.1", "技能范围+10%，提高至120%。"},
    {kWateringArea, 2, 2011, 1.2f, "1.2", "技能范围+10%，提高至130%。"},
    {kWateringArea, 3, 2132, 1.3f, "1.3", "技能范围+10%，提高至140%。"},
    {kWateringArea, 4, 2260, 1.4f, "1.4", "技能范围+10%，提高至150%。"},
    {kWateringArea, 5, 0, 1.5f, "1.5", "技能范围提高150%。"},
    {kWateringInterval, 0, 2396, 0.4f, "0.4", "技能间隔时间降至0.38秒。"},
    {kWateringInterval, 1, 2540, 0.38f, "0.38", "技能间隔时间降至0.36秒。"},
    {kWateringInterval, 2, 2692, 0.36f, "0.36", "技能间隔时间降至0.34秒。"},
    {kWateringInterval, 3, 2854, 0.34f, "0.34", "技能间隔时间降至0.32秒。"},
    {kWateringInterval, 4, 3025, 0.32f, "0.32", "技能间隔时间降至0.3秒。"},
    {kWateringInterval, 5, 0, 0.3f, "0.3", "技能间隔时间0.3秒。"},
    {kWateringCount, 0, 9075, 1, "1", "浇灌次数+1，提高至2次。"},
    {kWateringCount, 1, 18150, 2, "2", "浇灌次数+1，提高至3次。"},
    {kWateringCount, 2, 36300, 3, "3", "浇灌次数+1，提高至4次。"},
    {kWateringCount, 3, 0, 4, "4", "浇灌次数+1，提高至5次。"},
    {kWateringStone, 0, 15000, 0, "0", "技能+10%的几率收获技能石。"},
    {kWateringStone, 1, 21000, 1000, "10", "技能+10%的几率收获技能石，提高至20%。"},
    {kWateringStone, 2, 29400, 2000, "20", "技能+10%的几率收获技能石，提高至30%。"},
    {kWateringStone, 3, 41160, 3000, "30", "技能+10%的几率收获技能石，提高至40%。"},
    {kWateringStone, 4, 57624, 4000, "40", "技能+10%的几率收获技能石，提高至50%。"},
    {kWateringStone, 5, 0, 5000, "50", "技能有50%的几率收获技能石。"},
    {kLightningChance, 0, 3000, 2000, "20", "技能出现几率+10%，提高至30%。"},
    {kLightningChance, 1, 3180, 3000, "30", "技能出现几率+10%，提高至40%。"},
    {kLightningChance, 2, 3371, 4000, "40", "技能出现几率+10%，提高至50%。"},
    {kLightningChance, 3, 3573, 5000, "50", "技能出现几率+10%，提高至60%。"},
    {kLightningChance, 4, 3787, 6000, "60", "技能出现几率+10%，提高至70%。"},
    {kLightningChance, 5, 4014, 7000, "70", "技能出现几率+5%，提高至75%。"},
    {kLightningChance, 6, 0, 7500, "75", "技能75%出现。"},
    {kLightningPeriod, 0, 4014, 8, "8", "技能CD时间降低至7.5秒。"},
    {kLightningPeriod, 1, 4255, 7.5f, "7.5", "技能CD时间降低至7秒。"},
    {kLightningPeriod, 2, 4510, 7, "7", "技能CD时间降低至6.5秒。"},
    {kLightningPeriod, 3, 4781, 6.5f, "6.5", "技能CD时间降低至6秒。"},
    {kLightningPeriod, 4, 5068, 6, "6", "技能CD时间降低至5.5秒。"},
    {kLightningPeriod, 5, 0, 5.5f, "5.5", "技能CD时间为5.5秒。"},
    {kLightningArea, 0, 5372, 1, "1", "技能范围+10%，提高至110%。"},
    {kLightningArea, 1, 5694, 1.1f, "1.1", "技能范围+10%，提高至120%。"},
    {kLightningArea, 2, 6036, 1.2f, "1.2", "技能范围+10%，提高至130%。"},
    {kLightningArea, 3, 6398, 1.3f, "1.3", "技能范围+10%，提高至140%。"},
    {kLightningArea, 4, 6782, 1.4f, "1.4", "技能范围+10%，提高至150%。"},
    {kLightningArea, 5, 0, 1.5f, "1.5", "技能范围提高150%。"},
    {kLightningHarvest, 0, 7189, 0, "0", "有10%的几率对区域内所有作物立刻收获。"},
    {kLightningHarvest, 1, 7620, 1000, "10", "有20%的几率对区域内所有作物立刻收获。"},
    {kLightningHarvest, 2, 8077, 2000, "20", "有30%的几率对区域内所有作物立刻收获。"},
    {kLightningHarvest, 3, 8562, 3000, "30", "有40%的几率对区域内所有作物立刻收获。"},
    {kLightningHarvest, 4, 9076, 4000, "40", "有50%的几率对区域内所有作物立刻收获。"},
    {kLightningHarvest, 5, 0, 5000, "50", "有50%的几率对区域内所有作物立刻收获。"},
    {kLightningForm, 0, 27228, 1, "1", "收获的作物金币收益+20%。"},
    {kLightningForm, 1, 54456, 1, "1", "解锁闪电的第2种形态，收获的作物金币收益+35%。"},
    {kLightningForm, 2, 108912, 2, "2", "解锁闪电的第3种形态，收获的作物金币收益+50%。"},
    {kLightningForm, 3, 0, 3, "3", "解锁闪电的三种形态，收获的作物获得外的金币加成。"},
    {kLightningStone, 0, 50000, 0, "0", "技能+10%的几率收获技能石。"},
    {kLightningStone, 1, 70000, 1000, "10", "技能+10%的几率收获技能石，提高至20%。"},
    {kLightningStone, 2, 98000, 2000, "20", "技能+10%的几率收获技能石，提高至30%。"},
    {kLightningStone, 3, 137200, 3000, "30", "技能+10%的几率收获技能石，提高至40%。"},
    {kLightningStone, 4, 192080, 4000, "40", "技能+10%的几率收获技能石，提高至50%。"},
    {kLightningStone, 5, 0, 5000, "50", "技能有50%的几率收获技能石。"},
    {kWaveChance, 0, 9000, 900, "9", "技能出现几率+1%，提高至10%。"},
    {kWaveChance, 1, 9540, 1000, "10", "技能出现几率+1%，提高至11%。"},
    {kWaveChance, 2, 10112, 1100, "11", "技能出现几率+1%，提高至12%。"},
    {kWaveChance, 3, 10719, 1200, "12", "技能出现几率+1%，提高至13%。"},
    {kWaveChance, 4, 11362, 1300, "13", "技能出现几率+1%，提高至14%。"},
    {kWaveChance, 5, 12043, 1400, "14", "技能出现几率+1%，提高至15%。"},
    {kWaveChance, 6, 0, 1500, "15", "技能15%出现。"},
    {kWavePeriod, 0, 12044, 7, "7", "技能CD时间降低至5.9秒。"},
    {kWavePeriod, 1, 12767, 5.9f, "5.9", "技能CD时间降低至4.8秒。"},
    {kWavePeriod, 2, 13533, 4.8f, "4.8", "技能CD时间降低至3.7秒。"},
    {kWavePeriod, 3, 14345, 3.7f, "3.7", "技能CD时间降低至2.6秒。"},
    {kWavePeriod, 4, 15206, 2.6f, "2.6", "技能CD时间降低至1.5秒。"},
    {kWavePeriod, 5, 0, 1.5f, "1.5", "技能CD时间为1.5秒。"},
    {kWaveCoins, 0, 16118, 0, "0", "收获作物金币收益+5%"},
    {kWaveCoins, 1, 17085, 5, "5", "收获作物金币收益+10%"},
    {kWaveCoins, 2, 18110, 10, "10", "收获作物金币收益+15%"},
    {kWaveCoins, 3, 19197, 15, "15", "收获作物金币收益+20%"},
    {kWaveCoins, 4, 20349, 20, "20", "收获作物金币收益+25%"},
    {kWaveCoins, 5, 0, 25, "25", "收获作物金币收益+25%"},
    {kWaveCount, 0, 21570, 1, "1", "电波触发次数+1，提高至连续触发2次。"},
    {kWaveCount, 1, 22864, 2, "2", "电波触发次数+1，提高至连续触发3次。"},
    {kWaveCount, 2, 24236, 3, "3", "电波触发次数+1，提高至连续触发4次。"},
    {kWaveCount, 3, 25690, 4, "4", "电波触发次数+1，提高至连续触发5次。"},
    {kWaveCount, 4, 27231, 5, "5", "电波触发次数+1，提高至连续触发6次。"},
    {kWaveCount, 5, 0, 6, "6", "电波连续触发6次。"},
    {kWaveForm, 0, 81693, 1, "1", "收获的作物经验值收益+20%。"},
    {kWaveForm, 1, 163386, 1, "1", "解锁电波的第2种形态，收获的作物经验值收益+35%。"},
    {kWaveForm, 2, 326772, 2, "2", "解锁电波的第3种形态，收获的作物经验值收益+50%。"},
    {kWaveForm, 3, 0, 3, "3", "解锁电波的三种形态，收获的作物获得外的经验值加成。"},
    {kWaveStone, 0, 150000, 0, "0", "技能+10%的几率收获技能石。"},
    {kWaveStone, 1, 210000, 1000, "10", "技能+10%的几率收获技能石，提高至20%。"},
    {kWaveStone, 2, 294000, 2000, "20", "技能+10%的几率收获技能石，提高至30%。"},
    {kWaveStone, 3, 411600, 3000, "30", "技能+10%的几率收获技能石，提高至40%。"},
    {kWaveStone, 4, 576240, 4000, "40", "技能+10%的几率收获技能石，提高至50%。"},
    {kWaveStone, 5, 0, 5000, "50", "技能有50%的几率收获技能石。"},
};
// clang-format on

} // namespace

void SkillLevelConfig::Init() {
    for (const Row& row : kRows)
        InitInfo(row);
}

void SkillLevelConfig::InitInfo(const Row& row) {
    // The first row of an id also brings its list into being, as nothing else in the class adds
    // ids. The braces fill SkillLevelInfo by position, the base with the text first.
    AddRow(m_SkillLevel[row.id], row.lv, {Described(row.desc), row.lvUpCoin, row.val, row.descVal});
}

// Null has two causes, an id without levels and a level outside its list. Asking for level + 1 at
// the last level is the second case and logs an error, so compare with GetMaxLevel first.
const SkillLevelInfo* SkillLevelConfig::GetSkillLevel(int id, int level) const {
    const auto* levels = GetSkillLevelInfos(id);
    // An unknown id leaves here without the message below, which is about levels; the text for the
    // id went to FindRow in GetSkillLevelInfos.
    if (!levels)
        return nullptr;
    // A vector's operator[] checks nothing, so the index is tested before it. For kAbsorbPeriod
    // level 5 passes, and 6 goes on to the error.
    if (HasIndex(*levels, level))
        return &(*levels)[level];
    OutLog::LogErrorFormat("技能ID: {0} 找不到对应的等级: {1}", id, level);
    return nullptr;
}

// The position in the list is the level: kAbsorbChance has seven entries, 0 to 6, and kAbsorb has
// two.
const std::vector<SkillLevelInfo>* SkillLevelConfig::GetSkillLevelInfos(int id) const {
    return FindRow(m_SkillLevel, id, "找不到技能ID: ");
}

int SkillLevelConfig::GetMaxLevel(int id) const {
    const auto* levels = GetSkillLevelInfos(id);
    // Each id in kRows has at least the levels 0 and 1, so after Init a 0 from here means that the
    // id was not found.
    return levels ? LastLevel(*levels) : 0;
}

} // namespace velmora
