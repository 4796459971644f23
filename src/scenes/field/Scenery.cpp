/*
 * Lays out the farm around the grid: ground, buildings, props and plants, each at a fixed place
 * measured from the grid's centre. Prop is the base of what stands upright, Plant adds the wind to
 * it, and Sunflower and Hen are variants with a stronger swing.
 */
#include "platform/render/Sprite.h"
#include "scenes/field/Pieces.h"
#include "scenes/field/Templates.h"
#include "toolkit/behaviours/Turning.h"

namespace velmora {

namespace field {
namespace {

/// Stands on its foot, by which it is sorted and about which it swings. The place is that of the picture's centre,
/// from the grid's.
Blueprint Prop(std::string name, float x, float y) {
    // Built before `name` is moved from below.
    const std::string sprite = "Scenery/" + name;
    const Sprite* art = Art(sprite);
    // Half the picture's height in world units. A picture 2 units high is lifted by 1 while its
    // node goes down by 1, so its centre stays at y. Without a sprite the lift is 0 and the node
    // stands at y itself.
    const float lift = art ? art->GetSize().y / kPixelsPerUnit / 2 : 0;
    return Figure(std::move(name), sprite, kCrops, 1, lift).At(x, y - lift);
}

/// The wind reaches each plant at a pace of its own.
Blueprint Plant(std::string name, float x, float y, float sway = 1.2f) {
    // The second value lies between 0.9 and 1.7 and comes from the place alone, so a plant keeps
    // its pace from run to run.
    return Prop(std::move(name), x, y).With<SmoothSwing>(sway, 1.3f + 0.4f * std::sin(x * y));
}

Blueprint Sunflower(float x, float y) {
    return Plant("Sunflower", x, y, 6);
}

Blueprint Hen(float x, float y) {
    // The pace depends on x and lies between 2 and 4: about 3.99 for the hen at 1.7, and 2.47 for
    // the one at 3.7.
    return Blueprint("Hen", {Prop("Hen", 0, 0).With<SmoothSwing>(9, 3 + std::sin(x))}).At(x, y);
}

} // namespace

// What stands beyond 12 is for taller screens.
Blueprint Scenery() {
    // FieldScene looks up these six groups by name, so even the empty "Light" has to be there. The
    // sails are a Figure without lift, so they turn about their own middle, and they lie on kAreas
    // to stay in front of the windmill.
    return Blueprint(
               "Scenery",
               {Blueprint("Light"),
                Blueprint("Terrain", {Figure("Ground", "Ground", kGround),
                                      Figure("Pond", "Scenery/Pond", kUnderCrops).At(-3.9f, -10.1f)}),
                Blueprint("Building",
                          {Prop("Farmhouse", -2.9f, 10.45f), Prop("Barn", 3.2f, 10.3f), Prop("Windmill", 5.5f, 10),
                           Figure("Sails", "Scenery/Sails", kAreas).At(5.5f, 10.7f).With<AutoRotate>(-35)}),
                Blueprint("Props", {Hen(1.7f, 9.3f), Hen(2.6f, -12.2f), Hen(3.7f, -12.9f), Prop("Sign", 1.5f, -9.6f),
                                    Prop("Hay", 4.5f, -9.8f), Prop("Crate", 3, -10.2f), Prop("Hay", 2.9f, 13.3f)}),
                Blueprint("Plant",
                          {Plant("TreeFir", -7.5f, 11.6f), Plant("TreeOak", -6.2f, 11.4f),
                           Plant("TreeFir", 7.4f, 11.6f), Plant("TreeOak", -0.9f, 11.9f), Plant("TreeApple", -5.6f, 10),
                           Plant("TreeOak", -7.2f, 9.6f), Plant("TreeApple", -7, -9.7f), Plant("TreeFir", -6.8f, 14.6f),
                           Plant("TreeApple", -4.4f, 13.9f), Plant("TreeFir", -2.4f, 15.2f),
                           Plant("TreeOak", 5.2f, 14.2f), Plant("TreeFir", 7, 14.9f), Plant("TreeFir", 1.9f, 15.6f),
                           Plant("TreeOak", -6.3f, -13.4f), Plant("TreeFir", -4.2f, -14.3f),
                           Plant("TreeApple", 6.4f, -13.2f), Plant("TreeOak", 4.6f, -15)}),
                Blueprint("Grass", {Sunflower(-0.75f, 10), Sunflower(5.9f, -9.7f), Sunflower(6.6f, -9.95f),
                                    Sunflower(7.3f, -9.6f), Prop("Bush", 7.4f, 9.1f), Prop("Bush", -1.3f, -10.6f),
                                    Prop("Bush", -2.3f, -13.2f), Prop("Bush", 1.6f, -14.6f)})})
        .At(kGridCentre);
}

} // namespace field

} // namespace velmora
