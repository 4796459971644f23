/*
 * Registers a maker for each unit under its key, and puts the main scene together from camera,
 * scenery, floating numbers and battle. The Then steps work on the finished nodes: they add a
 * control and hand it pointers to children, which they find by name. Whoever renames a child, here
 * or where the robot and the scenery are built, must change these lookups too.
 */
#include "scenes/field/FieldScene.h"

#include "core/field/DamageNumberControl.h"
#include "core/field/UnitPlayerControl.h"
#include "core/startup/SceneControl.h"
#include "platform/Assets.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/FloatingNumbers.h"
#include "scenes/field/FieldMeasures.h"
#include "scenes/field/Puffs.h"
#include "scenes/field/Templates.h"
#include "scenes/kit/Kit.h"
#include "toolkit/text/Format.h"

namespace velmora {
namespace {

constexpr float kCameraDepth = -10;
constexpr int kCollectorCount = 8;
constexpr int kFormCount = 3;

void AddUnit(std::string_view name, std::function<Blueprint()> make) {
    Assets::Get().AddTemplate(Format("Prefabs/Units/{0}", name), std::move(make));
}

// Registers the bare name as form 1, and then each form under its number: "Skill3" makes the same
// as "Skill3_1", followed by "Skill3_2" and "Skill3_3". The makers capture by value, so each keeps
// its own form after the loop has moved on.
void AddForms(std::string_view name, Blueprint (*make)(int form)) {
    AddUnit(name, [make] { return make(1); });
    for (int form = 1; form <= kFormCount; ++form)
        AddUnit(Format("{0}_{1}", name, form), [make, form] { return make(form); });
}

Blueprint Numbers(std::string name, FloatingNumberStyle style) {
    // Set here for all kinds, so a layer given in a style has no effect.
    style.layer = field::kNumbers;
    return Blueprint(std::move(name)).With<FloatingNumbers>(style);
}

// Coins are what the player watches; the experience of the same harvest stays small and goes first.
Blueprint DamageNumbers() {
    const std::vector kinds{
        Numbers(
            "Experience",
            {.text = theme::Badge.Colored(Color::Hex(0x9fe6ff)), .prefix = "+", .drift = {0, 0.4f}, .lifetime = 0.65f}),
        Numbers("Gold", {.text = theme::Number.Colored(theme::Gold),
                         .prefix = "+",
                         .offset = {0, -0.35f},
                         .drift = {0, 0.8f},
                         .lifetime = 0.85f}),
        Numbers("Percentage",
                {.text = theme::Action.Colored(Color::Hex(0xffb14a)), .suffix = "%", .offset = {0, 0.6f}}),
        Numbers("PixelText", {.text = theme::Title.Colored(Color::Hex(0xffb3e2)),
                              .prefix = "+",
                              .offset = {0, 0.3f},
                              .drift = {0, 1.4f},
                              .lifetime = 1.4f})};
    // The names must be those given to the kinds above. The order of the kinds does not matter to
    // these lookups.
    return Blueprint("DamageNumberControl", kinds).Then([](Node& node) {
        auto& numbers = node.Add<DamageNumberControl>();
        numbers.m_Experience = &node.At<FloatingNumbers>("Experience");
        numbers.m_Percentage = &node.At<FloatingNumbers>("Percentage");
        numbers.m_PixelText = &node.At<FloatingNumbers>("PixelText");
        numbers.m_Gold = &node.At<FloatingNumbers>("Gold");
    });
}

Blueprint Battle() {
    // The robot's node is called "Player", which is the name used below. Puffs is a child of the
    // battle, so it plays nothing while the battle is hidden.
    Blueprint battle("BattleControl", {Puffs::Make(), field::Robot()});
    for (const char* name : {"P1", "T0", "T1", "T2", "T3", "T4", "Crops", "Units"})
        battle.Add(Blueprint(name));
    return battle.Hidden().With<PhysicsWorld>().Then([](Node& node) {
        auto& control = node.Add<BattleControl>();
        control.m_UnitPlayerControl = &node.At<UnitPlayerControl>("Player");
        control.m_P1 = &node.At("P1");
        control.m_T0 = &node.At("T0");
        control.m_T1 = &node.At("T1");
        control.m_T2 = &node.At("T2");
        control.m_T3 = &node.At("T3");
        control.m_T4 = &node.At("T4");
        control.m_Crops = &node.At("Crops");
        control.m_Units = &node.At("Units");
    });
}

Blueprint MainCamera() {
    // The scenery and the robot are placed at the same centre, so all three move together if the
    // grid changes.
    return Blueprint("Main Camera")
        .At(field::kGridCentre)
        .With<Camera>(field::kCameraWidth, field::kLawn)
        .Then([](Node& node) { node.SetDepth(kCameraDepth); });
}

} // namespace

void AddUnitTemplates() {
    // The first argument is the key, which need not match the builder: "Chest2" is the talent
    // chest and "GI" the gold brick.
    AddUnit("FX_SoftStar", field::TouchMarker);
    AddUnit("Crops", field::Crop);
    AddUnit("Chest", [] { return field::Chest("Gold"); });
    AddUnit("Chest2", [] { return field::Chest("Talent"); });
    AddUnit("Sack", field::Sack);
    AddUnit("SkillStone", field::SkillStone);
    AddUnit("Gem", field::Gem);
    AddUnit("GI", field::GoldBrick);
    AddUnit("Statue", field::Statue);
    AddUnit("Marker", field::Marker);
    AddUnit("Skill1", field::Absorbing);
    AddUnit("Skill2", field::Watering);
    AddForms("Skill3", field::Lightning);
    AddForms("Skill4", field::Wave);
    for (int number = 1; number <= kCollectorCount; ++number)
        AddUnit(Format("Collect{0}", number), [number] { return field::Collector(number); });
    // Every value from AutoSkill1 up to End becomes a machine, so a type of another sort must not
    // be put between them. The key comes from NameOf, as does the name of the machine's root node.
    for (int kind = static_cast<int>(UnitType::AutoSkill1); kind < static_cast<int>(UnitType::End); ++kind)
        AddUnit(NameOf(UnitType{kind}), [kind] { return field::Machine(UnitType{kind}); });
}

Blueprint FieldScene() {
    // Paths start at "Field" and lead through the groups that Scenery names. "BattleControl" is
    // found although it is still hidden.
    return Blueprint("Field", {MainCamera(), field::Scenery(), DamageNumbers(), Battle()}).Then([](Node& node) {
        auto& scene = node.Add<SceneControl>();
        scene.m_Light = &node.At("Scenery/Light");
        scene.m_Terrain = &node.At("Scenery/Terrain");
        scene.m_Building = &node.At("Scenery/Building");
        scene.m_Props = &node.At("Scenery/Props");
        scene.m_Plant = &node.At("Scenery/Plant");
        scene.m_Grass = &node.At("Scenery/Grass");
        scene.m_BattleControl = &node.At("BattleControl");
    });
}

} // namespace velmora
