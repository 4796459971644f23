/*
 * Checks what units the player gets, how many, how often and at what value, as the tree, talents,
 * skills, gems and medal level change. Most questions go through Ask to GetUnitCommon, which reads
 * m_Player at the time of the call; the carrot's value is the exception, being cached until
 * SetCrops10001 runs. Where chance decides, the rolls are queued first and consumed in order by
 * the calls that follow. The last two tests cover offline trade and the medal bonuses, whose
 * factors reappear in the crop formulas.
 */
#include "tables/Formulas.h"
#include "tables/OthersConfig.h"
#include "tables/TablesTest.h"
#include "tables/UnitConfig.h"

namespace velmora {
namespace {

using namespace formulas;
using enum UnitType;

class Units : public TablesTest {
protected:
    double Ask(UnitCommon question, UnitType type) const { return m_Table.GetUnitCommon(question, type); }

    UnitConfig& m_Table = *Tables().m_UnitConfig;
};

TEST_F(Units, CropValuesFollowTheCachedCarrot) {
    EXPECT_EQ(m_Table.GetCropsCoin(), 1);
    m_Player.tree = {{UT008, 2}, {UT027, 1}, {UT007, 1}, {UT042, 1}, {UT009, 3}};
    m_Player.figures.PositiveEnergyLv = 2;
    // The upgrades are in place, yet the value is still 1, because nothing has refreshed the
    // cache.
    EXPECT_EQ(m_Table.GetCropsCoin(), 1);

    m_Table.SetCrops10001();
    // 5 × 1.82 × 1.2 = 10.92, where 1.2 is the medal's coin bonus. The other crops scale from
    // this: 10002 is worth 11.466, and a pumpkin 12.012 before its buff.
    const double carrot = 5 * 1.82 * 1.2;
    EXPECT_DOUBLE_EQ(m_Table.GetCrops10001(), carrot);
    EXPECT_DOUBLE_EQ(m_Table.GetCrops10002(), carrot * 1.05);
    UnitRecord pumpkin{units::kPumpkin, Crops, 0, BuffType::ReduceGC, 0.5};
    // ReduceGC of 0.5 halves the coins to 6.006, whereas the Gem buff set next leaves them whole.
    EXPECT_DOUBLE_EQ(m_Table.GetCropsCoin(&pumpkin), carrot * 1.1 / 2);
    pumpkin.SetBuffType(BuffType::Gem, 2);
    EXPECT_DOUBLE_EQ(m_Table.GetCropsCoin(&pumpkin), carrot * 1.1);

    EXPECT_EQ(m_Table.GetCropsExp(), 4);
    // Medal level 3 brings in the experience bonus: 4 × 1.2 = 4.8.
    m_Player.figures.PositiveEnergyLv = 3;
    EXPECT_DOUBLE_EQ(m_Table.GetCropsExp(), 4.8);
}

TEST_F(Units, ANewPlayerHasOnlyTheCollectorsThatHarvestsCall) {
    for (const auto& [id, info] : m_Table.GetInfos()) {
        // Relies on Collect1 to Collect6 being consecutive in the enum. The bool compares as a
        // count of 1 or 0.
        const bool onDemand = info.unitType >= Collect1 && info.unitType <= Collect6;
        EXPECT_EQ(Ask(UnitCommon::Count, info.unitType), onDemand) << id;
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("unitType:FX_SoftStar"));
    EXPECT_EQ(UnitConfig::GetCrops(), 0);
}

TEST_F(Units, UpgradesRaiseCountsAndShortenPeriods) {
    m_Player.tree = {{UT001, 1}, {UT004, 1}, {UT105, 1}, {UT024, 1}, {UT018, 4}};
    m_Player.talents[talents::kCropCap].l = 2;
    m_Player.figures.PositiveEnergyLv = 1;
    EXPECT_EQ(Ask(UnitCommon::Count, Crops), 22);
    // A running UT015Timer adds 10 crops to the count.
    m_Player.figures.UT015Timer = 1;
    EXPECT_EQ(Ask(UnitCommon::Count, Crops), 32);
    EXPECT_EQ(Ask(UnitCommon::Count, Statue), 2);
    EXPECT_EQ(Ask(UnitCommon::CD, Statue), 11);
    // The table holds this period in single precision, so the expected value is widened from 2.8f;
    // the double 2.8 would not be equal.
    EXPECT_EQ(Ask(UnitCommon::CD, AutoSkill2), double{2.8f});

    // Extreme levels must not turn into negative results: a huge period level ends at 0, and a
    // chance level of −1 yields no unit.
    m_Player.skills = {{skills::kWavePeriod, 99}, {skills::kWaveChance, -1}};
    EXPECT_EQ(Ask(UnitCommon::CD, Skill4), 0);
    EXPECT_EQ(Ask(UnitCommon::ID, Skill4), 0);
}

TEST_F(Units, EachRollTurnsExactlyAtItsThreshold) {
    // lastRoll is the highest roll that still gives upToIt; one more gives beyondIt. An id of 0
    // means that no unit comes. For Chest, 9250 gives nothing, 9251 to 9750 give 20001, and 9751
    // gives 20002.
    struct Case {
        UnitType type;
        int lastRoll, upToIt, beyondIt;
    };
    const Case cases[] = {
        {Crops, 9000, 10001, 10002}, {Crops, 9800, 10002, 10003},  {Chest, 9250, 0, 20001},
        {Chest, 9750, 20001, 20002}, {Statue, 6500, 0, 60002},     {Statue, 7500, 60002, 60001},
        {Marker, 9400, 0, 70001},    {Marker, 9900, 70001, 70002}, {Sack, 2000, 30001, 0},
        {SkillStone, 500, 40001, 0}, {GI, 2999, 110001, 0},        {Chest2, 10, 130001, 0},
        {Collect7, 7, 120007, 0},    {Skill1, 1710, 90001, 0},     {AutoSkill1, 4999, 100001, 0},
        {AutoSkill20, 8, 150002, 0},
    };
    // The thresholds in the table hold for this set of nodes, talents and gem level, so changing
    // one here can shift a row.
    for (const EffectType node : {UT001, UT007, UT042, UT029, UT041, UT105, UT017, UT048, UT063, UT049, UT021, UT010})
        m_Player.tree[node] = 1;
    for (const int id : {talents::kChest, talents::kAbsorbChance, talents::kAutoSkill20})
        m_Player.talents[id].l = 1;
    m_Player.gems[gems::kCollector].l = 7;
    for (const Case& c : cases) {
        // Two rolls are queued because the two questions below take one each.
        Roll({c.lastRoll, c.lastRoll + 1});
        EXPECT_EQ(Ask(UnitCommon::ID, c.type), c.upToIt) << NameOf(c.type);
        EXPECT_EQ(Ask(UnitCommon::ID, c.type), c.beyondIt) << NameOf(c.type);
    }

    // A roll of 1 is far inside the winning range up to 2999, so it is the count of 20 that stops
    // the unit.
    m_Player.figures.GICount = 20;
    Roll({1});
    EXPECT_EQ(Ask(UnitCommon::ID, GI), 0);
}

TEST_F(Units, BetterGemsComeWithTheirNodes) {
    // The first roll decides whether a gem comes, up to 2000; the second picks the tier; the third
    // is an offset within it. In the second tier 0 gives 50006, so 2 gives 50008.
    const auto gemFor = [this](std::deque<int> rolls) {
        Roll(std::move(rolls));
        return UnitConfig::GetGems();
    };
    m_Player.tree[UT040] = 1;
    EXPECT_EQ(gemFor({2001}), 0);
    EXPECT_EQ(gemFor({2000, 10000, 4}), 50005);
    m_Player.tree[UT052] = 1;
    EXPECT_EQ(gemFor({1, 9000, 2}), 50008);
    EXPECT_EQ(gemFor({1, 9001}), 0);
    m_Player.tree[UT064] = m_Player.tree[UT074] = 1;
    EXPECT_EQ(gemFor({1, 5400, 0}), 50001);
    EXPECT_EQ(gemFor({1, 5401, 0}), 50006);
    EXPECT_EQ(gemFor({1, 8201, 1}), 50010);
}

TEST_F(Units, OfflineTradeCountsTheDiceOnlyWithItsNode) {
    const OthersConfig& others = *Tables().m_OthersConfig;
    m_Player.figures.CollectLv = 4;
    m_Player.talents[talents::kDice].l = 10;
    m_Player.dice[3] = 1;
    // The dice and their talent are already set here but add nothing until UT304 is learned, which
    // lifts the result by 2%.
    EXPECT_EQ(others.GetOfflineRewards(), 3);
    m_Player.tree[UT304] = 1;
    EXPECT_DOUBLE_EQ(others.GetOfflineRewards(), 3.06);
    // A level the table does not have gives 0 and a logged error instead of a crash.
    m_Player.figures.CollectLv = 117;
    EXPECT_EQ(others.GetOfflineRewards(), 0);
    EXPECT_THAT(TakeErrors(), testing::Contains("lv:117"));
}

TEST_F(Units, TheMedalUnlocksItsBonusesOneLevelAtATime) {
    const OthersConfig& others = *Tables().m_OthersConfig;
    // With show the full bonus is returned whatever the medal level. Without it a locked bonus is
    // neutral: 1 for the two factors, 0 for the two amounts that are added.
    const auto bonuses = [&](bool show) {
        return std::array{others.GetPositiveEnergyPro(PositiveEnergyType::GC, show),
                          others.GetPositiveEnergyPro(PositiveEnergyType::EXP, show),
                          others.GetPositiveEnergyPro(PositiveEnergyType::COUNT, show),
                          others.GetPositiveEnergyPro(PositiveEnergyType::CHESTPRO, show)};
    };
    EXPECT_THAT(bonuses(false), testing::ElementsAre(1, 1, 0, 0));
    EXPECT_THAT(bonuses(true), testing::ElementsAre(1.2, 1.2, 5, 500));
    m_Player.figures.PositiveEnergyLv = 3;
    EXPECT_THAT(bonuses(false), testing::ElementsAre(1.2, 1.2, 5, 0));
    m_Player.figures.PositiveEnergyLv = 4;
    EXPECT_THAT(bonuses(false), testing::ElementsAre(1.2, 1.2, 5, 500));
}

} // namespace
} // namespace velmora
