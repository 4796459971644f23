/*
 * Turns the queued events into the events and touches of one frame. BeginFrame first removes the
 * touches lifted in the frame before and makes the rest stationary, and then Track applies the new
 * events in order. A lifted touch thus stays visible for the frame of its release.
 */
#include "platform/ui/Input.h"

#include <algorithm>

namespace velmora {

void Input::BeginFrame() {
    std::erase_if(m_Touches, [this](const Touch& touch) { return std::ranges::count(m_Lifted, touch.id) > 0; });
    m_Lifted.clear();
    for (Touch& touch : m_Touches)
        touch.phase = TouchPhase::Stationary;

    m_Events.clear();
    // The queue gets the emptied vector and its memory. Events pushed from now on wait for the
    // next frame.
    m_Events.swap(m_Queue);
    for (const InputEvent& event : m_Events)
        Track(event);
}

void Input::Track(const InputEvent& event) {
    using enum InputEvent::Type;
    if (event.type != Press && event.type != Move && event.type != Release)
        return;
    m_Pointer = event.position;

    const auto touch = std::ranges::find(m_Touches, event.id, &Touch::id);
    if (event.type == Press) {
        // The id is down again, so the next frame must not remove it for its earlier release.
        std::erase(m_Lifted, event.id);
        (touch != m_Touches.end() ? *touch : m_Touches.emplace_back()) = {event.id, event.position};
        return;
    }
    if (touch == m_Touches.end())
        return;
    if (event.type == Release)
        m_Lifted.push_back(event.id);
    // A touch that began in this frame stays Began, even when it is released at once. Its id is in
    // m_Lifted by then, so the next frame still removes it.
    if (touch->phase != TouchPhase::Began && touch->phase != TouchPhase::Ended)
        *touch = {event.id, event.position, event.type == Release ? TouchPhase::Ended : TouchPhase::Moved};
}

} // namespace velmora
