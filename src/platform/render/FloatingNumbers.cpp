#include "platform/render/FloatingNumbers.h"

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

/// As a multiple of the text's size.
constexpr float kIconSize = 1.15f;

} // namespace

FloatingNumbers::FloatingNumbers(FloatingNumberStyle style)
    : WorldGraphic(style.layer), m_Style(std::move(style)), m_Pool(kDefaultPoolSize) {}

void FloatingNumbers::SetPoolSize(int size) {
    m_Pool.resize(std::max(size, 1));
    m_Oldest = m_Showing = 0;
}

void FloatingNumbers::Spawn(Vec2 worldPosition, std::string_view text, Node* follow) {
    if (m_Showing == m_Pool.size())
        m_Oldest = SlotOf(1);
    else
        ++m_Showing;

    Number& number = m_Pool[SlotOf(m_Showing - 1)];
    number.text.assign(m_Style.prefix).append(text).append(m_Style.suffix);
    number.layout.Set(number.text, m_Style.text, INFINITY);
    number.position = worldPosition + m_Style.offset;
    number.follow = follow;
    number.followedAt = follow ? follow->GetWorldPosition() : Vec2{};
    number.age = 0;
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
            number.position += now - std::exchange(number.followedAt, now);
        } else {
            number.follow = {};
        }
    }
    for (; m_Showing > 0 && m_Pool[m_Oldest].age >= m_Style.lifetime; --m_Showing)
        m_Oldest = SlotOf(1);
}

Painter FloatingNumbers::PainterFor(const Number& number, Painter world) const {
    const float t = number.age / m_Style.lifetime;
    const Vec2 position = number.position + m_Style.drift * Evaluate(Ease::OutQuad, t);
    const float pop = t < kPopShare ? Lerp(kPopStartScale, 1.0f, Evaluate(Ease::OutBack, t / kPopShare)) : 1;
    const float scale = Screen::Get().GetScale() * pop;
    world.SetTransform(Transform::Of(world.GetTransform().Apply(position), 0, {scale, -scale}));
    world.Tint(Color{}.WithAlpha(std::min((1 - t) / kFadeShare, 1.0f)));
    return world;
}

// The icons come first and then the texts, which makes two batches however many numbers there are.
void FloatingNumbers::Draw(Painter& painter) const {
    Painter world = painter;
    world.Enter(GetNode().GetWorldTransform().Inverse());
    const float iconSize = m_Style.icon ? m_Style.text.size * kIconSize : 0;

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
