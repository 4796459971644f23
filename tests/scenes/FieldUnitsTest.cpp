/*
 * Plays the field's units through simulated time: crops that appear, the robot, collectors,
 * skills, machines, zones and pickups. Tests put units on cells, let seconds pass and then read
 * stages, live counts, counters, scales or buffs. Many of the times lie just before and just after
 * the moment when something is due, so a change of a duration or of the order of steps moves a
 * result. An expected error must be fetched with TakeErrors, or the base class fails the test at
 * its end.
 */
#include "core/field/AtkControl.h"
#include "core/field/UnitCropsControl.h"
#include "core/field/pickups/UnitPickup.h"
#include "core/field/pickups/UnitSkillStoneControl.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Input.h"
#include "scenes/FieldTest.h"

namespace velmora {
namespace {

using enum EffectType;
using testing::ElementsAre;

// Cells are numbered row by row: cell / kRow is the row and cell % kRow the column. The middle
// cell, 195, lies in row 11.
constexpr int kRow = BattleControl::kColumns;

class FieldUnitsTest : public FieldTest {
protected:
    // Each crop object belongs to its cell, so planting again puts a fresh carrot at stage 1 where
    // one was hit or harvested.
    static void PlantAll() {
        for (int cell = 0; cell < BattleControl::kCells; ++cell)
            Put(units::kCarrot, cell);
    }

    /// In each row, how many of the carrots from PlantAll have been hit.
    static std::map<int, int> HitsByRow() {
        // A harvested carrot has stage 0 and counts as hit too. Rows without a hit get no entry,
        // so the size of the map is the number of rows reached.
        std::map<int, int> rows;
        for (int cell = 0; cell < BattleControl::kCells; ++cell)
            if (StageAt(cell) != 1)
                ++rows[cell / kRow];
        return rows;
    }

    /// The children of a pickup, numbered from 1, that are showing.
    static std::vector<int> LooksShown(const Node& pickup, int count) {
        std::vector<int> shown;
        for (int look = 1; look <= count; ++look)
            if (pickup.At(std::to_string(look)).IsActive())
                shown.push_back(look);
        return shown;
    }

    // Input takes screen points, so the world position goes through the camera. The event is just
    // queued; the caller has to run the frames.
    static void Press(Vec2 world, int finger = 0) {
        Input::Get().Push({InputEvent::Type::Press, finger, Camera::Main()->WorldToScreenPoint(world)});
    }
};

TEST_F(FieldUnitsTest, CropsComeOneATickUpToTheCapAndUnderTheRobotByChance) {
    Learn(UT001);
    Learn(UT014);
    Battle().SetUnit();
    m_Roll = 10;
    Robot().SetPosition(Battle().GetPos(kMiddle) + Vec2{0.3f, -0.3f});
    // With this roll the crop comes up under the robot, and its cell can hold just one, so half a
    // second leaves a single carrot.
    RunSeconds(0.5);
    EXPECT_EQ(StageAt(kMiddle), 1);
    EXPECT_EQ(LiveCount(UnitType::Crops), 1);

    Robot().SetPosition({50, 50});
    RunSeconds(0.3);
    // Three more in 0.3 seconds, one for each tenth of a second.
    EXPECT_EQ(LiveCount(UnitType::Crops), 4);
    RunSeconds(3);
    // At that pace three seconds would bring 30 more; the cap holds them at 10.
    EXPECT_EQ(LiveCount(UnitType::Crops), 10);
    EXPECT_NEAR((Battle().GetPos(390) - Vec2{5.6f, 5.4f}).Length(), 0, 1e-4);
    // 390 is the last cell; an index past it gives the zero vector.
    EXPECT_EQ(Battle().GetPos(391), Vec2{});
}

TEST_F(FieldUnitsTest, TheRobotWalksToTheFirstFingerAtItsTopSpeed) {
    const auto& animator = Robot().At<Animator>("Body");
    Robot().SetPosition({-4, 0});
    Press({4, 0});
    // The first finger must be taken in before the second is down, or the test would not settle
    // which of them leads.
    RunFrames();
    Press({-5, -5}, 1);
    RunSeconds(1);
    // From -4 to about -1.3 in a second is a speed near 2.7. The second finger, down at the left,
    // does not turn it.
    EXPECT_NEAR(Robot().GetPosition().x, -1.3, 0.3);
    EXPECT_EQ(animator.GetInteger("Direction"), UnitPlayerControl::kRight);
    EXPECT_EQ(LiveCount(UnitType::FX_SoftStar), 1);

    RunSeconds(3);
    // The way of 8 takes about three of the four seconds, and the robot comes to rest a little
    // short of the finger.
    EXPECT_NEAR((Robot().GetPosition() - Vec2{4, 0}).Length(), 0.17, 0.04);
    EXPECT_EQ(animator.GetInteger("IsMoving"), 0);
    // The two arguments differ by 0.6 along x alone, and still the result is down and not a
    // sideways direction.
    EXPECT_EQ(UnitPlayerControl::GetDirection({0.3f, 0}, {0.9f, 0}), UnitPlayerControl::kDown);
}

TEST_F(FieldUnitsTest, TheRobotHitsOnceACycleAndAPurchaseShortensTheNext) {
    Robot().SetPosition(Battle().GetPos(kMiddle));
    Put(units::kCarrot, kMiddle + 2);
    Put(units::kCarrot, kMiddle + 3);
    RunSeconds(2.4);
    EXPECT_EQ(StageAt(kMiddle + 2), 1);
    // Bought in the middle of a cycle. Had it cut that cycle short, the first hit would have come
    // at 2.4 seconds and the next at about 4.42, before the check at 4.55 that still wants stage
    // 2.
    Player().AddMyTree(UT005, 3);
    RunSeconds(0.2);
    EXPECT_EQ(StageAt(kMiddle + 2), 2);

    // 2.5 / 1.24 seconds after the first cycle's end.
    RunSeconds(1.95);
    EXPECT_EQ(StageAt(kMiddle + 2), 2);
    RunSeconds(0.15);
    EXPECT_EQ(StageAt(kMiddle + 2), 3);
    // Three cells away is outside the robot's area, two cells away is inside.
    EXPECT_EQ(StageAt(kMiddle + 3), 1);
}

TEST_F(FieldUnitsTest, AnAreaBoostLastsThreeSecondsAndNeverStacks) {
    Save().TalentDatas[talents::kAreaBoost].l = 1;
    m_Roll = 9;
    // The first cycle, after 2.5 seconds, starts the boost. The second ends while it runs and
    // rolls the same 9, but neither prolongs it nor counts again, so the area is back from 0.9 to
    // 0.75 at 5.7 seconds.
    RunSeconds(5.5);
    EXPECT_FLOAT_EQ(Robot().At("Area").GetScale().x, 0.9f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Robot().At("Area").GetScale().x, 0.75f);
    EXPECT_EQ(Counted(UnlockType::A_36), 1);
}

TEST_F(FieldUnitsTest, TheRobotsHarvestCallsCollectorsOfOneTierAndCountsThem) {
    for (const EffectType node : {UT006, UT013, UT019, UT065})
        Learn(node);
    for (const auto& [roll, kind, number, counter] : {std::tuple{1999, UnitType::Collect1, 1, UnlockType::A_30},
                                                      {2000, UnitType::Collect2, 2, UnlockType::A_31},
                                                      {2599, UnitType::Collect3, 3, UnlockType::A_32},
                                                      {2699, UnitType::Collect4, 4, UnlockType::A_33}}) {
        m_Roll = roll;
        // A harvest by no one calls nobody, so the numbers below come from the player's call
        // alone.
        UnitCropsControl::AddCollect(UnitType::Empty);
        UnitCropsControl::AddCollect(UnitType::Player);
        EXPECT_EQ(LiveCount(kind), number);
        // The counter goes up by one for the call, however many collectors come with it.
        EXPECT_EQ(Counted(counter), 1);
    }

    Learn(UT002);
    m_Roll = 1499;
    // Goes through the robot's own area instead of calling AddCollect directly, so the way from a
    // hit to the fifth kind is covered too.
    Robot().At<AtkControl>("Area").AtkMonster(&Put(units::kCarrot).GetNode());
    EXPECT_EQ(LiveCount(UnitType::Collect5), 1);
}

TEST_F(FieldUnitsTest, ACollectorWithoutItsComponentIsPlacedOnlyOnACrop) {
    Node& bare = Spawn(Blueprint("Bare"));
    bare.SetActive(false);
    // The pool now holds nothing but an object without a UnitBase, so AddUnits has to hand out
    // this one.
    Battle().GetUnitPools(UnitType::Collect1)->l = {&bare};
    Battle().AddUnits(UnitType::Collect1);
    EXPECT_FALSE(bare.IsActive());
    // No crop stands on the field, so the search for a cell ends with -1 and the object stays
    // inactive. Taking the errors here keeps them out of the second list.
    EXPECT_THAT(TakeErrors(), ElementsAre("UnitType:Collect1", "unitType:Collect1,idx:-1"));

    Put(units::kCarrot);
    Battle().AddUnits(UnitType::Collect1);
    // With a crop there, the object is shown and moved to it, although the missing component is
    // logged.
    EXPECT_TRUE(bare.IsActive());
    EXPECT_EQ(bare.GetPosition(), Battle().GetPos(kMiddle));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("UnitType:Collect1", "物体未挂载 UnitBase 子类组件! unitType:Collect1,name:Bare",
                            "unitType:Collect1,namm:Bare"));
}

TEST_F(FieldUnitsTest, ACollectorHitsOnlyItsOwnCropAsOftenAsItsKindDoes) {
    Save().GemDatas[gems::kFullCollect].l = 1;
    for (const auto& [id, roll, stage] : {std::tuple{units::kCollect1, 10000, 2},
                                          {units::kCollect1, 1, 0},
                                          {units::kCollect4, 1, 2},
                                          {units::kCollect5, 1, 3},
                                          {units::kCollect6, 1, 0},
                                          {units::kCollect8, 1, 0}}) {
        m_Roll = roll;
        // The carrots of the round before have been hit, and the stages below count from 1.
        PlantAll();
        const UnitBase& collector = Put(id);
        RunSeconds(2.15);
        // A single hit leads to stage 2, two hits to 3 and three to 0. A roll of 1 lets the first
        // kind harvest at once, but leaves the fourth at its one hit.
        EXPECT_EQ(StageAt(), stage) << id;
        EXPECT_EQ(HitsByRow(), (std::map<int, int>{{11, 1}}));
        EXPECT_FALSE(collector.IsLive());
    }
    // Kinds 6 and 8 also end at stage 0, but by their own hits: just the first kind's lucky round
    // is counted.
    EXPECT_EQ(Counted(UnlockType::A_34), 1);
}

TEST_F(FieldUnitsTest, AbsorbingSpendsItsBudgetAlsoOnWhatItCannotHarvest) {
    Put(units::kChest);
    Put(skills::kAbsorb);
    // The chest is alone with the skill at first and uses up part of its budget though it stays.
    // That is why a full field then loses just one carrot.
    RunSeconds(0.3);
    PlantAll();
    RunSeconds(1);
    EXPECT_EQ(Counted(UnlockType::A_38), 1);
    EXPECT_EQ(LiveCount(UnitType::Chest), 1);
    EXPECT_EQ(LiveCount(UnitType::Skill1), 0);
}

TEST_F(FieldUnitsTest, WateringPulsesAndTakesASkillStoneOnlyByItsChance) {
    Save().SkillDatas[skills::kWateringCount].l = 1;
    Save().SkillDatas[skills::kWateringStone].l = 1;
    Put(units::kCarrot);
    Put(units::kSkillStone);
    Put(skills::kWatering);
    // 1001 is the first roll that misses the stone and 1000 the last that takes it. Each is in
    // force for one of the two pulses, while the carrot is hit by both.
    m_Roll = 1001;
    RunSeconds(0.4);
    EXPECT_EQ(StageAt(), 2);
    EXPECT_EQ(Save().SkillStone, 0);
    m_Roll = 1000;
    RunSeconds(0.45);
    EXPECT_EQ(StageAt(), 3);
    EXPECT_EQ(Save().SkillStone, 1);
    EXPECT_EQ(LiveCount(UnitType::Skill2), 0);
}

TEST_F(FieldUnitsTest, TheWaveCrossesTheWholeFieldFromAnyCell) {
    PlantAll();
    // Starts in the first column of row 5, and still three whole rows are hit from end to end.
    Put(skills::kWave, 5 * kRow);
    RunSeconds(0.4);
    EXPECT_EQ(HitsByRow(), (std::map<int, int>{{4, kRow}, {5, kRow}, {6, kRow}}));
}

TEST_F(FieldUnitsTest, AMachineWorksItsRowAndEachUpgradeReachesFurther) {
    // Below zero, so that level 0, which reaches nothing beside its row, passes the strict
    // comparison.
    int reachedBeside = -1;
    for (int level = 0; level <= 3; ++level) {
        Learn(UT066, level);
        PlantAll();
        const Node& machine = Put(units::kAutoSkill20, 10 * kRow + 14).GetNode();
        EXPECT_FLOAT_EQ(machine.GetScale().x, 0.1725f * (1 + 0.12f * level));
        RunSeconds(3.2);
        auto rows = HitsByRow();
        EXPECT_GE(rows[10], 15);
        // Has to come before rows[9] and rows[11] are read: indexing a map adds the missing rows,
        // and the size would be 3 at level 0 as well.
        EXPECT_EQ(rows.size(), level == 0 ? 1u : 3u);
        EXPECT_GT(rows[9] + rows[11], reachedBeside) << level;
        reachedBeside = rows[9] + rows[11];
    }
}

TEST_F(FieldUnitsTest, EachMachineReachesAsFarAsTheRangeNodeOfItsType) {
    constexpr std::tuple<EffectType, std::array<int, 2>, UnlockType> kTypes[] = {
        {UT038, {units::kAutoSkill1, units::kAutoSkill10}, UnlockType::A_25},
        {UT066, {units::kAutoSkill2, units::kAutoSkill20}, UnlockType::A_26},
        {UT070, {units::kAutoSkill3, units::kAutoSkill30}, UnlockType::A_27},
        {UT073, {units::kAutoSkill4, units::kAutoSkill40}, UnlockType::A_28}};
    // Each round gives one type's node two levels and takes the others back to 0, so a machine
    // that read a wrong node would show a wrong scale.
    for (const auto& [range, machines, _] : kTypes) {
        for (const auto& [node, others, __] : kTypes)
            Learn(node, node == range ? 2 : 0);
        for (const auto& [node, ids, ___] : kTypes)
            for (const int id : ids)
                EXPECT_FLOAT_EQ(Put(id).GetNode().GetScale().x, 0.1725f * (node == range ? 1.24f : 1)) << id;
    }
    for (const auto& [_, __, counter] : kTypes)
        EXPECT_EQ(Counted(counter), 8);
}

TEST_F(FieldUnitsTest, SkillsTakeTheirSizeFromTheirLevelsAndCountEachSpawn) {
    // The three scales expected fit 0.8 × (1 + 0.1 × level): 1.2 for level 5, 0.96 for 2 and 0.88
    // for 1.
    Save().SkillDatas[skills::kAbsorbArea].l = 5;
    Save().SkillDatas[skills::kWateringArea].l = 2;
    Save().SkillDatas[skills::kLightningArea].l = 1;
    for (const auto& [id, scale, counter] : {std::tuple{skills::kAbsorb, 1.2f, UnlockType::A_40},
                                             {skills::kWatering, 0.96f, UnlockType::A_41},
                                             {skills::kLightning, 0.88f, UnlockType::A_42},
                                             {skills::kWave, 1.0f, UnlockType::A_43}}) {
        EXPECT_FLOAT_EQ(Put(id).GetNode().GetScale().x, scale) << id;
        EXPECT_EQ(Counted(counter), 1) << id;
    }
}

TEST_F(FieldUnitsTest, AZoneAndASkillAtTheirUsualScalesCoverAPatchOfTheField) {
    PlantAll();
    Put(units::kSideAngel);
    Put(skills::kLightning);
    RunSeconds(0.3);
    int buffed = 0;
    for (int cell = 0; cell < BattleControl::kCells; ++cell)
        buffed +=
            Battle().GetUnitPools(UnitType::Crops)->l[cell]->At<UnitBase>().m_UnitRecord.buffType == BuffType::ReduceGC;
    int struck = 0;
    for (const auto& [row, hits] : HitsByRow())
        struck += hits;
    // The bounds are wide but still catch a wrong scale: twice the size covers about four times
    // the cells, and 4 × 15 is already above 35.
    for (const int covered : {buffed, struck}) {
        EXPECT_GE(covered, 15);
        EXPECT_LE(covered, 35);
    }
}

TEST_F(FieldUnitsTest, ZonesTakeTheirSizeAndTheirStayFromTheTree) {
    for (const EffectType node : {UT017, UT105, UT307, UT303, UT051, UT235, UT236, UT101, UT218, UT102})
        Learn(node);
    for (const auto& [id, zone, scale, seconds] :
         {std::tuple{units::kFrontAngel, "Statue1/Buff", 3.3f, 12.0},
          {units::kSideAngel, "Statue2/Buff", 3.0f, 10.0},
          {units::kCoinMarker, "Marker1/Buff", 3.88476f, 11.0}, // × 1.09 × 1.08
          {units::kGemMarker, "Marker2/Buff", 4.485f, 11.0}}) {
        const UnitBase& unit = Put(id);
        // The coin marker's value is 3.3 × 1.09 × 1.08.
        EXPECT_FLOAT_EQ(unit.GetNode().At(zone).GetScale().x, scale) << id;
        // Live 0.05 seconds before its time and gone 0.05 seconds after it.
        RunSeconds(seconds - 0.05);
        EXPECT_TRUE(unit.IsLive()) << id;
        RunSeconds(0.1);
        EXPECT_FALSE(unit.IsLive()) << id;
    }
}

TEST_F(FieldUnitsTest, ASkillStoneShowsOneToThreeStonesAndKeepsItsSixLooks) {
    Learn(UT130); // Three with 1000 in 10000 while the boost runs.
    for (const auto& [boosted, roll, look] : {std::tuple{false, 1, 2}, {true, 1000, 3}, {true, 999, 5}}) {
        if (boosted)
            StartBoost(UT127);
        m_Roll = roll;
        // As many spawns as there are looks: if choosing one took it out of the list, the list
        // would be empty by the end.
        for (int spawn = 0; spawn < 6; ++spawn) {
            const auto& stone = Put<UnitSkillStoneControl>(units::kSkillStone);
            EXPECT_THAT(LooksShown(stone.GetNode(), 6), ElementsAre(look)) << roll;
            EXPECT_EQ(stone.GetLooks().GetCount(), 6);
        }
    }

    // What it pays is rolled anew.
    auto& triple = Put<UnitSkillStoneControl>(units::kSkillStone);
    // The stone came up at roll 999 and shows three; at 1000 it pays two.
    m_Roll = 1000;
    triple.Atk(UnitType::Player);
    EXPECT_EQ(Save().SkillStone, 2);
}

TEST_F(FieldUnitsTest, ACropCarriesTheZoneThatItEnteredLastUntilItLeavesEither) {
    Learn(UT105);
    Learn(UT053);
    const UnitBase& crop = Put(units::kCarrot);
    const auto buff = [&crop] { return std::pair(crop.m_UnitRecord.buffType, crop.m_UnitRecord.buffVal); };
    Put(units::kCoinMarker);
    RunSeconds(1);
    EXPECT_EQ(buff(), std::pair(BuffType::GC, 1.08 * 1.3));
    Put(units::kSideAngel);
    RunFrames();
    EXPECT_EQ(buff(), std::pair(BuffType::ReduceGC, 0.9));
    // The marker ends ten seconds after it was put, and the angel, a second younger, still stands.
    // Leaving the marker resets the crop all the same, though its buff was the angel's.
    RunSeconds(9.1);
    EXPECT_EQ(buff(), std::pair(BuffType::GC, 1.0));
}

TEST_F(FieldUnitsTest, AGemCracksThroughThreeGroupsOfLooksFromWhereItsQualityBegins) {
    // The first look of each group, and 17 as the end. For look 6 the first start above it is 8,
    // at index 2, so it belongs to group 2.
    static constexpr int kGroupStarts[] = {1, 5, 8, 11, 14, 17};
    const auto groupShown = [](const Node& gem) {
        std::vector<int> groups;
        for (const int look : LooksShown(gem, 16))
            groups.push_back(static_cast<int>(std::ranges::upper_bound(kGroupStarts, look) - kGroupStarts));
        return groups;
    };
    for (const int quality : {0, 1}) {
        Learn(UT064, quality);
        for (int spawn = 0; spawn < 8; ++spawn) {
            auto& gem = Put<UnitPickup>(gems::kRobotArea);
            for (int stage = 1; stage <= 3; ++stage) {
                // Quality 0 goes through groups 1, 2 and 3, quality 1 through 2, 3 and 4, with a
                // single look showing at each stage.
                EXPECT_THAT(groupShown(gem.GetNode()), ElementsAre(quality + stage)) << quality;
                gem.Atk(UnitType::Player);
            }
            EXPECT_FALSE(gem.IsLive());
        }
    }
}

TEST_F(FieldUnitsTest, APickupUnderSeveralAreasPaysOnce) {
    Put(units::kSack1);
    Put(units::kTalentChest);
    Put(skills::kLightning);
    Put(skills::kLightning);
    RunSeconds(1);
    // The new player's own coin, the sack and the chest, each paid once under two lightnings. The
    // full second covers the chest's delay of half a second.
    EXPECT_EQ(Save().GC, 1 + 60 + 50);
}

TEST_F(FieldUnitsTest, AnObjectThatIsHandedOutWhileLiveStartsAfresh) {
    Learn(UT017);
    auto& chest = Put<UnitPickup>(units::kTalentChest);
    const UnitBase& angel = Put(units::kFrontAngel);
    const UnitBase& crop = Put(units::kCarrot);
    RunSeconds(9.8);
    // Opened but not yet paid, the chest is caught in the middle of its end when it is handed out
    // again.
    chest.Atk(UnitType::Player);
    RunFrames(2);

    // Enough rounds for the pool to come back to the chest and the angel above, which are still
    // live. Both references then look at the reused objects.
    for (int i = 0; i < 5; ++i) {
        Put(units::kTalentChest, 0);
        Put(units::kFrontAngel, 0);
    }
    RunFrames(2);
    EXPECT_EQ(chest.GetNode().GetScale(), (Vec2{1, 1}));
    // The angel has moved to cell 0, so the carrot in the middle must have lost its buff.
    EXPECT_EQ(crop.m_UnitRecord.buffVal, 1);
    // Longer than what was left of the old payout and of the angel's old stay. Anything still
    // pending from the first use would end the objects or add coins.
    RunSeconds(2);
    EXPECT_TRUE(chest.IsLive());
    EXPECT_TRUE(angel.IsLive());
    EXPECT_EQ(Save().GC, 1);
}

} // namespace

} // namespace velmora
