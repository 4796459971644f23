#include "core/field/AtkControl.h"
#include "core/field/UnitCropsControl.h"
#include "core/field/pickups/UnitPickup.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Input.h"
#include "scenes/FieldTest.h"

namespace velmora {
namespace {

using enum EffectType;

constexpr int kRow = BattleControl::kColumns;

class FieldUnitsTest : public FieldTest {
protected:
    static void PlantAll() {
        for (int cell = 0; cell < BattleControl::kCells; ++cell)
            Put(units::kCarrot, cell);
    }

    /// In each row, how many of the carrots from PlantAll have been hit.
    static std::map<int, int> HitsByRow() {
        std::map<int, int> rows;
        for (int cell = 0; cell < BattleControl::kCells; ++cell)
            if (StageAt(cell) != 1)
                ++rows[cell / kRow];
        return rows;
    }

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
    RunSeconds(0.5);
    EXPECT_EQ(StageAt(kMiddle), 1);
    EXPECT_EQ(LiveCount(UnitType::Crops), 1);

    Robot().SetPosition({50, 50});
    RunSeconds(0.3);
    EXPECT_EQ(LiveCount(UnitType::Crops), 4);
    RunSeconds(3);
    EXPECT_EQ(LiveCount(UnitType::Crops), 10);
    EXPECT_NEAR((Battle().GetPos(390) - Vec2{5.6f, 5.4f}).Length(), 0, 1e-4);
    EXPECT_EQ(Battle().GetPos(391), Vec2{});
}

TEST_F(FieldUnitsTest, TheRobotWalksToTheFirstFingerAtItsTopSpeed) {
    const auto& animator = Robot().At<Animator>("Body");
    Robot().SetPosition({-4, 0});
    Press({4, 0});
    RunFrames();
    Press({-5, -5}, 1);
    RunSeconds(1);
    EXPECT_NEAR(Robot().GetPosition().x, -1.3, 0.3);
    EXPECT_EQ(animator.GetInteger("Direction"), UnitPlayerControl::kRight);
    EXPECT_EQ(LiveCount(UnitType::FX_SoftStar), 1);

    RunSeconds(3);
    EXPECT_NEAR((Robot().GetPosition() - Vec2{4, 0}).Length(), 0.17, 0.04);
    EXPECT_EQ(animator.GetInteger("IsMoving"), 0);
    EXPECT_EQ(UnitPlayerControl::GetDirection({0.3f, 0}, {0.9f, 0}), UnitPlayerControl::kDown);
}

TEST_F(FieldUnitsTest, TheRobotHitsOnceACycleAndAPurchaseShortensTheNext) {
    Robot().SetPosition(Battle().GetPos(kMiddle));
    Put(units::kCarrot, kMiddle + 2);
    Put(units::kCarrot, kMiddle + 3);
    RunSeconds(2.4);
    EXPECT_EQ(StageAt(kMiddle + 2), 1);
    Player().AddMyTree(UT005, 3);
    RunSeconds(0.2);
    EXPECT_EQ(StageAt(kMiddle + 2), 2);

    // 2.5 / 1.24 seconds after the first cycle's end.
    RunSeconds(1.95);
    EXPECT_EQ(StageAt(kMiddle + 2), 2);
    RunSeconds(0.15);
    EXPECT_EQ(StageAt(kMiddle + 2), 3);
    EXPECT_EQ(StageAt(kMiddle + 3), 1);
}

TEST_F(FieldUnitsTest, AnAreaBoostLastsThreeSecondsAndNeverStacks) {
    Save().TalentDatas[talents::kAreaBoost].l = 1;
    m_Roll = 9;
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
        UnitCropsControl::AddCollect(UnitType::Empty);
        UnitCropsControl::AddCollect(UnitType::Player);
        EXPECT_EQ(LiveCount(kind), number);
        EXPECT_EQ(Counted(counter), 1);
    }

    Learn(UT002);
    m_Roll = 1499;
    Robot().At<AtkControl>("Area").AtkMonster(&Put(units::kCarrot).GetNode());
    EXPECT_EQ(LiveCount(UnitType::Collect5), 1);
}

TEST_F(FieldUnitsTest, ACollectorHitsOnlyItsOwnCropAsOftenAsItsKindDoes) {
    for (const auto& [id, stage] : {std::pair{units::kCollect1, 2},
                                    {units::kCollect4, 2},
                                    {units::kCollect5, 3},
                                    {units::kCollect6, 0},
                                    {units::kCollect8, 0}}) {
        PlantAll();
        const UnitBase& collector = Put(id);
        RunSeconds(2.15);
        EXPECT_EQ(StageAt(), stage) << id;
        EXPECT_EQ(HitsByRow(), (std::map<int, int>{{11, 1}}));
        EXPECT_FALSE(collector.IsLive());
    }
    EXPECT_EQ(Counted(UnlockType::A_34), 1);
}

TEST_F(FieldUnitsTest, AbsorbingSpendsItsBudgetAlsoOnWhatItCannotHarvest) {
    Put(units::kChest);
    Put(skills::kAbsorb);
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
    Put(skills::kWave, 5 * kRow);
    RunSeconds(0.4);
    EXPECT_EQ(HitsByRow(), (std::map<int, int>{{4, kRow}, {5, kRow}, {6, kRow}}));
}

TEST_F(FieldUnitsTest, AMachineWorksItsRowAndEachUpgradeReachesFurther) {
    int reachedBeside = -1;
    for (int level = 0; level <= 3; ++level) {
        Learn(UT066, level);
        PlantAll();
        const Node& machine = Put(units::kAutoSkill20, 10 * kRow + 14).GetNode();
        EXPECT_FLOAT_EQ(machine.GetScale().x, 0.1725f * (1 + 0.12f * level));
        RunSeconds(3.2);
        auto rows = HitsByRow();
        EXPECT_GE(rows[10], 15);
        EXPECT_EQ(rows.size(), level == 0 ? 1u : 3u);
        EXPECT_GT(rows[9] + rows[11], reachedBeside) << level;
        reachedBeside = rows[9] + rows[11];
    }
}

TEST_F(FieldUnitsTest, APickupUnderSeveralAreasPaysOnce) {
    Put(units::kSack1);
    Put(units::kTalentChest);
    Put(skills::kLightning);
    Put(skills::kLightning);
    RunSeconds(1);
    EXPECT_EQ(Save().GC, 1 + 60 + 50);
}

TEST_F(FieldUnitsTest, AnObjectThatIsHandedOutWhileLiveStartsAfresh) {
    Learn(UT017);
    auto& chest = Put<UnitPickup>(units::kTalentChest);
    const UnitBase& angel = Put(units::kFrontAngel);
    const UnitBase& crop = Put(units::kCarrot);
    RunSeconds(9.8);
    chest.Atk(UnitType::Player);
    RunFrames(2);

    for (int i = 0; i < 5; ++i) {
        Put(units::kTalentChest, 0);
        Put(units::kFrontAngel, 0);
    }
    RunFrames(2);
    EXPECT_EQ(chest.GetNode().GetScale(), (Vec2{1, 1}));
    EXPECT_EQ(crop.m_UnitRecord.buffVal, 1);
    RunSeconds(2);
    EXPECT_TRUE(chest.IsLive());
    EXPECT_TRUE(angel.IsLive());
    EXPECT_EQ(Save().GC, 1);
}

} // namespace

} // namespace velmora
