/*
 * Runs the built game as a separate process on a virtual X display and uses it with real mouse
 * clicks. The fixture starts the display server, and xdotool finds the window and clicks in it.
 * Since the game cannot be asked about its state, tests read its preferences and its save file,
 * and hide the window to make it save. A harness of the same size takes the same steps first and
 * supplies the points to click, so the two have to be kept in step.
 */
#include "core/player/SavedData.h"
#include "platform/system/Files.h"
#include "platform/ui/Canvas.h"
#include "playtest/Harness.h"
#include "process/Process.h"
#include "support/EngineTest.h"
#include "toolkit/save/ToolsJson.h"

#include <csignal>
#include <filesystem>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// The game's own program on a display of its own, used through the mouse and watched through its files. The harness
/// plays along at the window's size, to tell where things are.
class Desktop : public Test {
protected:
    static constexpr Vec2 kWindow{540, 960};

    /// The display's libraries never free all that they take.
    Process::Command Velmora(const std::string& data, const std::string& sound = "none") const {
        // Process starts its command through env, so the variables must stand before the program,
        // and the program before its own options.
        return {m_Display,
                "SDL_VIDEODRIVER=x11",
                "SDL_AUDIODRIVER=" + sound,
                "ASAN_OPTIONS=detect_leaks=0",
                m_Program,
                "--data",
                data};
    }

    std::optional<std::string> Xdotool(Process::Command command) const {
        command.insert(command.begin(), {m_Display, "xdotool"});
        // Reading waits until xdotool prints a line or ends. Keep the read even where the answer
        // is unused: without it the temporary Process would be destroyed at once, which stops the
        // command before it has done its work.
        return Process(command).ReadLine();
    }

    bool FindWindow() {
        m_Window = Xdotool({"search", "--onlyvisible", "--name", "^Velmora$"}).value_or("");
        return !m_Window.empty();
    }

    void Click(Vec2 point) const {
        Xdotool({"mousemove", "--window", m_Window, std::to_string(std::lround(point.x)),
                 std::to_string(std::lround(point.y)), "click", "1"});
    }

    /// Taps it in the harness, and lets what it opens come to rest.
    Vec2 Rehearse(std::string_view path) {
        // The place is read before the tap, since the tap may move or hide the node.
        const Vec2 place = Canvas::ScreenRectOf(m_Guide.At(path)).Centre();
        m_Guide.Tap(path);
        m_Guide.Wait(1);
        return place;
    }

    bool ClickUntilPreference(Vec2 point, std::string_view key) const {
        const std::string file = m_Data + "/Preferences.txt";
        // A click may come before the game is ready for it, so it is repeated until the key shows
        // up in the preferences. The point must therefore be one that can be clicked more than
        // once.
        return Eventually([&] {
            Click(point);
            return fs::exists(file) && Files::Get().Read(file).find(key) != std::string::npos;
        });
    }

    std::unique_ptr<SavedData> ReadSave() const { return ToolsJson::LoadJsonFile<SavedData>(m_Save, true); }

    /// Hides the window until the game has saved, as it does when it is minimised.
    SavedData Peek() const {
        std::unique_ptr<SavedData> save;
        // With the old file removed, whatever is read below was written after this call.
        fs::remove(m_Save);
        const auto hideAndRead = [&] {
            Xdotool(
                {"windowunmap", "--sync", m_Window, "sleep", "0.1", "windowmap", "--sync", m_Window, "sleep", "0.3"});
            return (save = ReadSave()) != nullptr;
        };
        if (!Eventually(hideAndRead))
            throw std::runtime_error("The game does not save.");
        return *save;
    }

    void EnterTheFarm() {
        ASSERT_TRUE(Eventually([this] { return FindWindow(); }));
        ASSERT_TRUE(ClickUntilPreference(Rehearse("ButtonPlay2"), "PrivacyState"));
        ASSERT_TRUE(ClickUntilPreference(Rehearse("ButtonPlay"), "LoginState"));
        Peek();
    }

    void ExpectToQuitWithASave(Process& game, int signal) const {
        // The old save is removed so that the one found afterwards must come from quitting. An
        // exit code of 0 also rules out death by the signal, which Wait reports as a negative
        // number.
        fs::remove(m_Save);
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.GetErrors();
        EXPECT_TRUE(ReadSave());
    }

    static void ExpectRefusal(const Process::Command& command, const std::string& reason) {
        Process game(command);
        EXPECT_EQ(game.Wait(), 1);
        // The expression must match the whole error output, so a second line or any text before
        // the message fails it. Nothing may appear on standard output either.
        EXPECT_THAT(game.GetErrors(), MatchesRegex("Velmora: [^\n]*" + reason + "[^\n]*\n"));
        EXPECT_FALSE(game.ReadLine());
    }

    const TempFolder m_Folder;
    Harness m_Guide{{.dataFolder = m_Folder.GetPath() + "/guide", .screenSize = kWindow}};
    const std::string m_Data = m_Folder.GetPath() + "/data";
    const std::string m_Save = m_Data + "/SData.txt";
    std::string m_Program = BuiltProgram("velmora");
    // The server picks a free display number and writes it to descriptor 1, its standard output,
    // where the next member reads it. Members are initialised in the order they are declared, so
    // the server must stay above m_Display.
    Process m_Server{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x1024x24", "-nolisten", "tcp", "-noreset"}};
    const std::string m_Display = "DISPLAY=:" + m_Server.ReadLine().value();
    std::string m_Window;
};

TEST_F(Desktop, AGameThatCannotStartSaysWhyInOneLine) {
    // The first word is an option for env. It clears the inherited environment, so no display can
    // be found through it.
    ExpectRefusal({"--ignore-environment", "SDL_KMSDRM_DEVICE_INDEX=99", m_Program, "--data", m_Data}, "no display");

    // These hold for root too.
    ExpectRefusal(Velmora("/dev/null/data"), "Cannot make the data folder");
    ExpectRefusal(Velmora("/proc"), "Cannot write to the data folder");

    Process first(Velmora(m_Data));
    // The second start must wait for the first game's window, or it might be the one that gets the
    // data folder.
    ASSERT_TRUE(Eventually([this] { return FindWindow(); }));
    ExpectRefusal(Velmora(m_Data), "already running");

    // The program is copied without its assets. It gets another data folder because the first game
    // still runs on m_Data, and that refusal would hide this one.
    m_Program = m_Folder.GetPath() + "/velmora";
    fs::copy_file(BuiltProgram("velmora"), m_Program);
    ExpectRefusal(Velmora(m_Data + "2"), "assets are missing");
}

TEST_F(Desktop, ANewPlayerWithoutSoundClicksFromTheConsentToAFirstHarvest) {
    Process game(Velmora(m_Data));
    ASSERT_NO_FATAL_FAILURE(EnterTheFarm());

    const Vec2 tree = Rehearse("ButtonMyTree");
    const Vec2 buy = Rehearse("MyTreeView/View/ButtonBuy");
    const Vec2 close = Rehearse("MyTreeView/View/ButtonX");
    ASSERT_TRUE(Eventually([&] {
        Click(tree);
        Peek();
        Click(buy);
        return Peek().MyTreeDatas[EffectType::UT001].l > 0;
    }));
    Click(close);

    // The carrots come up anywhere, so the robot is sent from place to place.
    const double coins = Peek().HGC;
    constexpr Vec2 kPlaces[] = {{0.3f, 0.4f}, {0.7f, 0.4f}, {0.7f, 0.65f}, {0.3f, 0.65f}};
    constexpr std::size_t kLooksAtEach = 12;
    std::size_t looks = 0;
    ASSERT_TRUE(Eventually([&] {
        // Twelve looks are spent on a place before moving on: looks 0 to 11 use the first, 12 to
        // 23 the second, and look 48 returns to the first. Places are fractions of the window, so
        // the first is the pixel 162, 384.
        const Vec2 place = kPlaces[looks++ / kLooksAtEach % std::size(kPlaces)];
        Click({place.x * kWindow.x, place.y * kWindow.y});
        return Peek().HGC > coins;
    }));

    ExpectToQuitWithASave(game, SIGTERM);
    EXPECT_GT(ReadSave()->GC, 0);
    EXPECT_THAT(game.GetErrors(), Not(ContainsRegex("ALSA|[Aa]udio")));
}

struct DesktopSignal : Desktop, WithParamInterface<int> {};

TEST_P(DesktopSignal, QuitsWithASaveWhileTheMusicPlays) {
    Process game(Velmora(m_Data, "dummy"));
    ASSERT_NO_FATAL_FAILURE(EnterTheFarm());
    ExpectToQuitWithASave(game, GetParam());
}

// SIGTERM is left to the harvest test above, which quits with it.
INSTANTIATE_TEST_SUITE_P(, DesktopSignal, Values(SIGINT, SIGHUP));

} // namespace
} // namespace velmora
