/*
 * Hands made-up SDL events to the feed and checks the touches and input events that the next frame
 * sees. Feed passes the events on one by one, then begins a frame, which is what makes them
 * visible in Input. Pasting also depends on two things outside the events: SDL's clipboard and the
 * focus held by Ui.
 */
#include "platform/host/InputFeed.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "support/EngineTest.h"

#include <SDL.h>

#include <cstring>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = InputEvent::Type;

// Motion and button data share one union inside SDL_Event, so only the part that belongs to the
// type is filled in.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{.type = type};
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Key(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{.type = SDL_KEYDOWN};
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    return event;
}

/// The feed with SDL's video on its invisible driver, which keeps a clipboard of its own.
class InputFeedTest : public EngineTest {
protected:
    InputFeedTest() {
        // The hint has to be set before video starts, because SDL chooses its driver at that
        // moment.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        EXPECT_TRUE(StartSdl(SDL_INIT_VIDEO)) << SDL_GetError();
        m_Feed.emplace();
        // Two pixels to a point, so a mouse at (10, 20) must give a touch at (20, 40).
        m_Feed->SetPixelsPerPoint(2);
    }
    ~InputFeedTest() override { StopSdl(SDL_INIT_VIDEO); }

    /// What the next frame sees of these.
    const std::vector<InputEvent>& Feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events)
            m_Feed->Take(event);
        Input::Get().BeginFrame();
        return Input::Get().GetEvents();
    }

    std::optional<InputFeed> m_Feed;
};

TEST_F(InputFeedTest, TheLeftButtonIsAFingerOnTheScreensPixelsAndATouchpadIsNone) {
    SDL_Event touchpad{.type = SDL_FINGERDOWN};
    touchpad.tfinger.x = touchpad.tfinger.y = 0.5f;
    EXPECT_THAT(Feed({Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), touchpad}), IsEmpty());

    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)});
    ASSERT_EQ(Input::Get().GetTouches().size(), 1u);
    EXPECT_EQ(Input::Get().GetTouches()[0].position, (Vec2{20, 40}));
    EXPECT_EQ(Input::Get().GetTouches()[0].phase, TouchPhase::Began);

    Feed({Mouse(SDL_MOUSEMOTION, 30, 20)});
    EXPECT_EQ(Input::Get().GetTouches()[0].position, (Vec2{60, 40}));
    EXPECT_EQ(Input::Get().GetTouches()[0].phase, TouchPhase::Moved);

    Feed({Mouse(SDL_MOUSEBUTTONUP, 30, 20)});
    // A lifted finger is still listed for the frame in which it ended and is gone in the one
    // after, even if that brings no events.
    EXPECT_EQ(Input::Get().GetTouches()[0].phase, TouchPhase::Ended);
    Feed({});
    EXPECT_THAT(Input::Get().GetTouches(), IsEmpty());
}

TEST_F(InputFeedTest, PastingTypesTheClipboardOnlyIntoAFocusedField) {
    ASSERT_EQ(SDL_SetClipboardText("礼包 VIP8"), 0) << SDL_GetError();
    const auto kinds = [](const std::vector<InputEvent>& events) {
        std::vector<std::pair<Type, std::string>> kinds;
        for (const InputEvent& event : events)
            kinds.emplace_back(event.type, event.text);
        return kinds;
    };
    using Seen = std::pair<Type, std::string>;
    // Without a focused field the shortcut is just another key, and the clipboard's text does not
    // appear.
    EXPECT_THAT(kinds(Feed({Key(SDLK_v, KMOD_LCTRL)})), ElementsAre(Seen{Type::OtherKey, ""}));

    Ui::Get().SetFocus(&Spawn(Blueprint("Field")));
    SDL_Event composing{.type = SDL_TEXTEDITING};
    // The text arrays in SDL's events have a small fixed size, so only short strings may be copied
    // in.
    std::strcpy(composing.edit.text, "li");
    SDL_Event typed{.type = SDL_TEXTINPUT};
    std::strcpy(typed.text.text, "礼");
    // Six events go in and six come out in the same order. V alone stays an ordinary key, and the
    // right Ctrl key pastes too.
    EXPECT_THAT(
        kinds(Feed({Key(SDLK_v), Key(SDLK_v, KMOD_RCTRL), composing, typed, Key(SDLK_BACKSPACE), Key(SDLK_KP_ENTER)})),
        ElementsAre(Seen{Type::OtherKey, ""}, Seen{Type::Text, "礼包 VIP8"}, Seen{Type::Compose, "li"},
                    Seen{Type::Text, "礼"}, Seen{Type::Backspace, ""}, Seen{Type::Enter, ""}));
}

} // namespace
} // namespace velmora
