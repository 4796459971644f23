/*
 * Fits the canvas to the screen: 1080 by 2400 pixels give a scale of 1 and a canvas 2400 high.
 */
#include "platform/render/Screen.h"

#include <algorithm>

namespace velmora {

void Screen::Resize(Vec2 size) {
    // At least one pixel each way keeps the scale above zero, as it is divided by below.
    m_Size = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
    m_Scale = std::min(m_Size.x / kCanvasWidth, m_Size.y / kMinCanvasHeight);
    m_CanvasSize = {kCanvasWidth, std::clamp(m_Size.y / m_Scale, kMinCanvasHeight, kMaxCanvasHeight)};
}

} // namespace velmora
