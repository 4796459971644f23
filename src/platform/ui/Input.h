#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Service.h"

#include <string>
#include <vector>

namespace velmora {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger, or the mouse with its button down. One that came and went within a frame is seen as Began.
struct Touch {
    int id = 0;
    Vec2 position; ///< In screen pixels.
    TouchPhase phase = TouchPhase::Began;
};

/// One thing that the player did.
struct InputEvent {
    enum class Type {
        Press,   ///< A touch begins at `position`.
        Move,    ///< Also the mouse with no button down.
        Release, ///< Of the touch `id`.
        Wheel,   ///< By `scroll` notches, right and up, with the mouse at `position`.
        Text,    ///< Typed, pasted or committed by an input method.
        Compose, ///< What an input method has not committed yet.
        Backspace,
        Enter,
        OtherKey
    };

    Type type;
    int id = 0;
    Vec2 position;
    Vec2 scroll;
    std::string text;
};

/// What the player does. The host pushes events as they come, and the next frame sees them.
class Input : public Service<Input> {
public:
    void Push(InputEvent event) { m_Queue.push_back(std::move(event)); }

    /// Oldest first.
    const std::vector<Touch>& GetTouches() const { return m_Touches; }
    const std::vector<InputEvent>& GetEvents() const { return m_Events; }

    /// Where the mouse or the latest finger was last seen.
    Vec2 GetPointerPosition() const { return m_Pointer; }

    /// A key, a touch or any movement of the mouse in this frame.
    bool HasActivity() const { return !m_Events.empty() || !m_Touches.empty(); }

    void BeginFrame();

private:
    void Track(const InputEvent& event);

    std::vector<InputEvent> m_Queue;
    std::vector<InputEvent> m_Events;
    std::vector<Touch> m_Touches;
    std::vector<int> m_Lifted;
    Vec2 m_Pointer;
};

} // namespace velmora
