#pragma once

#include "core/field/BattleControl.h"
#include "core/field/skills/UnitSkillControls.h"
#include "platform/base/Color.h"

namespace velmora {

/// The sizes and times that make the field's feel, in world units and seconds. Radii hold at scale 1.
namespace field {

/// From the ground up. Within a layer, what stands lower on the screen is in front.
enum Layer { kGround, kUnderCrops, kCrops, kAreas, kUnits, kRobot, kEffects, kNumbers };

/// About 68 canvas units to one, which leaves the outer cells clear of the HUD's side bars.
inline constexpr float kCameraWidth = 15.9f;
inline constexpr Color kLawn = Color::Hex(0x86c84c);

inline constexpr Vec2 kGridSpan = Vec2{BattleControl::kColumns - 1, BattleControl::kRows - 1} * BattleControl::kSpacing;
inline constexpr Vec2 kGridCentre = BattleControl::kFirstCell + kGridSpan / 2;

/// These two set the pace of the whole game. The delay is the part of an attack cycle that no upgrade shortens.
inline constexpr float kRobotRadius = 2;
inline constexpr float kRobotCycleDelay = 0.1f;

/// Even at the height of its pulse, a crop's box stays out of the collector's circle on the next cell.
inline constexpr Vec2 kCropBox{0.44f, 0.44f};
inline constexpr float kCollectorRadius = BattleControl::kSpacing / 2;
inline constexpr Vec2 kPickupBox{0.8f, 0.8f};

/// At their usual scales, 3 and 0.8, zones and skills cover some two dozen cells.
inline constexpr float kZoneRadius = 0.55f;
inline constexpr float kSkillRadius = 2;

/// Three rows, from fence to fence.
inline constexpr Vec2 kWaveBand{12.3f, 1.4f};

/// A machine just keeps to its own row. It weaves a little, so each upgrade of its range reaches more of the next two.
inline constexpr float kMachineRadius = 0.37f / UnitAutoSkillControl::kBaseScale;
inline constexpr float kMachineWeave = 0.06f;

} // namespace field

} // namespace velmora
