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

    /// Makes all of the pool at once.
    void SetPoolSize(int size);

    /// The number moves along with `follow` for as long as that stays active.
    void Spawn(Vec2 worldPosition, std::string_view text, Node* follow = nullptr);

    /// What is showing, oldest first.
    std::vector<std::string> GetTexts() const;

    void Draw(Painter& painter) const override;

private:
    void Update() override;

    FloatingNumberStyle m_Style;
};

} // namespace velmora
