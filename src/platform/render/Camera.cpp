/*
 * Registers live cameras with the Screen, the last enabled being the main one, and maps the world
 * to the screen through it.
 */
#include "platform/render/Camera.h"

#include "platform/render/Screen.h"
#include "platform/scene/Node.h"

namespace velmora {

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Screen::Get().m_Cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

Transform Camera::WorldToScreen() const {
    // Applied from right to left: into the camera's space, up to canvas size, then to the screen.
    const float zoom = Screen::kCanvasWidth / m_Width;
    return Screen::Get().CanvasToScreen() * Transform::Of({}, 0, {zoom, zoom}) *
           GetNode().GetWorldTransform().Inverse();
}

float Camera::DistanceTo(float depth) const {
    return depth - GetNode().GetDepth();
}

void Camera::OnEnable() {
    Screen::Get().m_Cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Screen::Get().m_Cameras, this);
}

} // namespace velmora
