#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

class Engine;

/// The desktop's host of an engine: a resizable portrait window that gives it time and input and shows its frames.
/// Minimising pauses the engine. SIGTERM, SIGINT and SIGHUP quit it as the close button does. The engine must outlive
/// this.
class Window {
public:
    /// `icon` is a sprite's path. Throws std::runtime_error, with one line for the player, when there is no display.
    Window(Engine& engine, const std::string& title, std::string_view icon);
    ~Window();

    /// Runs frames at the pace of RunSettings until the engine has quit.
    void Run();

    /// One frame at once, from input to showing it, as long as the real time since the last.
    void RunFrame();

    /// The same, taken to be `elapsed` seconds long.
    void RunFrame(double elapsed);

private:
    struct Parts;

    void TakeEvents();
    void FitScreen();
    void FollowScene();
    bool IsSuspended() const;

    Engine& m_Engine;
    std::unique_ptr<Parts> m_Parts;
    std::string m_SceneName;
    double m_LastFrameTime = 0;
    bool m_Minimised = false;
};

} // namespace velmora
