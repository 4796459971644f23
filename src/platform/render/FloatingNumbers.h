#pragma once

#include "platform/render/WorldGraphic.h"
#include "platform/scene/Node.h"
#include "platform/text/TextLayout.h"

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
/// oldest makes way.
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
        NodeRef follow;
        Vec2 followedAt;
        float age = 0;
    };

    /// Of those showing, counted from the oldest.
    std::size_t SlotOf(std::size_t index) const { return (m_Oldest + index) % m_Pool.size(); }
    Painter PainterFor(const Number& number, Painter world) const;
    void OnDisable() override { m_Showing = 0; }
    void Update() override;

    FloatingNumberStyle m_Style;
    std::vector<Number> m_Pool;
    std::size_t m_Oldest = 0;
    std::size_t m_Showing = 0;
};

} // namespace velmora
