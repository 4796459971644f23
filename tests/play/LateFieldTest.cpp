#include "core/field/BattleControl.h"
#include "core/field/UnitBase.h"
#include "platform/physics/Physics.h"
#include "play/PlayTest.h"

#include <set>

namespace velmora {
namespace {

using enum UnitType;

/// Notes the kind of its unit once that has hit something, buffed it or been hit.
class Witness : public Component {
public:
    explicit Witness(std::shared_ptr<std::set<std::string>> idle) : m_Idle(std::move(idle)) {}

private:
    void OnTriggerEnter(Collider&) override {
        m_Idle->erase(NameOf(GetNode().GetInParents<UnitBase>()->m_UnitRecord.unitType));
    }

    std::shared_ptr<std::set<std::string>> m_Idle;
};

class LateFieldTest : public PlayTest {
protected:
    void Watch(Node& node) {
        if (node.Get<Collider>())
            node.Add<Witness>(m_Idle);
        for (const auto& child : node.GetChildren())
            Watch(*child);
    }

    /// The rarest treasure on the field, or else a random cell.
    static Vec2 NextGoal() {
        BattleControl& field = *BattleControl::Instance;
        for (const UnitType kind : {Sack, GI, Gem, Chest2, Chest, SkillStone})
            for (const Node* unit : field.GetUnitPools(kind)->l)
                if (unit->IsActive())
                    return unit->GetWorldPosition();
        return field.GetPos(field.GetIdx());
    }

    std::shared_ptr<std::set<std::string>> m_Idle = std::make_shared<std::set<std::string>>();
};

TEST_F(LateFieldTest, EveryKindOfUnitAppearsAndPaysOrActs) {
    PutSave(saves::FullyUpgraded);
    for (int kind = static_cast<int>(Collect1); kind < static_cast<int>(End); ++kind)
        m_Idle->insert(NameOf(UnitType{kind}));
    Watch(*BattleControl::Instance->m_Crops);
    Watch(*BattleControl::Instance->m_Units);

    const SavedData before = Save();
    const auto counted = [](auto... counters) {
        return (... + UserControl::Instance->GetAchievementDataVals(counters));
    };
    const auto hasAllPaid = [&] {
        using enum UnlockType;
        return Save().GC > before.GC && Save().PlayerExp > before.PlayerExp && Save().GI > before.GI &&
               Save().SkillStone > before.SkillStone && counted(A_6) > 0 && counted(A_9, A_10, A_11, A_12) > 0 &&
               counted(A_13) > 0;
    };

    constexpr int kMinute = 60;
    for (int second = 0; second < 5 * kMinute || !m_Idle->empty() || !hasAllPaid(); ++second) {
        ASSERT_LT(second, 60 * kMinute) << "Still idle: " << testing::PrintToString(*m_Idle);
        Touch(NextGoal());
        Wait(1);
    }
    EXPECT_THAT(TakeSounds(), testing::IsSupersetOf({"chest", "Alarm", "PromptGem", "PromptSkillStone"}));
}

TEST_F(LateFieldTest, ATapOnTheHudLeavesTheRobotWhereItIs) {
    PutSave(saves::FullyUpgraded);
    const Node& robot = At("BattleControl/Player");
    const Vec2 start = robot.GetPosition();
    Tap("ButtonBarView/View/ButtonGem");
    Wait(1);
    EXPECT_EQ(robot.GetPosition(), start);
}

} // namespace

} // namespace velmora
