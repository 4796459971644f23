/*
 * Builds the blueprints of the things in the field that can be hit: crops, and the pickups that
 * lie among them. A crop goes straight to Target, which gives it the tag, the collider, its
 * control and a farewell effect, while a pickup passes through Pickup first for its glow and
 * sparks. The pictures are children named by look and stage, and they start hidden, so nothing but
 * the glow and sparks shows until a picture is made active.
 */
#include "core/field/UnitCropsControl.h"
#include "core/field/pickups/UnitChestControl.h"
#include "core/field/pickups/UnitGIControl.h"
#include "core/field/pickups/UnitGemControl.h"
#include "core/field/pickups/UnitSackControl.h"
#include "core/field/pickups/UnitSkillStoneControl.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/field/Life.h"
#include "scenes/field/Pieces.h"
#include "scenes/field/Puffs.h"
#include "scenes/field/Templates.h"
#include "scenes/kit/Theme.h"
#include "toolkit/behaviours/Turning.h"
#include "toolkit/text/Format.h"

namespace velmora {

namespace field {
namespace {

constexpr float kSeedlingZoom = 1.2f;
constexpr float kPickupZoom = 1.1f;
constexpr Vec2 kGemIconSize{0.55f, 0.55f};
constexpr Color kStoneLight = Color::Hex(0xb9a4ff);
constexpr Color kGemLight = Color::Hex(0xffb3e2);

/// A later stage of a pickup pops from this scale, so that it does not blink out first.
constexpr float kStagePop = 0.6f;

// The last With follows a call whose type depends on Control, so it needs the word template to be
// parsed as a call.
template <class Control>
Blueprint Target(std::string name, std::vector<Blueprint> looks, Vec2 box, const ParticleEffect& farewell) {
    return Blueprint(std::move(name), std::move(looks))
        .Tagged(std::string(kMonsterTag))
        .With<BoxCollider>(Collider::Kind::Target, box)
        .template With<Control>()
        .template With<PuffOnLeaving>(farewell);
}

/// A pool of light and a few sparks make a treasure stand out from the crops.
template <class Control>
Blueprint Pickup(std::string name, std::vector<Blueprint> looks, Color light) {
    // Glow and sparks go in after the looks, so the looks keep the first child positions: a gem's
    // sixteen stay at 0 to 15, and Glow comes at 16.
    looks.push_back(Disc("Glow", "Particles/Dot", kAreas, 0.95f, light.WithAlpha(0.7f)).With<PopIn>());
    looks.push_back(Emitter("Twinkle", Twinkle(theme::Cream, 1, 0.36f)));
    return Target<Control>(std::move(name), std::move(looks), kPickupBox, Sparkle(light));
}

Blueprint Treasure(std::string name, std::string_view sprite, float startScale = 0.1f) {
    return Figure(std::move(name), Format("Pickups/{0}", sprite), kUnits, kPickupZoom)
        .With<PopIn>(startScale)
        .With<Bob>(0.1f, 1.3f)
        .Hidden();
}

// "Carrot" gives a node "CropsCarrot" with children "1" to "3", whose sprites are "Crops/Carrot1"
// to "Crops/Carrot3". Look and stage are both hidden, so both must be made active before a crop
// shows.
Blueprint CropLook(std::string_view kind) {
    Blueprint look(Format("Crops{0}", kind));
    for (int stage = 1; stage <= 3; ++stage)
        look.Add(Figure(ToText(stage), Format("Crops/{0}{1}", kind, stage), kCrops, stage == 1 ? kSeedlingZoom : 1)
                     .Hidden());
    return look.With<PopIn>().Hidden();
}

// A material needs two sprites: "Wood" asks for "Pickups/ChestWoodClosed" and
// "Pickups/ChestWoodOpen". The coins belong to the open stage, not to the chest as a whole.
Blueprint ChestLook(std::string name, std::string_view material) {
    return Blueprint(
        std::move(name),
        {Treasure("1", Format("Chest{0}Closed", material)),
         Treasure("2", Format("Chest{0}Open", material), kStagePop).Add(Emitter("Coins", Sparkle(theme::Gold)))});
}

} // namespace

Blueprint Crop() {
    return Target<UnitCropsControl>("Crops", {CropLook("Carrot"), CropLook("Cabbage"), CropLook("Pumpkin")}, kCropBox,
                                    Leaves());
}

Blueprint Chest(std::string_view secondLook) {
    return Pickup<UnitChestControl>("Chest", {ChestLook("Chest1", "Wood"), ChestLook("Chest2", secondLook)},
                                    theme::Gold);
}

Blueprint Sack() {
    std::vector<Blueprint> sizes;
    for (int size = 1; size <= 4; ++size) {
        const std::string name = Format("Sack{0}", size);
        // The extra node gives a sack the same two levels as a chest, look and then stage: size 3
        // is "Sack3/1".
        sizes.push_back(Blueprint(name, {Treasure("1", name).With<SmoothSwing>(7, 4)}));
    }
    return Pickup<UnitSackControl>("Sack", sizes, theme::Gold);
}

Blueprint SkillStone() {
    std::vector<Blueprint> looks;
    for (int look = 1; look <= 6; ++look)
        looks.push_back(Treasure(ToText(look), Format("SkillStone{0}", look)));
    return Pickup<UnitSkillStoneControl>("SkillStone", looks, kStoneLight);
}

Blueprint Gem() {
    // The renderer starts without a sprite, and its size is set here through the component that
    // Add returns.
    const Blueprint icon =
        Blueprint("Icon").Then([](Node& node) { node.Add<SpriteRenderer>(nullptr, kUnits).m_Size = kGemIconSize; });
    std::vector<Blueprint> looks;
    for (int look = 1; look <= 16; ++look)
        looks.push_back(Treasure(ToText(look), Format("Gem{0}", look), kStagePop).Add(icon));
    return Pickup<UnitGemControl>("Gem", looks, kGemLight);
}

// The one look is named "0", where the other pickups count from "1".
Blueprint GoldBrick() {
    return Pickup<UnitGIControl>("GI", {Treasure("0", "GoldBrick")}, theme::Gold);
}

} // namespace field

} // namespace velmora
