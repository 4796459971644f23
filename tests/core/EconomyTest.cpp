/*
 * Checks how the player's coins, counts, levels, talents and tutorial steps change, and what is
 * saved, shown or logged along the way. Calls go through Player, results are read from it or from
 * Saved, and limits come from Tables. TakeAlerts and TakeErrors hand over the messages since they
 * were last asked, so their place in a test decides what they cover. A new player starts with 1
 * coin, which several of the sums below include.
 */
#include "core/ScreenTest.h"
#include "tables/GameConfig.h"
#include "tables/GemConfig.h"
#include "tables/Ids.h"
#include "tables/PlayerLevelConfig.h"
#include "tables/TalentConfig.h"
#include "tables/UnitConfig.h"

namespace velmora {
namespace {

using namespace testing;
using enum EffectType;
using EconomyTest = ScreenTest;

constexpr int kLargest = std::numeric_limits<int>::max();

TEST_F(EconomyTest, GainsOfCoinsAreRoundedAndSpendsAreNot) {
    // Gains keep three decimals, so 0.0004 adds nothing and two thirds arrive as 0.667.
    Player().AddGC(0.0004);
    EXPECT_EQ(Player().GetGC(), 1);
    Player().AddGC(2.0 / 3);
    EXPECT_EQ(Player().GetGC(), 1.667);
    EXPECT_TRUE(Player().ReduceGC(0.00001));
    EXPECT_EQ(Player().GetGC(), 1.667 - 0.00001);
    EXPECT_TRUE(Player().ReduceGC(Player().GetGC()));
    // 0.0625 is exact in binary, which makes this a true tie.
    Player().AddGC(0.0625);
    EXPECT_EQ(Player().GetGC(), 0.062) << "a tie goes to the even digit";
    // Multiplying this by 1000 in order to round it would pass the largest double, about 1.8e308,
    // so the amount has to be stored unscaled.
    Player().AddGC(1e307);
    EXPECT_EQ(Saved().HGC, 1e307);
}

TEST_F(EconomyTest, AShortfallIsAnAlertAndANonsenseAmountIsALogLine) {
    // Each call returns false, so the chain runs to its end and all four alerts appear.
    EXPECT_FALSE(Player().ReduceGC(2) || Player().ReduceGI(1) || Player().ReduceTalentPoint(1) ||
                 Player().ReduceSkillStone(1));
    EXPECT_THAT(TakeAlerts(), ElementsAre("金币不足", "金砖不足", "天赋点不足", "技能石不足"));

    for (const double amount : {0.0, -1.5, double(NAN), double(INFINITY)}) {
        Player().AddGC(amount);
        Player().AddPlayerExp(amount, nullptr);
        EXPECT_FALSE(Player().ReduceGC(amount) || Player().ReduceSkillStone(amount));
        for (const RewardType type : {RewardType::GC, RewardType::GI, RewardType::S, RewardType::G})
            Player().ReceiveRewards(type, 0, amount, ADType::Empty, true);
        // One line for each refused call: one gain of coins, one of experience, two spends and
        // four rewards make eight.
        EXPECT_THAT(TakeErrors(), AllOf(SizeIs(8), Contains(StartsWith("AddGC val:")))) << amount;
    }
    EXPECT_EQ(Player().GetGC(), 1);
    EXPECT_EQ(Player().GetGI() + Player().GetSkillStone() + Saved().PlayerExp, 0);
    EXPECT_THAT(TakeAlerts(), IsEmpty());
}

TEST_F(EconomyTest, CountsStopAtTheirLargestValue) {
    // The second pass starts from the largest value, where a plain addition would overflow.
    for (int twice = 0; twice < 2; ++twice) {
        Player().ReceiveRewards(RewardType::GI, 0, 1e30, ADType::Empty, false);
        Player().AddTalentPoint(kLargest);
        Player().AddGemDatas(gems::kCollector, kLargest);
    }
    EXPECT_THAT((std::array{Saved().GI, Saved().HGI, Saved().TalentPoint, Saved().HTalentPoint}), Each(kLargest));
    EXPECT_EQ(Player().GetGemDatas(gems::kCollector)->GetLv(), Tables().m_GemConfig->GetInfos(gems::kCollector)->maxlv);
}

TEST_F(EconomyTest, OnlyTheLevelLandedOnGrantsAnything) {
    const PlayerLevelConfig& levels = *Tables().m_PlayerLevelConfig;
    const SavedData fresh = Saved();
    // Going straight to level 6 skips the medal of level 5, and the talent points are those of the
    // level reached, not a sum over the levels passed.
    for (const auto& [level, medal] : {std::pair(6, 0), std::pair(5, 1)}) {
        Saved() = fresh;
        Player().AddPlayerExp(levels.GetPlayerExp(level) + 0.04, nullptr);
        // The extra 0.04 is not stored, although the alert still shows it, as in 242.04.
        EXPECT_EQ(Saved().PlayerExp, levels.GetPlayerExp(level));
        EXPECT_EQ(Saved().PlayerLevel, level);
        EXPECT_EQ(Saved().TalentPoint, levels.GetInfo(level)->value);
        EXPECT_EQ(Saved().PositiveEnergyLv, medal);
    }
    EXPECT_THAT(TakeAlerts(), ElementsAre("获得经验:242.04", "恭喜你获得正能量 Lv.1", "获得经验:187.04"));

    // At the highest level experience is ignored: the 187 left by the second case stays, and there
    // is no alert.
    Saved().PlayerLevel = levels.GetPlayerLevelMax();
    Player().AddPlayerExp(10, nullptr);
    EXPECT_EQ(Saved().PlayerExp, 187);
    EXPECT_THAT(TakeAlerts(), IsEmpty());
}

TEST_F(EconomyTest, AnAdDoublesAllRewardsButTalentPoints) {
    const auto receive = [](RewardType type, double value, ADType ad = ADType::Empty) {
        return Player().ReceiveRewards(type, 0, value, ad, false);
    };
    EXPECT_TRUE(receive(RewardType::GI, 2.9) && receive(RewardType::GI, 2.9, ADType::AD_Achievement));
    // Doubling comes before the fraction is cut: 2.9 gives 2, and 5.8 gives 5 rather than 4.
    EXPECT_EQ(Player().GetGI(), 2 + 5);
    EXPECT_FALSE(receive(RewardType::T, 11));
    EXPECT_TRUE(receive(RewardType::T, 3, ADType::GC));
    EXPECT_EQ(Player().GetTalentPoint(), 3);
    EXPECT_TRUE(receive(RewardType::G, 4, ADType::GC));
    EXPECT_EQ(Player().GetAchievementDataVals(UnlockType::A_13), 8);

    Player().AddMyTree(UT008, 1);
    EXPECT_TRUE(receive(RewardType::GC2, 10, ADType::GC));
    // The starting coin plus 10 carrots at 3 coins, doubled by the ad, gives 61.
    EXPECT_EQ(Player().GetGC(), 1 + 3 * 10 * 2) << "a carrot is now worth 3";

    Saved().PositiveEnergyLv = 4;
    // Both are refused, but only the second leaves an error line.
    EXPECT_FALSE(receive(RewardType::PE, 0) || receive(RewardType::E, 1.5));
    EXPECT_THAT(TakeErrors(), ElementsAre("RewardType:E,Value:1.5"));
}

TEST_F(EconomyTest, TreeLevelsStayWithinTheirNode) {
    EXPECT_EQ(Player().GetMyTreeValue(UT305), 1) << "a factor";
    // The flag asks for the value one level higher, so level 0 already shows the 1800 of level 1.
    EXPECT_EQ(Player().GetMyTreeValue(UT297, true), 1800);
    EXPECT_FALSE(Player().AddMyTree(UT297, -1));
    // Accepted but cut to the node's highest level, 12. The preview then stays at 12 times 1800
    // instead of moving on to a thirteenth.
    EXPECT_TRUE(Player().AddMyTree(UT297, 99));
    EXPECT_EQ(Player().GetMyTreeLevel(UT297), 12);
    EXPECT_EQ(Player().GetMyTreeValue(UT297, true), 12 * 1800);

    // Puts a level in the save that the node does not have. The plain value falls back to the
    // neutral factor 1 and logs an error.
    Saved().MyTreeDatas[UT305].l = 99;
    EXPECT_EQ(Player().GetMyTreeValue(UT305), 1);
    EXPECT_EQ(Player().GetMyTreeValue(UT305, true), 1.5) << "the preview stops at the highest level";
    EXPECT_THAT(TakeErrors(), IsSupersetOf({"effectType:UT297,tmp:-1", "effectType:UT305,lv:99"}));
}

TEST_F(EconomyTest, ATalentDrawsItsFirstBonusAndKeepsItsPlaceInThePool) {
    EXPECT_TRUE(Player().AddTalent(talents::kCandle, 1));
    EXPECT_THAT(Saved().FlowerVal, AllOf(Ge(0.1f), Le(0.5f)));
    // Stops at 42. The achievement below still counts one talent, since raising a talent already
    // owned adds nothing to it.
    EXPECT_TRUE(Player().AddTalent(talents::kCandle, 99));
    EXPECT_EQ(Player().CheckTalent(talents::kCandle), 42);
    EXPECT_EQ(Player().GetAchievementDataVals(UnlockType::A7), 1);
    EXPECT_THAT(Tables().m_TalentConfig->GetPool(), SizeIs(33));
    EXPECT_FALSE(Player().AddTalent(5, 1));

    Saved().FlowerVal = 5;
    Saved().FlowerAD = Saved().FlowerGI = 1;
    // These are the digits of 1 plus the float nearest to 0.06, widened to double. Computing with
    // a double 0.06 would give 1.06 and fail the exact comparison.
    EXPECT_EQ(Saved().GetFlowerVal(), 1.0599999986588955);
    EXPECT_EQ(Saved().GetDiceVal(6), -1);
    EXPECT_THAT(TakeErrors(), Contains("[SavedData] GetDiceVal Error, Index: 6 is invalid."));
}

TEST_F(EconomyTest, ATutorialStepCountsUpToItsTargetAndPaysOnce) {
    NoviceManager& tutorial = Player().GetNoviceManager();
    // Cabbages do not count for this step, so the button press that follows finds it unfinished.
    tutorial.SetNovice(NoviceType::S2, units::kCabbage, 5);
    tutorial.OnButton(NoviceType::S2);
    // Three times 2 would be 6, but the count stops at 4.
    for (int i = 0; i < 3; ++i)
        tutorial.SetNovice(NoviceType::S2, units::kCarrot, 2);
    // The first press pays one coin without an alert, taking the player from 1 to 2. The second
    // pays nothing and reports the step as already done.
    tutorial.OnButton(NoviceType::S2);
    tutorial.OnButton(NoviceType::S2);

    EXPECT_EQ(Player().GetNoviceStep(NoviceType::S2)->v, 4);
    EXPECT_EQ(Player().GetGC(), 2);
    EXPECT_THAT(TakeAlerts(), ElementsAre("未完成任务", "已经完成任务"));
}

} // namespace
} // namespace velmora
