#pragma once

#include "platform/render/WorldGraphic.h"
#include "platform/scene/Node.h"
#include "platform/text/TextLayout.h"

#include <optional>

namespace velmora {

struct Sprite;

/// How one kind of number looks and moves. The text and the icon are sized in canvas units, the motion in world units.
struct FloatingNumberStyle {
    TextStyle text;
    std::string prefix;
    std::string suffix;
    const Sprite* icon = nullptr; ///< Before the text.
    Vec2 offset;
    Vec2 drift{0, 1};
    float lifetime = 1;
    int layer = 0;
};

/// One kind of number that pops up in the world, drifts and fades. The numbers are pooled; when all are in use, the
/// oldest makes way. One that would cover a number that is still rising, of its own kind or of a kind beside it under
/// the same parent, goes up above that instead, and where a few are piled up already it is left out.
class FloatingNumbers : public WorldGraphic {
public:
    explicit FloatingNumbers(FloatingNumberStyle style);

    /// Makes all of the pool at once. What was showing is gone.
    void SetPoolSize(int size);

    /// The number moves along with `follow` for as long as that stays active.
    void Spawn(Vec2 worldPosition, std::string_view text, Node* follow = nullptr);

    /// What is showing, oldest first.
    std::vector<std::string> GetTexts() const;

    void Draw(Painter& painter) const override;

private:
    struct Number {
        std::string text;
        TextLayout layout;
        Vec2 position;
        Vec2 size; ///< In world units; none without a camera.
        NodeRef follow;
        Vec2 followedAt;
        float age = 0;
    };

    /// Of those showing, counted from the oldest.
    std::size_t SlotOf(std::size_t index) const { return (m_Oldest + index) % m_Pool.size(); }
    Vec2 DrawnAt(const Number& number) const;
    /// The top of the first number that is still rising and lies under that box, if any.
    std::optional<float> TopUnder(Vec2 position, Vec2 size) const;
    std::optional<float> CrowdTopUnder(Vec2 position, Vec2 size) const;
    std::optional<Vec2> Uncrowded(Vec2 position, Vec2 size) const;
    Painter PainterFor(const Number& number, Painter world) const;
    void OnDisable() override { m_Showing = 0; }
    void Update() override;

    FloatingNumberStyle m_Style;
    std::vector<Number> m_Pool;
    Number m_Next; ///< Made ready here before it takes a slot.
    std::size_t m_Oldest = 0;
    std::size_t m_Showing = 0;
};

} // namespace velmora
