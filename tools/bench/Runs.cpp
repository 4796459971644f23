#include "Runs.h"

#include "Measure.h"
#include "core/field/BattleControl.h"
#include "core/frame/BaseControl.h"
#include "core/frame/UIControl.h"
#include "core/player/UserControl.h"
#include "platform/Assets.h"
#include "platform/host/DesktopDevice.h"
#include "platform/host/DesktopSpeaker.h"
#include "platform/host/Window.h"
#include "platform/system/Application.h"
#include "platform/system/Random.h"
#include "playtest/Harness.h"
#include "playtest/Saves.h"
#include "tables/GameConfig.h"
#include "tables/OthersConfig.h"

namespace velmora::bench {
namespace {

constexpr double kHour = 3600;
constexpr double kSecondsBetweenTouches = 2;
constexpr int kDrags = 20;

/// By then the field is as full as it gets.
constexpr double kWarmUpSeconds = 30;

PlayOptions OptionsFor(const std::string& folder) {
    return {.dataFolder = folder, .screenSize = {kWindowWidth, kWindowHeight}};
}

/// Sends the robot from one cell to another.
void Farm(Harness& game, double seconds) {
    for (; seconds > 0; seconds -= kSecondsBetweenTouches) {
        game.Touch(BattleControl::Instance->GetPos(Random::Get().ForLooks().Range(0, BattleControl::kCells)));
        game.Wait(kSecondsBetweenTouches - Harness::kFrame);
        game.TakeSounds();
        game.TakeErrors();
    }
}

/// To and fro in the middle of the window. With the tree open, little of the last frame can be kept.
void DragAbout(Harness& game) {
    Vec2 from{kWindowWidth * 0.4f, kWindowHeight * 0.4f};
    Vec2 to{kWindowWidth * 0.6f, kWindowHeight * 0.55f};
    for (int drag = 0; drag < kDrags; ++drag, std::swap(from, to))
        game.Drag(from, to);
}

/// Shows the harness's frames in a window and times them.
class TimedWindow {
public:
    explicit TimedWindow(Harness& game) : m_Window(game.GetEngine(), "Velmora", "Art/App/Icon") {
        game.HostFrames([this] { RunFrame(); });
    }

    /// Tells the slowest frame of `play` in this thread's processor time, and gives the median in real time.
    double Time(const std::string& part, const std::function<void()>& play) {
        m_Frames.clear();
        m_Slowest = 0;
        play();
        Tell("slowest:" + part, m_Slowest);
        return Median(m_Frames);
    }

private:
    void RunFrame() {
        const double start = Milliseconds();
        const double used = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
        m_Window.RunFrame(Harness::kFrame);
        m_Slowest = std::max(m_Slowest, Milliseconds(CLOCK_THREAD_CPUTIME_ID) - used);
        m_Frames.push_back(Milliseconds() - start);
    }

    Window m_Window;
    std::vector<double> m_Frames;
    double m_Slowest = 0;
};

} // namespace

void Prepare(const std::string& folder) {
    Harness game(OptionsFor(folder));
    game.Boot();
    saves::FullyUpgraded(Player().GetSData());
    game.Quit();
}

void RunToFirstFrame(const std::string& folder) {
    DesktopDevice device;
    DesktopSpeaker speaker;
    Game game({device, speaker, folder, Assets::DefaultFolder()});
    Window window(game.GetEngine(), "Velmora", "Art/App/Icon");
    window.RunFrame();
    Tell("shown", Milliseconds());
}

void RunInWindow(const std::string& folder) {
    Harness game(OptionsFor(folder));
    TimedWindow window(game);
    game.Boot();
    Farm(game, kWarmUpSeconds);

    constexpr double kTimedSeconds = kTimedFrames * Harness::kFrame;
    Tell("field", window.Time("field", [&] { Farm(game, kTimedSeconds); }));

    Player().GetSData().GameTimer = Tables().m_OthersConfig->SavedInterval - 1;
    window.Time("autosave", [&] { Farm(game, kSecondsBetweenTouches); });

    // Each view is opened from within a frame, as a tap would open it.
    const auto open = [&](ViewType view, std::function<void()> show) {
        Application::Get().Post(std::move(show));
        window.Time(NameOf(view), [&] { game.Wait(1); });
    };
    for (auto view = ViewType::MyTreeView; view <= ViewType::EnergyView; view = ViewType{static_cast<int>(view) + 1}) {
        if (view <= ViewType::ActivityView)
            open(view, [view] { BaseControl::Instance->Show(view); });
        else
            open(view, [view] { UIControl::Instance->ShowView(view, true); });
        if (view == ViewType::MyTreeView) {
            Tell("tree", window.Time("tree", [&] { game.Wait(kTimedSeconds); }));
            Tell("dragged", window.Time("dragged", [&] { DragAbout(game); }));
        }
    }
    Tell("peak", Memory("VmHWM:"));
}

void RunForHours(const std::string& folder) {
    Harness game(OptionsFor(folder));
    game.Boot();

    const double start = Milliseconds();
    Farm(game, kHour);
    Tell("speed", kHour * 1000 / (Milliseconds() - start));
    Tell("first", Memory("VmRSS:"));
    Farm(game, 9 * kHour);
    Tell("tenth", Memory("VmRSS:"));
}

} // namespace velmora::bench
