/*
 * Turns sprite names and a few measures into the blueprints and particle effects from which the
 * field's things are built. Disc goes through Sheet, and Emitter wraps an effect in a node that
 * keeps playing it. The effects are plain values, so a caller can change one or give it to a puff
 * instead.
 */
#include "scenes/field/Pieces.h"

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/kit/Kit.h"

namespace velmora {

const Sprite* field::Art(std::string_view name) {
    return kit::SpriteAt("Field/" + std::string(name));
}

Blueprint field::Figure(std::string name, std::string_view sprite, Layer layer, float zoom, float lift) {
    // The sprite is looked up once, while the blueprint is made, so `sprite` need not outlive this
    // call and every node made from it shares the picture.
    return Blueprint(std::move(name)).Then([=, art = Art(sprite)](Node& node) {
        auto& renderer = node.Add<SpriteRenderer>(art, layer);
        renderer.m_Size = renderer.GetBounds().Size() * zoom;
        renderer.m_Offset = {0, lift};
    });
}

Blueprint field::Sheet(std::string name, std::string_view sprite, Layer layer, Vec2 size, Color color) {
    return Blueprint(std::move(name)).Then([=, art = Art(sprite)](Node& node) {
        auto& renderer = node.Add<SpriteRenderer>(art, layer);
        renderer.m_Size = size;
        renderer.m_Color = color;
    });
}

Blueprint field::Disc(std::string name, std::string_view sprite, Layer layer, float radius, Color color) {
    // A radius of 2 gives a sheet of 4 by 4, which matches a circle collider of the same radius.
    return Sheet(std::move(name), sprite, layer, Vec2{radius, radius} * 2, color);
}

Blueprint field::Emitter(std::string name, ParticleEffect effect) {
    // Changes only this copy, so the effect that the caller holds keeps its own settings.
    effect.loop = effect.playOnEnable = true;
    return Blueprint(std::move(name)).With<ParticleSystem>(effect);
}

ParticleEffect field::Twinkle(Color color, float spread, float size) {
    // Fall and final size follow from `size`: 0.4 gives a gravity of -1.2, which lets the sparks
    // rise, and an end size of about 0.13.
    return {.sprite = Art("Particles/Spark"),
            .layer = kEffects,
            .count = 4,
            .duration = 1.4f,
            .startLifetime = 0.6f,
            .spread = {spread, spread},
            .gravity = -size * 3,
            .startSize = size,
            .endSize = size / 3,
            .startColor = color,
            .endColor = color.WithAlpha(0.3f)};
}

ParticleEffect field::Sparkle(Color color) {
    return {.sprite = Art("Particles/Star"),
            .layer = kEffects,
            .count = 9,
            .startLifetime = 0.55f,
            .speed = 2.8f,
            .gravity = 2,
            .spin = 300,
            .startSize = 0.5f,
            .endSize = 0.12f,
            .startColor = color,
            .endColor = color.WithAlpha(0.5f)};
}

ParticleEffect field::Leaves() {
    return {.sprite = Art("Particles/Leaf"),
            .layer = kEffects,
            .count = 4,
            .startLifetime = 0.5f,
            .speed = 2,
            .gravity = 3,
            .spin = 500,
            .startSize = 0.26f,
            .endSize = 0.14f,
            .endColor = Color{}.WithAlpha(0.4f)};
}

ParticleEffect field::Smoke() {
    return {.sprite = Art("Particles/Dot"),
            .layer = kEffects,
            .count = 7,
            .startLifetime = 0.4f,
            .speed = 1.5f,
            .gravity = -1.5f,
            .startSize = 0.55f,
            .endSize = 0.3f,
            .startColor = Color{}.WithAlpha(0.8f)};
}

ParticleEffect field::Ripple(std::string_view sprite, float startSize, float endSize, float seconds, Color color) {
    // The sizes are full widths, not radii. Callers that want another layer than kAreas set it on
    // the result, as TouchMarker does.
    return {.sprite = Art(sprite),
            .layer = kAreas,
            .startLifetime = seconds,
            .startSize = startSize,
            .endSize = endSize,
            .startColor = color,
            .endColor = color.WithAlpha(0)};
}

} // namespace velmora
