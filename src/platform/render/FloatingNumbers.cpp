/*
 * Shows short texts that pop up at a place in the world, drift, and fade out. Spawning lays the
 * text out in a spare entry, looks for a free place, and swaps the entry into a ring of slots,
 * where the showing ones run from the oldest onwards. Each update ages them, moves them with the
 * node they follow, and frees the expired ones from the old end. Drawing and the crowding test use
 * the same drifted position, so a new number avoids the others where they are seen, not where they
 * started.
 */
#include "platform/render/FloatingNumbers.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Tween.h"
#include "platform/system/Clock.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr int kDefaultPoolSize = 32;

// As shares of a number's life.
constexpr float kPopShare = 0.2f;
constexpr float kFadeShare = 0.3f;

constexpr float kPopStartScale = 0.6f;

/// Until it fades, a number is not to be covered; a later one goes up a few lines, or is left out.
constexpr float kCrowdShare = 1 - kFadeShare;
constexpr int kMostLifts = 3;

/// How far two boxes must overlap for one to cover the other; their edges are mostly empty.
constexpr float kCovering = 0.9f;

/// Texts are sized on the canvas and placed in the world.
float WorldPerCanvasUnit() {
    // The screen distance between two world points one unit apart gives the pixels per world unit.
    // At a screen scale of 2 and 100 pixels per unit, a canvas unit is 0.02 world units. Without a
    // camera the result is 0; numbers sized that way have no reach and never crowd each other.
    const Camera* camera = Camera::Main();
    const float pixels = camera ? (camera->WorldToScreenPoint({1, 0}) - camera->WorldToScreenPoint({})).Length() : 0;
    return pixels > 0 ? Screen::Get().GetScale() / pixels : 0;
}

/// As a multiple of the text's size.
constexpr float kIconSize = 1.15f;

} // namespace

// The base is set up before the members, so the layer is read before the style is moved from.
FloatingNumbers::FloatingNumbers(FloatingNumberStyle style)
    : WorldGraphic(style.layer), m_Style(std::move(style)), m_Pool(kDefaultPoolSize) {}

void FloatingNumbers::SetPoolSize(int size) {
    // At least one slot, because SlotOf divides by the pool's size.
    m_Pool.resize(std::max(size, 1));
    m_Oldest = m_Showing = 0;
}

void FloatingNumbers::Spawn(Vec2 worldPosition, std::string_view text, Node* follow) {
    m_Next.text.assign(m_Style.prefix).append(text).append(m_Style.suffix);
    m_Next.layout.Set(m_Next.text, m_Style.text, INFINITY);
    const float iconWidth = m_Style.icon ? m_Style.text.size * kIconSize : 0;
    m_Next.size = (m_Next.layout.GetSize() + Vec2{iconWidth, 0}) * WorldPerCanvasUnit();
    // Runs before a slot is freed, so in a full pool even the number about to make way still
    // counts as an obstacle.
    const std::optional<Vec2> place = Uncrowded(worldPosition + m_Style.offset, m_Next.size);
    if (!place)
        return; // It could not be read there anyway.
    m_Next.position = *place;
    m_Next.follow = follow;
    m_Next.followedAt = follow ? follow->GetWorldPosition() : Vec2{};
    m_Next.age = 0;

    // In a full pool the start moves on and the slot it leaves becomes the newest: with 3 slots
    // and the oldest at 0, the oldest becomes 1 and the new number goes to (1 + 2) % 3 = 0.
    if (m_Showing == m_Pool.size())
        m_Oldest = SlotOf(1);
    else
        ++m_Showing;
    // Swapping hands the old slot's text and layout back to m_Next, to be filled again by the next
    // spawn.
    std::swap(m_Pool[SlotOf(m_Showing - 1)], m_Next);
}

std::vector<std::string> FloatingNumbers::GetTexts() const {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < m_Showing; ++i)
        texts.push_back(m_Pool[SlotOf(i)].text);
    return texts;
}

void FloatingNumbers::Update() {
    for (std::size_t i = 0; i < m_Showing; ++i) {
        Number& number = m_Pool[SlotOf(i)];
        number.age += Clock::Get().GetDelta();
        if (number.follow && number.follow->IsActiveInHierarchy()) {
            const Vec2 now = number.follow->GetWorldPosition();
            // Only the node's movement since the last update is added, which keeps the number's
            // offset and any lift it was given.
            number.position += now - std::exchange(number.followedAt, now);
        } else {
            // Dropped for good: the number stays where it is even if the node becomes active
            // again.
            number.follow = {};
        }
    }
    // All share one lifetime and age by the same steps, so the oldest expires first and the loop
    // can stop at the first that is still alive.
    for (; m_Showing > 0 && m_Pool[m_Oldest].age >= m_Style.lifetime; --m_Showing)
        m_Oldest = SlotOf(1);
}

Vec2 FloatingNumbers::DrawnAt(const Number& number) const {
    return number.position + m_Style.drift * Evaluate(Ease::OutQuad, number.age / m_Style.lifetime);
}

std::optional<float> FloatingNumbers::TopUnder(Vec2 position, Vec2 size) const {
    for (std::size_t i = 0; i < m_Showing; ++i) {
        const Number& other = m_Pool[SlotOf(i)];
        const Vec2 gap = DrawnAt(other) - position;
        // Positions are centres, so boxes touch at half their summed sizes. Two that are 0.4 high
        // count as covering when less than 0.36 apart.
        const Vec2 reach = (size + other.size) / 2 * kCovering;
        if (other.age < m_Style.lifetime * kCrowdShare && std::abs(gap.x) < reach.x && std::abs(gap.y) < reach.y)
            return DrawnAt(other).y + other.size.y / 2;
    }
    return std::nullopt;
}

std::optional<float> FloatingNumbers::CrowdTopUnder(Vec2 position, Vec2 size) const {
    if (const std::optional<float> top = TopUnder(position, size))
        return top;
    // Siblings are searched only if this kind has nothing in the way; those that are not live are
    // passed over.
    if (const Node* parent = GetNode().GetParent())
        for (const auto& child : parent->GetChildren())
            if (const auto* kind = child->Get<FloatingNumbers>(); kind && kind != this && kind->IsLive())
                if (const std::optional<float> top = kind->TopUnder(position, size))
                    return top;
    return std::nullopt;
}

std::optional<Vec2> FloatingNumbers::Uncrowded(Vec2 position, Vec2 size) const {
    for (int lift = 0; lift <= kMostLifts; ++lift) {
        const std::optional<float> top = CrowdTopUnder(position, size);
        if (!top)
            return position;
        // Resting on the other's top leaves the full half heights between the centres, more than
        // the 0.9 of them that counts as covering, so the same number is not hit again. Four
        // places are tried in all: the wanted one and three lifts.
        position.y = *top + size.y / 2;
    }
    return std::nullopt;
}

Painter FloatingNumbers::PainterFor(const Number& number, Painter world) const {
    const float t = number.age / m_Style.lifetime;
    const Vec2 position = DrawnAt(number);
    const float pop = t < kPopShare ? Lerp(kPopStartScale, 1.0f, Evaluate(Ease::OutBack, t / kPopShare)) : 1;
    const float scale = Screen::Get().GetScale() * pop;
    // Keeps only the place from the world transform. Turn and size are replaced, so the text stays
    // level and equally large on the screen at any zoom; the negative y makes up in the layout up
    // on the screen.
    world.SetTransform(Transform::Of(world.GetTransform().Apply(position), 0, {scale, -scale}));
    // Full until 0.3 of the life is left, then falling evenly: at t = 0.85 the alpha is 0.5.
    world.Tint(Color{}.WithAlpha(std::min((1 - t) / kFadeShare, 1.0f)));
    return world;
}

// The icons come first and then the texts, which makes two batches however many numbers there are.
void FloatingNumbers::Draw(Painter& painter) const {
    Painter world = painter;
    // The painter arrives in the node's space, but the numbers' positions are in the world's, so
    // the node's transform is undone.
    world.Enter(GetNode().GetWorldTransform().Inverse());
    const float iconSize = m_Style.icon ? m_Style.text.size * kIconSize : 0;

    // Icon and text are centred as one row. With a text 80 wide and an icon of 20, the icon's
    // centre is at -40 and the text's at 10, so the row runs from -50 to 50.
    for (std::size_t i = 0; m_Style.icon && i < m_Showing; ++i) {
        const Number& number = m_Pool[SlotOf(i)];
        PainterFor(number, world)
            .Draw(*m_Style.icon, Rect::Around({-number.layout.GetSize().x / 2, 0}, {iconSize, iconSize}));
    }
    for (std::size_t i = 0; i < m_Showing; ++i) {
        const Number& number = m_Pool[SlotOf(i)];
        Painter own = PainterFor(number, world);
        number.layout.Draw(own, Rect::Around({iconSize / 2, 0}, number.layout.GetSize()));
    }
}

} // namespace velmora
