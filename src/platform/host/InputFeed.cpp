/*
 * Turns SDL's events into the engine's InputEvents and switches SDL's text input on and off with
 * the focus. Take sorts events by kind and pushes them to Input, with positions in pixels: the
 * mouse's come from window points through MoveMouse, the fingers' from shares of the screen.
 * FollowFocus goes the other way, from pixels back to points, as SDL wants the place of the field
 * in those.
 */
#include "platform/host/InputFeed.h"

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"

#include <SDL.h>

#include <climits>

namespace velmora {
namespace {

using Type = InputEvent::Type;

constexpr int kMouseId = 0;

void TakeFinger(Type type, const SDL_TouchFingerEvent& finger) {
    // A touchpad moves the mouse, which is heard by itself.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const Vec2 size = Screen::Get().GetSize();
    // Id 0 belongs to the mouse, so finger 0 becomes 1 and finger 5 becomes 6. The remainder is at
    // most INT_MAX - 1, so adding 1 cannot overflow.
    const int id = kMouseId + 1 + static_cast<int>(static_cast<std::uint64_t>(finger.fingerId) % INT_MAX);
    Input::Get().Push({type, id, {finger.x * size.x, finger.y * size.y}});
}

InputEvent EventOf(const SDL_Keysym& key) {
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) && Ui::Get().GetFocus()) {
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
        return {.type = Type::Text, .text = clipboard ? clipboard.get() : ""};
    }
    if (key.sym == SDLK_BACKSPACE)
        return {Type::Backspace};
    // A letter is just OtherKey here; its character comes separately, with SDL_TEXTINPUT.
    return {key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER ? Type::Enter : Type::OtherKey};
}

} // namespace

InputFeed::InputFeed() {
    // SDL may start with text input on. FollowFocus turns it on again once a node has the focus.
    SDL_StopTextInput();
}

void InputFeed::Take(const SDL_Event& event) {
    Input& input = Input::Get();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const SDL_MouseButtonEvent& button = event.button; button.button == SDL_BUTTON_LEFT)
            input.Push(
                {button.state == SDL_PRESSED ? Type::Press : Type::Release, kMouseId, MoveMouse(button.x, button.y)});
        break;
    case SDL_MOUSEMOTION: input.Push({Type::Move, kMouseId, MoveMouse(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEWHEEL:
        // The wheel turns at the place where the last mouse event left m_Mouse.
        input.Push({Type::Wheel, kMouseId, m_Mouse, {event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_FINGERDOWN: TakeFinger(Type::Press, event.tfinger); break;
    case SDL_FINGERMOTION: TakeFinger(Type::Move, event.tfinger); break;
    case SDL_FINGERUP: TakeFinger(Type::Release, event.tfinger); break;
    case SDL_KEYDOWN: input.Push(EventOf(event.key.keysym)); break;
    case SDL_TEXTINPUT: input.Push({.type = Type::Text, .text = event.text.text}); break;
    case SDL_TEXTEDITING: input.Push({.type = Type::Compose, .text = event.edit.text}); break;
    }
}

void InputFeed::FollowFocus() const {
    const Node* focus = Ui::Get().GetFocus();
    if ((focus != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    if (!focus) {
        SDL_StopTextInput();
        return;
    }
    const Rect field = Canvas::ScreenRectOf(*focus);
    // With 2 pixels to a point, pixel 300 is point 150.
    const auto points = [this](float pixels) { return static_cast<int>(pixels / m_PixelsPerPoint); };
    const SDL_Rect area{points(field.min.x), points(field.min.y), points(field.Size().x), points(field.Size().y)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

Vec2 InputFeed::MoveMouse(int x, int y) {
    return m_Mouse = Vec2{static_cast<float>(x), static_cast<float>(y)} * m_PixelsPerPoint;
}

} // namespace velmora
