/*
 * Builds the templates of the collectors, buff zones, skills and machines, which all work through
 * an area. Collider and control share one node, while pictures and particles sit on child nodes,
 * where popping, bobbing and turning cannot change the reach. AreaGlow on a child follows the
 * nearest collider above it. PuffOnLeaving hands the last burst to Puffs, which plays it on a node
 * outside the unit that goes.
 */
#include "core/field/AtkControl.h"
#include "core/field/UnitCollectControl.h"
#include "core/field/skills/MoveControl.h"
#include "core/field/zones/BuffControl.h"
#include "core/field/zones/UnitZoneControls.h"
#include "platform/physics/Physics.h"
#include "scenes/field/Courses.h"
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

constexpr Collider::Kind kArea = Collider::Kind::Area;

constexpr Color kFrontAngelLight = Color::Hex(0x80e0ff);
constexpr Color kSideAngelLight = Color::Hex(0xb080ff);
constexpr Color kCoinLight = Color::Hex(0xffd84a);
constexpr Color kGemLight = Color::Hex(0xff8fd0);
constexpr Color kWater = Color::Hex(0x9fdcff);
constexpr Color kSeeThrough = Color{}.WithAlpha(0.7f);
constexpr Color kDust = Color::Hex(0xe6c79a);

// Indexed by AutoSkillIndex, so the order decides which picture a machine gets: index 1 is the
// Tractor.
constexpr std::string_view kMachines[] = {"Cart", "Tractor", "Combine", "Drone"};
constexpr int kWavePieces = 4;

/// The disc lies under the crops, so that several zones at once do not veil them; only its ripple passes over them.
Blueprint ZoneLook(std::string name, std::string_view figure, Color light, float hover) {
    // Ripple takes widths where Disc takes a radius, hence the doubling: the ring grows from 0 to
    // 2 * 0.55 = 1.1 and so ends on the rim.
    const Blueprint zone =
        Blueprint("Buff",
                  {Disc("Disc", "Zones/Disc", kUnderCrops, kZoneRadius, light).With<PopIn>().With<AutoRotate>(12),
                   Disc("Rim", "Zones/Rim", kAreas, kZoneRadius, light).With<PopIn>(),
                   Emitter("Ripple", Ripple("Zones/Rim", 0, 2 * kZoneRadius, 1.8f, light))})
            .With<CircleCollider>(kArea, kZoneRadius)
            .With<BuffControl>();
    Blueprint body = Figure("Body", figure, kUnits, 1, 0.3f).With<PopIn>();
    if (hover > 0)
        body.With<Bob>(hover, 2);
    else
        body.With<SmoothSwing>(5, 2.4f);
    // Hidden, because a statue or marker holds two looks in the same place, and neither may show
    // before it is switched on.
    return Blueprint(std::move(name), {zone, body, Emitter("Twinkle", Twinkle(light, 1.6f, 0.4f))}).Hidden();
}

template <class Control>
Blueprint RoundSkill(std::string name, std::vector<Blueprint> looks) {
    return Blueprint(std::move(name), std::move(looks))
        .With<CircleCollider>(kArea, kSkillRadius)
        .template With<Control>();
}

/// A skill's picture lingers for a moment after its last hit.
ParticleEffect Afterglow(std::string_view sprite, float endShare) {
    // Starts at the full width of the area, 2 * 2 = 4, and ends at `endShare` of that: 0 shrinks
    // the picture to nothing, 1 lets it fade at full size. Puffs adds the skill's own scale, so
    // these sizes are for scale 1.
    return Ripple(sprite, 2 * kSkillRadius, 2 * kSkillRadius * endShare, 0.4f, kSeeThrough);
}

} // namespace

Blueprint Collector(int number) {
    const std::string name = Format("Collect{0}", number);
    // With an idle opacity of 0, the reach shows only while the collider is open and for the 0.1
    // seconds of its fade.
    return Blueprint(name, {Disc("Reach", "Zones/Disc", kAreas, kCollectorRadius, theme::Cream).With<AreaGlow>(0, 0.1f),
                            Figure("Body", "Collectors/" + name, kUnits, 0.9f, 0.25f)
                                .With<PopIn>()
                                .With<Bob>(0.14f, 0.5f)
                                .With<SmoothSwing>(14, 9)})
        .With<CircleCollider>(kArea, kCollectorRadius)
        .With<UnitCollectControl>();
}

Blueprint Statue() {
    // The smoke hangs on the root and not on the looks, so a change from one look to the other
    // leaves no puff.
    return Blueprint("Statue", {ZoneLook("Statue1", "Zones/AngelFront", kFrontAngelLight, 0.2f),
                                ZoneLook("Statue2", "Zones/AngelSide", kSideAngelLight, 0.2f)})
        .With<UnitStatueControl>()
        .With<PuffOnLeaving>(Smoke());
}

Blueprint Marker() {
    return Blueprint("Marker", {ZoneLook("Marker1", "Zones/ScarecrowCoin", kCoinLight, 0),
                                ZoneLook("Marker2", "Zones/ScarecrowGem", kGemLight, 0)})
        .With<UnitMarkerControl>()
        .With<PuffOnLeaving>(Smoke());
}

Blueprint Absorbing() {
    // The ring runs inward, from a width of 4 to 0, and the afterglow shrinks the same way.
    return RoundSkill<UnitSkill1Control>(
               "Skill1",
               {Disc("Whirl", "Skills/Absorb", kAreas, kSkillRadius, kSeeThrough).With<PopIn>().With<AutoRotate>(-240),
                Emitter("Pull", Ripple("Zones/Rim", 2 * kSkillRadius, 0, 0.6f))})
        .With<MoveControl>()
        .With<PuffOnLeaving>(Afterglow("Skills/Absorb", 0));
}

Blueprint Watering() {
    const ParticleEffect rain{.sprite = Art("Particles/Droplet"),
                              .layer = kEffects,
                              .count = 14,
                              .duration = 0.25f,
                              .startLifetime = 0.3f,
                              .spread = Vec2{kSkillRadius, kSkillRadius} * 1.3f,
                              .gravity = 14,
                              .startSize = 0.3f,
                              .endSize = 0.22f,
                              .startColor = kWater,
                              .endColor = kWater.WithAlpha(0.5f)};
    return RoundSkill<UnitSkill2Control>(
               "Skill2", {Disc("Shower", "Skills/Watering", kAreas, kSkillRadius).With<AreaGlow>(0.7f, 0.15f),
                          Emitter("Rain", rain)})
        .With<AtkControl>()
        .With<PuffOnLeaving>(Afterglow("Skills/Watering", 1));
}

Blueprint Lightning(int form) {
    // Bolt and afterglow share this sprite, so what fades out is the form that was on screen.
    const std::string sprite = Format("Skills/Lightning{0}", form);
    return RoundSkill<UnitSkill3Control>("Skill3",
                                         {Disc("Bolt", sprite, kEffects, kSkillRadius).With<AreaGlow>(0.3f, 0.1f)})
        .With<AtkControl>()
        .With<PuffOnLeaving>(Afterglow(sprite, 1));
}

Blueprint Wave(int form) {
    const Vec2 piece{kWaveBand.x / kWavePieces, kWaveBand.y};
    Blueprint band("Band");
    // Four sheets of 12.3 / 4 = 3.075 lie side by side. The first centre is (3.075 - 12.3) / 2 =
    // -4.6125, the next -1.5375, then 1.5375 and 4.6125, so the outer edges fall on those of the
    // collider, 6.15 from the middle.
    for (int i = 0; i < kWavePieces; ++i)
        band.Add(Sheet("Piece", Format("Skills/Wave{0}", form), kAreas, piece)
                     .At((piece.x - kWaveBand.x) / 2 + piece.x * i, 0));
    return Blueprint("Skill4", {band.With<AreaGlow>(0.45f, 0.2f)})
        .With<AcrossTheField>()
        .With<BoxCollider>(kArea, kWaveBand)
        .With<AtkControl>()
        .With<UnitSkill4Control>();
}

// The rules shrink a machine to a sixth, so its body is blown up to match.
Blueprint Machine(UnitType autoSkill) {
    // Index 2 with a type from AutoSkill10 on gives "Machines/CombineTalent". The comparison
    // relies on the order of UnitType.
    const std::string sprite = Format("Machines/{0}{1}", kMachines[AutoSkillIndex(autoSkill)],
                                      autoSkill >= UnitType::AutoSkill10 ? "Talent" : "");
    const ParticleEffect dust{.sprite = Art("Particles/Dot"),
                              .layer = kAreas,
                              .count = 8,
                              .duration = 0.7f,
                              .startLifetime = 0.3f,
                              .speed = 0.9f,
                              .gravity = -3,
                              .startSize = 0.25f,
                              .endSize = 0.5f,
                              .startColor = kDust,
                              .endColor = kDust.WithAlpha(0)};
    // Three nested nodes, because each has its scale set by something else: RowCourse flips
    // "Look", "Body" holds the enlargement, and PopIn drives "Picture" to 1. On one node they
    // would overwrite each other. The dust lies behind at negative x, and the flip keeps it behind
    // on the way left. The smoke hangs on "Dust" since a puff copies its source's scale, and the
    // root's is the shrunken one.
    const Blueprint body =
        Blueprint("Body", {Figure("Picture", sprite, kUnits, 0.75f, 0.15f).With<PopIn>().With<Bob>(0.05f, 0.22f),
                           Emitter("Dust", dust).At(-0.55f, -0.15f).With<PuffOnLeaving>(Smoke())})
            .Scaled(1 / UnitAutoSkillControl::kBaseScale);
    // RowCourse finds "Look" by this name when it is enabled.
    return Blueprint(NameOf(autoSkill),
                     {Disc("Reach", "Zones/Disc", kAreas, kMachineRadius, theme::Cream).With<AreaGlow>(0, 0.1f),
                      Blueprint("Look", {body})})
        .With<RowCourse>()
        .With<CircleCollider>(kArea, kMachineRadius)
        .With<AtkControl>()
        .With<UnitAutoSkillControl>();
}

} // namespace field

} // namespace velmora
