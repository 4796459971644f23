/*
 * Checks what crops, chests, sacks, stones, gems and bricks add to the save. A test sets levels,
 * boosts and the roll, puts a unit on the field and hits it until it is taken, then compares the
 * gain. Reading a gain also sets it back to zero, so each comparison sees just what was paid since
 * the one before. Expected sums are products of the carrot's worth and the bonuses in force.
 */
#include "core/field/DamageNumberControl.h"
#include "core/field/UnitCropsControl.h"
#include "core/field/pickups/UnitPickup.h"
#include "platform/render/FloatingNumbers.h"
#include "platform/system/Preferences.h"
#include "scenes/FieldTest.h"

namespace velmora {
namespace {

using enum EffectType;
using testing::ElementsAre;

/// A carrot is worth 5 coins and 1 experience, and both boosts multiply by 2.1 once they are started.
class FieldPayoutTest : public FieldTest {
protected:
    using Paid = std::pair<double, double>;

    // A new player already owns a coin, which would otherwise turn up in the first Take.
    FieldPayoutTest() {
        Learn(UT008, 2);
        Learn(UT108);
        Learn(UT112);
        Save().GC = 0;
    }

    /// The coins and the experience since the last call.
    static Paid Take() { return {std::exchange(Save().GC, 0), std::exchange(Save().PlayerExp, 0)}; }

    // Atk returns true on the hit that takes the crop, so the loop goes through the carrot's
    // stages one hit at a time. The attacker decides which skill bonuses apply.
    static Paid Harvest(UnitType attacker = UnitType::Empty) {
        auto& crop = Put<UnitCropsControl>(units::kCarrot);
        while (!crop.Atk(false, attacker)) {
        }
        return Take();
    }

    /// 4.8 % more coins.
    static void ThrowSix() {
        Save().TalentDatas[talents::kDice].l = 16;
        Save().DiceVal[5] = 1;
    }

    // Stops at 100 hits, so a pickup that never goes away fails the comparison instead of hanging
    // the test.
    static int HitsToTake(int id) {
        auto& pickup = Put<UnitPickup>(id);
        int hits = 0;
        for (; pickup.IsLive() && hits < 100; ++hits)
            pickup.Atk(UnitType::Player);
        return hits;
    }
};

TEST_F(FieldPayoutTest, ACropPaysWithEveryBonusAndDoublesBelowItsChance) {
    // The default roll of 10000 is the highest, so no chance comes true and the bare worth is
    // paid.
    EXPECT_EQ(Harvest(), Paid(5, 1));

    StartBoost(UT106);
    StartBoost(UT110);
    ThrowSix();
    Save().TalentDatas[talents::kEnergyDrink].l = 46;
    Save().EnergyVal = {1, 1, 1, 1, 0}; // 5 % coins, 5 % experience, and 300 for each double.
    Save().FlowerVal = 300;
    Save().GemDatas[gems::kDoubleCoins].l = 100;
    Save().TalentDatas[talents::kDoubleCoins].l = 1;
    Learn(UT016);

    // Coins: 5 × 2.1 × 1.048 × 1.05, doubled below 100 + 10 + 3. Experience: 4 × 2.1 × 1.05, doubled below 100 + 300.
    for (const auto& [roll, paid] :
         {std::pair{112, Paid(23.108, 17.6)}, {113, {11.554, 17.6}}, {399, {11.554, 17.6}}, {400, {11.554, 8.8}}}) {
        // The products are 11.5542 coins and 8.82 experience; the sums expected keep three
        // decimals of the coins and one of the experience. The rolls lie on both sides of each
        // limit: 112 is the last to double the coins, 399 the last to double the experience.
        m_Roll = roll;
        EXPECT_EQ(Harvest(), paid) << roll;
    }
}

TEST_F(FieldPayoutTest, TheHundredthHarvestIsCountedBeforeARipeHitAndAfterAnAbsorbingOne) {
    Save().TalentDatas[talents::kHundredthCoins].l = 50;
    Save().TalentDatas[talents::kHundredthExp].l = 100;
    // The ripe hit raises the count from 99 to 100 and then pays with the bonus. The absorbing one
    // pays while the count is still 100 and raises it afterwards. The third harvest is counted as
    // 102 before it pays, so it gets the plain worth.
    Save().AchievementDataVals[UnlockType::A_1] = 99;
    EXPECT_EQ(Harvest(), Paid(10, 3));
    Put<UnitCropsControl>(units::kCarrot).Atk(true, UnitType::Empty);
    EXPECT_EQ(Take(), Paid(10, 3));
    EXPECT_EQ(Harvest(), Paid(5, 1));
    EXPECT_EQ(Counted(UnlockType::A_38), 1);
    EXPECT_EQ(Counted(UnlockType::A_2), 3);
}

TEST_F(FieldPayoutTest, LightningAndTheWaveAddTheirBonuses) {
    Save().SkillDatas[skills::kLightningForm].l = 2;
    Save().SkillDatas[skills::kWaveForm].l = 3;
    Save().SkillDatas[skills::kWaveCoins].l = 4;
    // The levels of both skills are set during both harvests, yet each attacker brings just its
    // own: 5 × 1.35 coins for the lightning, 5 × 1.2 coins and 1.5 experience for the wave.
    EXPECT_EQ(Harvest(UnitType::Skill3), Paid(6.75, 1));
    EXPECT_EQ(Harvest(UnitType::Skill4), Paid(6, 1.5));
}

TEST_F(FieldPayoutTest, ZonesMultiplyWhatIsHarvestedInThem) {
    for (const EffectType node : {UT017, UT105, UT053, UT247})
        Learn(node);
    for (const auto& [id, paid] : {std::pair{units::kFrontAngel, Paid(5, 1.1)},
                                   {units::kSideAngel, {4.5, 1}},
                                   {units::kCoinMarker, {7.441, 1}}, // 5 × 1.08 × 1.3 × 1.06
                                   {units::kGemMarker, {5, 1}}}) {
        Put(id);
        RunSeconds(1);
        // One carrot is taken after 1 + 8.9 = 9.9 seconds and the other after 10.1, just before
        // and just after the zone's ten seconds end. The second must have lost the bonus with the
        // zone.
        auto& inside = Put<UnitCropsControl>(units::kCarrot, kMiddle + 1);
        auto& survivor = Put<UnitCropsControl>(units::kCarrot, kMiddle - 1);
        RunSeconds(8.9);
        inside.Atk(true, UnitType::Empty);
        EXPECT_EQ(Take(), paid) << id;
        RunSeconds(0.2);
        survivor.Atk(true, UnitType::Empty);
        EXPECT_EQ(Take(), Paid(5, 1)) << id;
    }
}

TEST_F(FieldPayoutTest, AChestPaysHalfASecondLaterWhatItWasWorthWhenOpened) {
    const auto open = [this](int id) {
        Put<UnitPickup>(id).Atk(UnitType::Player);
        // Ending the boosts right after the hit shows that the sum was fixed at the opening and
        // not when it is paid.
        Save().Boosts = {};
        RunSeconds(0.45);
        EXPECT_EQ(Take(), Paid(0, 0));
        RunSeconds(0.1);
        return Take();
    };
    // Only the talent's chest brings experience before its node is learned.
    EXPECT_EQ(open(units::kTalentChest), Paid(250, 50));
    EXPECT_EQ(open(units::kGoldChest), Paid(250, 0));
    EXPECT_EQ(open(units::kChest), Paid(125, 0));
    // The two chests without experience each log an error, which has to be taken here because
    // TearDown accepts none.
    EXPECT_THAT(TakeErrors(), ElementsAre("AddPlayerExp:0", "AddPlayerExp:0"));

    for (const EffectType node : {UT029, UT030, UT041, UT043})
        Learn(node);
    ThrowSix();
    // 30 × 5 coins: the thrown six adds nothing to a chest yet. Its 1.048 appears below, once
    // UT309 is learned.
    EXPECT_EQ(open(units::kChest), Paid(150, 30));

    Learn(UT309);
    StartBoost(UT106);
    StartBoost(UT110);
    EXPECT_EQ(open(units::kGoldChest), Paid(605.22, 115.5)); // 55 × 5 × 1.048 × 2.1, and 55 × 2.1
    EXPECT_EQ(Counted(UnlockType::A_6), 5);
    EXPECT_EQ(Counted(UnlockType::A_7), 2);
    EXPECT_EQ(Counted(UnlockType::A_8), 3);
}

TEST_F(FieldPayoutTest, ASackPaysByItsSize) {
    EXPECT_EQ(HitsToTake(units::kSack1), 1);
    // 60 carrots' worth of coins, 60 × 5.
    EXPECT_EQ(Take(), Paid(300, 0));

    Learn(UT062);
    Save().TalentDatas[talents::kSackCoins].l = 500;
    StartBoost(UT106);
    HitsToTake(units::kSack3);
    EXPECT_EQ(Take(), Paid(1890, 0)); // (20 + 60 + 40) × 5 × 1.5 × 2.1
    EXPECT_EQ(Counted(UnlockType::A_11), 1);
}

TEST_F(FieldPayoutTest, SkillStonesAndGemsComeInTwosAndThreesWhileBoosted) {
    const auto find = [] {
        EXPECT_EQ(HitsToTake(units::kSkillStone), 1);
        EXPECT_EQ(HitsToTake(gems::kRobotArea), 3);
        return Paid(std::exchange(Save().SkillStone, 0), std::exchange(Save().GemDatas[gems::kRobotArea].l, 0));
    };
    Learn(UT130);
    Learn(UT126, 2);
    // Even the lowest roll gives a single one as long as no boost runs.
    m_Roll = 1;
    EXPECT_EQ(find(), Paid(1, 1));

    StartBoost(UT123);
    StartBoost(UT127);
    // UT126 has two levels and UT130 one, so a roll of 1000 ends the triple for stones but not yet
    // for gems.
    for (const auto& [roll, paid] : {std::pair{999, Paid(3, 3)}, {1000, {2, 3}}, {2000, {2, 2}}}) {
        m_Roll = roll;
        EXPECT_EQ(find(), paid) << roll;
    }
}

TEST_F(FieldPayoutTest, AGemInAGemMarkerPaysDoubleOrWithLuckTriple) {
    Learn(UT075);
    Learn(UT126);
    Put(units::kGemMarker);
    // The marker's luck is 100 in 10000, the boost's triple 1000.
    for (const auto& [boosted, roll, amount] :
         {std::tuple{false, 101, 2}, {false, 100, 3}, {true, 1000, 4}, {true, 101, 6}, {true, 100, 9}}) {
        // A boost stays on once started, so the cases without it come first.
        if (boosted)
            StartBoost(UT123);
        m_Roll = roll;
        auto& gem = Put<UnitPickup>(gems::kRobotArea);
        // Gives the marker's zone time to reach the gem before it is hit.
        RunSeconds(0.1);
        while (!gem.Atk(UnitType::Player)) {
        }
        // Both factors use the same roll and multiply: 101 gives 2 × 3 = 6, 100 gives 3 × 3 = 9,
        // and 1000 gives 2 × 2 = 4.
        EXPECT_EQ(std::exchange(Save().GemDatas[gems::kRobotArea].l, 0), amount) << roll;
    }
}

TEST_F(FieldPayoutTest, AGoldBrickTakesFiftyHitsAndShowsItsProgressUnlessNumbersAreOff) {
    Learn(UT133);
    const FloatingNumbers& numbers = *DamageNumberControl::Instance->m_Percentage;
    Preferences::Get().SetInt(DamageNumberControl::kHiddenKey, 1);
    EXPECT_EQ(HitsToTake(units::kGoldBrick), 50);
    EXPECT_EQ(Save().GI, 1);
    EXPECT_EQ(Save().GICount, 1);

    Preferences::Get().SetInt(DamageNumberControl::kHiddenKey, 0);
    Put<UnitPickup>(units::kGoldBrick).Atk(UnitType::Player);
    // One hit of fifty is 2 %. That it is the single text also shows that the hidden brick left
    // none.
    EXPECT_THAT(numbers.GetTexts(), ElementsAre("2%"));
}

} // namespace

} // namespace velmora
