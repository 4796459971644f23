/*
 * Exercises the talent table through the player fields and random rolls that steer it. FillPool
 * puts the table's records into the pool; a test then sorts it, draws three talents with GetDrop,
 * or asks CheckDorpItem whether a given talent may be offered. The random source is scripted
 * before a draw, so the expected ids are exact.
 */
#include "platform/system/Random.h"
#include "tables/TablesTest.h"
#include "tables/TalentConfig.h"

namespace velmora {
namespace {

using namespace talents;

class Talents : public TablesTest {
protected:
    void FillPool() {
        for (const auto& [id, info] : m_Table.GetInfos())
            info.CalcPoints(0);
    }

    // A pool shorter than count makes at() throw, which fails the test instead of reading past the
    // end.
    std::vector<int> FrontOfPool(std::size_t count) const {
        std::vector<int> ids;
        for (std::size_t i = 0; i < count; ++i)
            ids.push_back(m_Table.GetPool().at(i).id);
        return ids;
    }

    TalentConfig& m_Table = *Tables().m_TalentConfig;
};

TEST_F(Talents, ThePoolKeepsTableOrderUntilItIsSortedAndThenKeepsTies) {
    FillPool();
    m_Table.GetInfos(kRobotArea)->CalcPoints(1);
    EXPECT_EQ(m_Table.GetInfos(kRobotArea)->points, 17.75f);
    // The new points of kRobotArea have not moved anything yet; the order changes with
    // PointsOrderBy.
    EXPECT_THAT(FrontOfPool(5), testing::ElementsAre(8010001, 8010002, 8010003, 8010004, 8010034));
    m_Table.PointsOrderBy();
    EXPECT_THAT(FrontOfPool(10), testing::ElementsAre(8010002, 8010004, 8010005, 8010032, 8010006, 8010007, 8010010,
                                                      8010029, 8010001, 8010003));
}

TEST_F(Talents, TheWindowWidensWithTheTalentsLearned) {
    FillPool();
    int window = 0;
    // Records the upper bound the draw asks for and answers 0, so the same first record comes up
    // three times: one drop may repeat a talent.
    Random::Get().Load([&](int, int max) {
        window = max;
        return 0;
    });
    for (int learned = 0; learned <= 33; ++learned) {
        m_Player.learnedTalents = learned;
        EXPECT_THAT(*m_Table.GetDrop(), testing::ElementsAre(kRobotArea, kRobotArea, kRobotArea));
        // Integer division makes the steps: 0 learned gives 9, 1 to 3 give 10, and 29 gives 9 + 31
        // / 3 = 19. From 30 on the window jumps to 33.
        EXPECT_EQ(window, learned >= 30 ? 33 : 9 + (learned + 2) / 3) << learned;
    }
}

TEST_F(Talents, TheDrawFailsWithoutAWindowOrARecord) {
    for (const int id : {kRobotArea, kCropValue, kCropCap})
        m_Table.SetPoints(id, 1);
    EXPECT_EQ(m_Table.GetDrop(), nullptr);
    // With three records in the pool, a share of 0.3 comes to 0.9, which is cut to a window of 0.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("count:0,n:0.3,3", "id error"));

    FillPool();
    // One pick without a player record makes the whole drop null, not just its own place.
    m_Player.missingTalent = kCropValue;
    Roll({0, 1});
    EXPECT_EQ(m_Table.GetDrop(), nullptr);
}

TEST_F(Talents, ATalentThatMayNotBeOfferedGivesWayToADefault) {
    struct Case {
        int id, lv, leader, leaderLv;
        bool offered;
    };
    const Case cases[] = {
        {kCropCap, 99, 0, 0, true},
        {kCropCap, 100, 0, 0, false},
        {kDice, 1, 0, 0, true},
        {kDice, 2, 0, 0, false},
        {kCropValue2, 40, 0, 0, true},
        {kCropValue2, 41, 0, 0, false},
        {kSideAngelCoins, 2, kFewerSideAngels, 4, true},
        {kSideAngelCoins, 2, kFewerSideAngels, 3, false},
        {kSideAngelCoins, 6, 0, 0, true},
        {kRipeCarrot, 0, kRobotArea, 0, false},
        {kRipeCabbage, 0, kCropValue, 0, true},
        {kRipeCabbage, 1, kCropValue, 9, false},
        {kRipePumpkin, 0, 0, 0, false},
        {kAbsorbChance, 0, 0, 0, true},
        {kWaveChance, 0, 0, 0, false},
    };
    m_Player.figures.PlayerLevel = 40;
    m_Player.tree[EffectType::UT007] = 1;
    m_Player.skills[skills::kAbsorb] = 1;
    for (const Case& c : cases) {
        // Replacing the whole map keeps levels of the previous case out of this one.
        m_Player.talents = {{c.id, {c.lv}}, {c.leader, {c.leaderLv}}};
        // A refused talent is swapped for a default, and a roll of 100 makes that default
        // kHundredthExp.
        Roll({100});
        EXPECT_EQ(m_Table.CheckDorpItem(c.id), c.offered ? c.id : kHundredthExp) << c.id << " at " << c.lv;
    }
    // Neighbouring rolls pin the borders: 18 is the last for 8010001, and 75 the first for
    // 8010005.
    for (const auto& [roll, id] : {std::pair{18, 8010001}, {19, 8010002}, {74, 8010004}, {75, 8010005}}) {
        Roll({roll});
        EXPECT_EQ(m_Table.GetItemDefs(), id);
    }
}

TEST_F(Talents, ValuesAreSinglePrecisionAndStopAtTheHighestLevel) {
    // The product is rounded to float before it is widened. Computed in double it would differ in
    // the last digits, and EXPECT_EQ allows no tolerance.
    EXPECT_EQ(m_Table.GetInfos(kCropValue)->GetVal(3), 1 + double{0.1f * 3} / 100);
    EXPECT_EQ(m_Table.GetInfos(kTreePrice)->GetDescEx(900), "成长树道具价格-10%");
    EXPECT_THAT(m_Table.GetInfos(kAreaBoost)->GetDescEx(50), testing::HasSubstr("有5%的几率"));
    EXPECT_THAT(m_Table.GetInfos(kCandle)->GetDescEx(42), testing::HasSubstr("2.20%~2.50%"));
    // Level 42 still has a text; one level further the result is an empty string.
    EXPECT_EQ(m_Table.GetInfos(kCandle)->GetDescEx(43), "");
}

} // namespace
} // namespace velmora
