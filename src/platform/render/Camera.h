#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace velmora {

/// Looks at the world from its node, straight on, and shows `width` world units across the canvas. Without a live
/// camera, only canvases are drawn.
class Camera : public Component {
public:
    enum class SortMode { TreeOrder, Orthographic };
    enum class ClearMode { Nothing, SolidColor };

    /// The live camera that was enabled last, or null.
    static Camera* Main();

    explicit Camera(float width, Color background = {0, 0, 0, 1}) : m_Background(background), m_Width(width) {}

    Transform WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToScreen().Apply(world); }
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return WorldToScreen().Inverse().Apply(screen); }

    /// How far in front of the camera that depth lies; negative behind it.
    float DistanceTo(float depth) const;

    /// Orthographic draws the lower things of one layer over the higher.
    SortMode m_SortMode = SortMode::Orthographic;
    ClearMode m_ClearMode = ClearMode::SolidColor;
    Color m_Background;

private:
    void OnEnable() override;
    void OnDisable() override;

    float m_Width;
};

} // namespace velmora
