#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Service.h"

#include <vector>

namespace velmora {

class Camera;

/// The pixels that the game is shown on, counted from the top left, and how the canvas lies on them. The canvas is
/// always 1080 wide and grows in height from 9:16 to 9:21; a screen of any other shape gets bars.
class Screen : public Service<Screen> {
public:
    static constexpr float kCanvasWidth = 1080;
    static constexpr float kMinCanvasHeight = 1920;
    static constexpr float kMaxCanvasHeight = 2520;

    explicit Screen(Vec2 size) { Resize(size); }

    void Resize(Vec2 size);

    Vec2 GetSize() const { return m_Size; }
    Vec2 GetCanvasSize() const { return m_CanvasSize; }

    /// Pixels to a canvas unit.
    float GetScale() const { return m_Scale; }

    Transform CanvasToScreen() const { return {{m_Scale, 0}, {0, -m_Scale}, m_Size / 2}; }

    /// The pixels inside the bars.
    Rect GetViewport() const { return Rect::Around(m_Size / 2, m_CanvasSize * m_Scale); }

private:
    friend class Camera;

    Vec2 m_Size;
    Vec2 m_CanvasSize;
    float m_Scale = 1;
    std::vector<Camera*> m_Cameras; ///< The live ones, in the order in which they were enabled.
};

} // namespace velmora
