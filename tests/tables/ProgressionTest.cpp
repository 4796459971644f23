/*
 * Checks the tables that growth depends on: the upgrade tree, skills, player levels, gems and
 * trade. Levels are set on the fake player, and the table rows then work out prices, descriptions
 * and unlocks from them. Whole-table sums and steps guard the data, while chosen rows pin down the
 * formulas and the edges of their ranges.
 */
#include "tables/CollectConfig.h"
#include "tables/GemConfig.h"
#include "tables/MyTreeConfig.h"
#include "tables/MyTreeLevelConfig.h"
#include "tables/PlayerLevelConfig.h"
#include "tables/SkillLevelConfig.h"
#include "tables/TablesTest.h"

namespace velmora {
namespace {

using enum EffectType;
using GrowthTree = TablesTest;
using Progression = TablesTest;

// The row must exist, because the pointer is dereferenced unchecked. The same goes for Level.
const MyTreeInfo& TreeNode(EffectType node) {
    return *Tables().m_MyTreeConfig->GetInfos(node);
}

const MyTreeLevelInfo& Level(EffectType node, int lv) {
    return *Tables().m_MyTreeLevelConfig->GetMyTreeLevel(node, lv);
}

TEST_F(GrowthTree, EveryNodeCanBeBoughtInTableOrder) {
    int rows = 0;
    for (const auto& [node, info] : Tables().m_MyTreeConfig->GetInfos()) {
        EXPECT_TRUE(info.IsUnlocked()) << NameOf(node);
        // Each node is raised to level 1 after its own check, so a row may rely only on nodes
        // listed before it.
        m_Player.tree[node] = 1;
        // Levels start at zero, so a node has one row more than its highest level.
        rows += Tables().m_MyTreeLevelConfig->GetMaxLevel(node) + 1;
    }
    EXPECT_EQ(rows, 667);

    // Taking one prerequisite back to zero must lock the node again, though the other stays
    // bought.
    m_Player.tree[UT004] = 0;
    EXPECT_FALSE(TreeNode(UT271).IsUnlocked()) << "one of its two prerequisites is not enough";
}

TEST_F(GrowthTree, DescriptionsShowTheCurrentAndTheNextValue) {
    m_Player.tree = {{UT002, 1}, {UT003, 1}, {UT306, 3}};
    EXPECT_THAT(TreeNode(UT002).GetDescEx(1), testing::HasSubstr("+15%"));
    // The text shows one plus the level's value: 0.18 at level 1 reads as x1.18, and the next
    // level's 0.36 as x1.36.
    EXPECT_EQ(TreeNode(UT003).GetDescEx(0), "收菜宝采集区域x1.18倍。");
    EXPECT_EQ(TreeNode(UT003).GetDescLvUp(), "收菜宝采集区域x1.18<color=#FF0000>→(1.36)</color>倍。");
    EXPECT_EQ(TreeNode(UT011).GetDescLvUp(), "卷心菜出现几率+0%<color=#FF0000>→(1%)</color>");
    EXPECT_THAT(TreeNode(UT015).GetDescLvUp(), testing::HasSubstr("。持续0<color=#FF0000>→(360)</color>秒"));
    EXPECT_THAT(TreeNode(UT306).GetDescEx(0), testing::EndsWith("绿+0.50倍。蓝+0倍。黄+0倍。"));
}

TEST_F(GrowthTree, APreviewStopsAtTheHighestLevel) {
    m_Player.tree = {{UT001, 1}, {UT306, 3}};
    // A preview asks for one level more, and the fake player caps it at the highest. UT001 is
    // already there, so both texts agree.
    EXPECT_EQ(TreeNode(UT001).GetDescEx(1), TreeNode(UT001).GetDescEx(0));
    EXPECT_THAT(TreeNode(UT306).GetDescLvUp(),
                testing::EndsWith("绿+0<color=#FF0000>→(0.50)</color>倍。蓝+0<color=#FF0000>→(0)</color>倍。"
                                  "黄+0<color=#FF0000>→(0)</color>倍。"));

    const SkillLevelConfig& skills = *Tables().m_SkillLevelConfig;
    // An unknown skill gives a highest level of 0 and logs a line, as 90005 does here.
    for (const auto& [id, highest] : {std::pair{90001, 1}, {90101, 6}, {90102, 5}, {90105, 3}, {90205, 3}, {90005, 0}})
        EXPECT_EQ(skills.GetMaxLevel(id), highest) << id;
    EXPECT_EQ(skills.GetSkillLevel(90101, 7), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("找不到技能ID: 90005", "技能ID: 90101 找不到对应的等级: 7"));
}

TEST_F(GrowthTree, TheTalentDiscountsCoinsButNotGoldBricks) {
    EXPECT_EQ(Level(UT003, 1).GetBuyCoin(), 15);
    EXPECT_EQ(Level(UT133, 4).val, 3.5);
    // The field holds the price in the table, while GetBuyCoin applies the talent's discount to
    // it.
    EXPECT_EQ(Level(UT133, 4).buyCoin, 1957154.0 * 21);

    m_Player.talents[talents::kTreePrice].l = 500;
    EXPECT_DOUBLE_EQ(Level(UT008, 0).GetBuyCoin(), 54);
    EXPECT_EQ(Level(UT008, 1).lvUpType, LvUpType::AD);
    // This row is paid by another kind than coins, so the talent level set above should leave its
    // price whole.
    EXPECT_EQ(Level(UT008, 1).GetBuyCoin(), 30);
}

TEST_F(Progression, ATotalOfExperienceGivesTheHighestLevelReached) {
    const PlayerLevelConfig& levels = *Tables().m_PlayerLevelConfig;
    // The cases sit on both sides of a threshold: 19.9 is still level 0 and 20 is level 1. Beyond
    // the last threshold, the level stays at 1400 however large the total.
    const std::pair<double, int> cases[] = {{0, 0},
                                            {19.9, 0},
                                            {20, 1},
                                            {186.9, 4},
                                            {187, 5},
                                            {1131116085.6, 901},
                                            {13517737318, 1399},
                                            {13517737319, 1400},
                                            {1e200, 1400}};
    for (const auto& [exp, lv] : cases)
        EXPECT_EQ(levels.GetPlayerLevelInfo(exp)->lv, lv) << exp;
    EXPECT_EQ(levels.GetPlayerLevelInfo(-1), nullptr);
    // A level below the table asks for 1e99 experience, so an invalid level cannot look cheap.
    EXPECT_EQ(levels.GetPlayerExp(-1), 1e99);
}

TEST_F(Progression, LevelsGetHarderAndEveryFifthIsAHurdle) {
    const PlayerLevelConfig& levels = *Tables().m_PlayerLevelConfig;
    // The experience between one level and the one before it, taken from two running totals.
    const auto step = [&](int lv) { return levels.GetPlayerExp(lv) - levels.GetPlayerExp(lv - 1); };
    // Level 1 is counted here because the loop starts at 2.
    int points = levels.GetInfo(1)->value;
    for (int lv = 2; lv <= levels.GetPlayerLevelMax(); ++lv) {
        // Level 10 must cost more than twice the step to 9. Level 11 is compared with 9, skipping
        // the hurdle at 10, and level 12 with 11.
        const double easier = lv % 5 == 0 ? 2 * step(lv - 1) : step(lv % 5 == 1 ? lv - 2 : lv - 1);
        EXPECT_GT(step(lv), easier) << lv;
        points += levels.GetInfo(lv)->value;
    }
    EXPECT_EQ(points, 1818);
    for (const auto& [lv, value] : {std::pair{805, 1}, {806, 2}, {811, 3}, {900, 1}, {901, 1}, {910, 3}})
        EXPECT_EQ(levels.GetInfo(lv)->value, value) << lv;
}

TEST_F(Progression, GemsLevelMoreSlowlyBeyondAThousand) {
    // Up to 1000, each gem is a level; after that, ten make one. So 1009 stays at 1000, 1010 gives
    // 1001, and 4000 gives 1000 + 3000 / 10 = 1300.
    for (const auto& [count, lv] :
         {std::pair{0, 0}, {1000, 1000}, {1009, 1000}, {1010, 1001}, {1999, 1099}, {2000, 1100}, {4000, 1300}})
        EXPECT_EQ(GemData{count}.GetLv(), lv);
    const GemInfo& gold = *Tables().m_GemConfig->GetInfos(gems::kCarrotValue);
    // The value is a multiplier, so about 1.72 is shown as a gain of 72%.
    EXPECT_NEAR(gold.GetVal(1200), 1.7199999839, 1e-10);
    EXPECT_EQ(gold.GetDescEx(1200), "胡萝卜金币收益+72%");
    EXPECT_EQ(gold.GetDescEx(0), "胡萝卜金币收益+0%");
}

TEST_F(Progression, TradeRowsTellWhatTheirStepAdds) {
    const CollectConfig& trade = *Tables().m_CollectConfig;
    // The highest level is a valid index, so this is the table's last row.
    const CollectInfo& last = *trade.GetInfos(trade.GetMaxLevel());
    EXPECT_EQ(std::tuple(last.num, last.pro1, last.pro2, last.pro3, last.ad), std::tuple(40, 1300, 4700, 4000, 600));
    EXPECT_EQ(trade.GetInfos(1)->GetDesc(), "出售卷心菜的几率+1%");
    EXPECT_EQ(trade.GetInfos(2)->pro2, 900);
    // The second trade table has its own rows, which describe time saved by that step alone: 1.42
    // seconds at first and 0.1 at row 60.
    EXPECT_EQ(trade.GetInfos2(1)->GetDesc(), "单次商贸时间缩短1.42秒");
    EXPECT_EQ(trade.GetInfos2(60)->GetDesc(), "单次商贸时间缩短0.1秒");
}

} // namespace
} // namespace velmora
