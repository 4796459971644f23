#pragma once

#include "app/Game.h"
#include "platform/host/Headless.h"
#include "platform/scene/Node.h"
#include "standins/AdLibraryStandIn.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

namespace velmora {

struct SavedData;

/// What a player could not have done: a tap on something hidden, say.
struct PlayError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct PlayOptions {
    std::string dataFolder;
    std::uint64_t seed = 1;

    /// The server's clock at the start, in Unix seconds: 08:00 UTC on some day.
    std::int64_t time = 1'800'000'000;

    /// Empty for the stand-in server.
    std::string serverUrl;
    Vec2 screenSize{1080, 1920};
};

/// The whole game with no window, on a stepped clock, driven as a finger would drive it. The same options and calls
/// give the same game. Paths are those of FindNode; what cannot be done throws PlayError.
class Harness {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// The game is at its first scene, after one frame.
    explicit Harness(PlayOptions options);
    ~Harness();

    // Time.

    /// Taps through the consent and Play until "Main" has started.
    void Boot();
    void Step();
    void Wait(double seconds);

    /// Has `runFrame` run each frame, which is kFrame long, in place of the bare engine: a window's frame, say.
    void HostFrames(std::function<void()> runFrame) { m_RunFrame = std::move(runFrame); }

    /// False when that much game time has passed and it still does not hold.
    bool WaitUntil(const std::function<bool()>& condition, double limit);

    /// Pauses the app for that long, with no frames.
    void Suspend(double seconds);

    /// As the window's close button does.
    void Quit();
    bool HasQuit() const;

    /// Quits, and starts again on the same data folder that much later; Boot comes next.
    void Restart(double secondsLater = 0);

    /// Starts again and boots with the player's save changed by `edit`.
    void PutSave(const std::function<void(SavedData&)>& edit);

    /// In Unix seconds.
    std::int64_t GetServerTime() const { return m_ServerTime; }

    // The finger.

    /// Scrolls the node into view and taps its centre, unless something else would take that tap.
    void Tap(std::string_view path);
    void Tap(Node& node);

    /// Whether a tap at its centre, as it stands, would reach it, and if not, why.
    bool CanTap(Node& node) const { return WhyNotTappable(node).empty(); }
    std::string WhyNotTappable(Node& node) const;

    /// At a screen point.
    void Press(Vec2 screen);
    void Drag(Vec2 from, Vec2 to);

    /// At a point of the field.
    void Touch(Vec2 position);
    Vec2 ScreenPointOf(Vec2 position) const;
    void Type(const std::string& text);

    // The eye and the ear.

    Node& At(std::string_view path) const;
    bool IsVisible(std::string_view path) const;
    const std::string& TextOf(std::string_view path) const;
    bool IsInteractable(std::string_view path) const;

    /// The texts of the alerts that are showing, oldest first.
    std::vector<std::string> GetAlerts() const;

    /// Each gives what has come since it was last called.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeSounds() { return std::exchange(m_Speaker.m_Started, {}); }
    std::vector<std::string> TakeLinks() { return std::exchange(m_Device.m_OpenedUrls, {}); }

    /// TakeErrors, without the lines that the game also logs when all is well.
    std::vector<std::string> TakeUnexpectedErrors();

    // The outside parties. What is set here holds through restarts.

    /// Fails in a build that uses a real ad library.
    void SetAdEnding(AdLibraryStandIn::Ending ending);
    void SetComplianceCode(int code);
    HeadlessDevice& GetDevice() { return m_Device; }
    Engine& GetEngine() { return m_Game->GetEngine(); }

private:
    void Launch();
    void SyncServerClock();
    void AwaitReplies();

    PlayOptions m_Options;
    HeadlessDevice m_Device;
    RecordingSpeaker m_Speaker;
    std::atomic<std::int64_t> m_ServerTime = 0;
    AdLibraryStandIn::Ending m_AdEnding = AdLibraryStandIn::Ending::Reward;
    int m_ComplianceCode = 500;
    bool m_ServerHangs = false;
    std::mutex m_ErrorsMutex;
    std::vector<std::string> m_Errors;
    std::function<void()> m_RunFrame = [this] { GetEngine().RunFrame(kFrame); };
    std::unique_ptr<Game> m_Game;
};

} // namespace velmora
