#pragma once

#include "platform/scene/Graphic.h"
#include "platform/text/TextLayout.h"

#include <optional>
#include <string>

namespace velmora {

/// A text that its node fits itself around. Where the node cannot be large enough, the text shrinks, but never below
/// what can be read.
class Text : public Graphic {
public:
    static constexpr float kMinSize = 32;

    explicit Text(const TextStyle& style, std::string text = {}) : m_Style(style), m_Text(std::move(text)) {}

    /// As it was set, with its tags.
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);

    const TextStyle& GetStyle() const { return m_Style; }
    void SetStyle(const TextStyle& style);

    /// The size at which it is drawn.
    float GetFittedSize() const;

    /// It does not fit its node even at the smallest size, or the font lacks one of its characters.
    bool Overflows() const;

    Vec2 Measure(float maxWidth) const override;
    void Draw(Painter& painter) const override;

private:
    const TextLayout& LayOut(float size, float maxWidth) const;
    const TextLayout& Fit() const;
    void Invalidate();

    TextStyle m_Style;
    std::string m_Text;

    mutable TextLayout m_Layout;
    mutable float m_LayoutSize = 0; ///< 0 while m_Layout is stale.
    mutable float m_LayoutWidth = 0;
    mutable std::optional<Vec2> m_FittedTo;
};

} // namespace velmora
