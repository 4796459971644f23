#include "platform/host/Window.h"

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/host/Heap.h"
#include "platform/host/InputFeed.h"
#include "platform/host/Presenter.h"
#include "platform/render/Frame.h"
#include "platform/render/Screen.h"
#include "platform/scene/Stage.h"
#include "platform/system/Application.h"
#include "platform/system/Clock.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <ctime>
#include <thread>
#include <utility>

namespace velmora {
namespace {

constexpr int kUsualHeight = 960;
constexpr int kSmallestHeight = 320;

/// On a display that is too low, the rest is left for the window's frame.
constexpr float kShareOfLowDisplay = 0.92f;

/// For a game that names no frame rate, and for one that is suspended and only waits for events.
constexpr int kDefaultFrameRate = 60;
constexpr int kSuspendedFrameRate = 10;

/// In seconds. Unlike the steady clock, it goes on while the machine sleeps.
double Now() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
}

/// Turns the signals that ask the process to end into a flag, for as long as it exists.
class QuitSignals {
public:
    QuitSignals() {
        s_Raised = false;
        if (m_OldHangUp == SIG_IGN) // Started to outlive its terminal.
            std::signal(SIGHUP, SIG_IGN);
    }
    QuitSignals(const QuitSignals&) = delete;
    ~QuitSignals() {
        std::signal(SIGINT, m_OldInterrupt);
        std::signal(SIGTERM, m_OldTerminate);
        std::signal(SIGHUP, m_OldHangUp);
    }

    bool WasRaised() const { return s_Raised; }

private:
    static void Raise(int) { s_Raised = true; }

    static inline std::atomic<bool> s_Raised = false;
    void (*m_OldInterrupt)(int) = std::signal(SIGINT, Raise);
    void (*m_OldTerminate)(int) = std::signal(SIGTERM, Raise);
    void (*m_OldHangUp)(int) = std::signal(SIGHUP, Raise);
};

int WidthFor(int height) {
    return static_cast<int>(height * Screen::kCanvasWidth / Screen::kMinCanvasHeight);
}

SdlPointer<SDL_Window> OpenWindow(const std::string& title) {
    SDL_Rect display{};
    const bool low = SDL_GetDisplayUsableBounds(0, &display) == 0 && display.h < kUsualHeight;
    const int height = low ? static_cast<int>(display.h * kShareOfLowDisplay) : kUsualHeight;

    // Asking for OpenGL from the start spares the renderer from making the window a second time.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        SdlPointer<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                       WidthFor(height), height,
                                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | drawing));
        if (window) {
            SDL_SetWindowMinimumSize(window.get(), WidthFor(kSmallestHeight), kSmallestHeight);
            return window;
        }
    }
    ThrowSdlError("open a window");
}

/// It works while the window opens, for the size that the window is most likely to get.
PageLoader StartLoading() {
    heap::KeepFreedMemory();
    PageLoader loader;
    loader.Prepare(kUsualHeight / Screen::kMinCanvasHeight);
    return loader;
}

} // namespace

struct Window::Parts {
    Parts(const std::string& title, const Sprite* icon) : window(OpenWindow(title)), presenter(*window, loader, icon) {}

    QuitSignals signals;
    PageLoader loader = StartLoading();
    SdlVideo video;
    SdlPointer<SDL_Window> window;
    Presenter presenter;
    InputFeed input;
    DrawList frame;
};

Window::Window(Engine& engine, const std::string& title, std::string_view icon)
    : m_Engine(engine), m_Parts(std::make_unique<Parts>(title, Assets::Get().FindSprite(icon))),
      m_LastFrameTime(Now()) {
    FitScreen();
}

Window::~Window() = default;

void Window::Run() {
    for (double due = Now(); !m_Engine.HasQuit();) {
        std::this_thread::sleep_for(std::chrono::duration<double>(due - Now()));
        RunFrame();
        const int wanted = Application::Get().GetRunSettings().targetFrameRate;
        const int rate = IsSuspended() ? kSuspendedFrameRate : wanted > 0 ? wanted : kDefaultFrameRate;
        due = std::max(due + 1.0 / rate, Now());
    }
}

void Window::RunFrame() {
    const double now = Now();
    RunFrame(now - std::exchange(m_LastFrameTime, now));
}

void Window::RunFrame(double elapsed) {
    TakeEvents();
    if (IsSuspended()) {
        Clock::Get().Skip(elapsed);
        return;
    }
    FitScreen();
    FollowScene();
    m_Engine.RunFrame(elapsed);
    m_Parts->input.FollowFocus();
    if (m_Minimised || m_Engine.HasQuit())
        return;

    DrawFrame(m_Parts->frame);
    m_Parts->presenter.SetVSync(Application::Get().GetRunSettings().vSyncCount > 0);
    m_Parts->presenter.Present(m_Parts->frame);
}

void Window::TakeEvents() {
    bool closing = m_Parts->signals.WasRaised();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        closing |= event.type == SDL_QUIT;
        m_Parts->input.Take(event);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            m_Engine.SetFocused(true);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            m_Engine.SetFocused(false);
    }
    m_Minimised = SDL_GetWindowFlags(m_Parts->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    m_Engine.SetPaused(m_Minimised);
    if (closing)
        m_Engine.Quit();
}

void Window::FitScreen() {
    const Vec2 pixels = m_Parts->presenter.GetSize();
    int points = 0;
    SDL_GetWindowSize(m_Parts->window.get(), &points, nullptr);
    m_Parts->input.SetPixelsPerPoint(pixels.x / std::max(points, 1));
    Screen::Get().Resize(pixels);
}

// Right after a scene has loaded, nobody minds a slow frame.
void Window::FollowScene() {
    if (const std::string& name = Stage::Get().GetSceneName(); name != m_SceneName) {
        m_SceneName = name;
        heap::WarmUp();
    }
}

bool Window::IsSuspended() const {
    return m_Minimised && !Application::Get().GetRunSettings().runInBackground;
}

} // namespace velmora
