#include "core/field/AtkControl.h"
#include "core/field/BattleControl.h"
#include "core/field/UnitCollectControl.h"
#include "core/field/UnitCropsControl.h"
#include "core/field/skills/MoveControl.h"
#include "platform/physics/Physics.h"
#include "play/PlayTest.h"
#include "tables/GameConfig.h"
#include "tables/UnitConfig.h"
#include "toolkit/text/Format.h"

#include <set>

namespace velmora {
namespace {

using enum UnitType;

/// Notes its unit once that has done its work: an area or a zone that has reached something to hit, or a crop or
/// treasure that something has hit. A zone brushing past a treasure does not count, since treasures ignore zones.
class Witness : public Component {
public:
    Witness(std::shared_ptr<std::set<std::string>> idle, std::string form)
        : m_Idle(std::move(idle)), m_Form(std::move(form)) {}

private:
    void OnTriggerEnter(Collider& other) override {
        const UnitBase& unit = *GetNode().GetInParents<UnitBase>();
        const Node& them = other.GetNode();
        const bool isHit = them.Get<AtkControl>() || (unit.m_UnitRecord.unitType == Crops &&
                                                      (them.Get<MoveControl>() || them.Get<UnitCollectControl>()));
        if (GetNode().HasTag(kMonsterTag) ? isHit : them.HasTag(kMonsterTag))
            m_Idle->erase(m_Form.empty() ? std::to_string(unit.m_UnitRecord.id) : m_Form);
    }

    std::shared_ptr<std::set<std::string>> m_Idle;
    std::string m_Form;
};

class LateFieldTest : public PlayTest {
protected:
    void Watch(Node& node, const std::string& form = "") {
        if (node.Get<Collider>())
            node.Add<Witness>(m_Idle, form);
        for (const auto& child : node.GetChildren())
            Watch(*child, form);
    }

    /// Every unit of the table but the touch marker, and the three forms of the two skills that have them, as a
    /// Witness names them.
    void ExpectAll() {
        BattleControl& field = *BattleControl::Instance;
        for (const auto& [id, info] : Tables().m_UnitConfig->GetInfos())
            if (info.unitType != FX_SoftStar && info.p1.empty())
                m_Idle->insert(std::to_string(id));
        for (int kind = static_cast<int>(Collect1); kind < static_cast<int>(End); ++kind) {
            const UnitPool& pool = *field.GetUnitPools(UnitType{kind});
            for (Node* object : pool.l)
                Watch(*object);
            for (int form = 1; const auto* objects : {&pool.lEx1, &pool.lEx2, &pool.lEx3}) {
                const std::string name = Format("{0}_{1}", UnitType{kind}, form++);
                if (!objects->empty())
                    m_Idle->insert(name);
                for (Node* object : *objects)
                    Watch(*object, name);
            }
        }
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
    TakeErrors(); // Of the first start, which found no save.
    ExpectAll();
    ASSERT_EQ(m_Idle->size(), 47u - 1 - 2 + 6);

    const SavedData before = Save();
    const auto counted = [](auto... counters) {
        return (... + UserControl::Instance->GetAchievementDataVals(counters));
    };
    const auto hasAllPaid = [&] {
        using enum UnlockType;
        return Save().GC > before.GC && Save().PlayerExp > before.PlayerExp && Save().GI > before.GI &&
               Save().SkillStone > before.SkillStone && counted(A_7) > 0 && counted(A_8) > 0 && counted(A_9) > 0 &&
               counted(A_10) > 0 && counted(A_11) > 0 && counted(A_12) > 0 && counted(A_13) > 0;
    };

    // Sacks and the rarer gems take their time: with this seed the last comes after half an hour.
    constexpr int kMinute = 60;
    for (int second = 0; second < 5 * kMinute || !m_Idle->empty() || !hasAllPaid(); ++second) {
        ASSERT_LT(second, 120 * kMinute) << "Still idle: " << testing::PrintToString(*m_Idle);
        Touch(NextGoal());
        Wait(1);
    }
    EXPECT_THAT(TakeSounds(), testing::IsSupersetOf({"chest", "Alarm", "PromptGem", "PromptSkillStone"}));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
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
