#pragma once

#include "platform/base/Geometry.h"
#include "platform/host/Sdl.h"

namespace velmora {

/// Gives the engine what the player does with the mouse, the fingers and the keyboard.
class InputFeed {
public:
    InputFeed();

    /// A dense display has more than one pixel to each of the window's points.
    void SetPixelsPerPoint(float density) { m_PixelsPerPoint = density; }

    /// Events of other kinds are ignored.
    void Take(const SDL_Event& event);

    /// Keeps the input method on only while a node has the focus, and beside that node.
    void FollowFocus() const;

private:
    Vec2 MoveMouse(int x, int y);

    float m_PixelsPerPoint = 1;
    Vec2 m_Mouse;
};

} // namespace velmora
