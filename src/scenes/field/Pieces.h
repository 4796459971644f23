#pragma once

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Blueprint.h"
#include "scenes/field/FieldMeasures.h"

namespace velmora {

/// What the things on the field are put together from. Sprites are named as under "Field/".
namespace field {

const Sprite* Art(std::string_view name);

/// At the sprite's own size times `zoom`, and drawn `lift` above the place where it stands.
Blueprint Figure(std::string name, std::string_view sprite, Layer layer, float zoom = 1, float lift = 0);

/// Stretched to `size`.
Blueprint Sheet(std::string name, std::string_view sprite, Layer layer, Vec2 size, Color color = {});

/// The picture of a round area, whose edge is the area's reach.
Blueprint Disc(std::string name, std::string_view sprite, Layer layer, float radius, Color color = {});

/// Particles for as long as the node is active.
Blueprint Emitter(std::string name, ParticleEffect effect);

// Effects, for emitters and puffs.

ParticleEffect Twinkle(Color color, float spread, float size);
ParticleEffect Sparkle(Color color);
ParticleEffect Leaves();
ParticleEffect Smoke();

/// One sprite that grows or shrinks as it fades.
ParticleEffect Ripple(std::string_view sprite, float startSize, float endSize, float seconds, Color color = {});

} // namespace field

} // namespace velmora
