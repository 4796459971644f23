/*
 * Follows the game from the consent screen through the login, with a compliance check and a server
 * that may each fail. Startup runs on the usual fixture, while BadServer builds its own game,
 * because the server address must be known before the game starts. There the order is Serve,
 * LogIn, ExpectStatus, and the game is destroyed before the server stops.
 */
#include "platform/system/Http.h"
#include "platform/system/Preferences.h"
#include "play/PlayTest.h"
#include "standins/StandInStore.h"

#include <httplib.h>

#include <future>
#include <thread>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kAgree = "PrivacyControl/View/Buttons/ButtonPlay2";
constexpr const char* kPlay = "Login/ButtonPlay";
constexpr const char* kStatus = "Login/Text";

const std::string& SceneName() {
    return Stage::Get().GetSceneName();
}

class Startup : public PlayTest {
protected:
    void AwaitPlay() {
        // A failed ASSERT ends this helper but not the test that called it.
        ASSERT_TRUE(WaitUntil([this] { return IsVisible(kPlay); }, 1));
    }
};

TEST_F(Startup, ConsentIsAskedUntilItIsGiven) {
    EXPECT_THAT(FindScreenFaults(), IsEmpty());
    for (const auto& [button, shown, hidden] : {std::tuple{"Documents/Button1", "UserAgreement", "PrivacyPolicy"},
                                                std::tuple{"Documents/Button2", "PrivacyPolicy", "UserAgreement"}}) {
        Tap(button);
        EXPECT_TRUE(IsVisible(shown));
        EXPECT_FALSE(IsVisible(hidden));
        EXPECT_THAT(FindScreenFaults(), IsEmpty());
        Tap("ButtonOK");
    }

    Tap("ButtonPlay1");
    EXPECT_TRUE(HasQuit());
    Restart();
    ASSERT_EQ(SceneName(), "PrivacyScene");
    EXPECT_FALSE(static_cast<StandInStore&>(Store::Get()).GetOptions()) << "nobody hears of the player before consent";

    Tap(kAgree);
    Restart();
    EXPECT_EQ(SceneName(), "Login");
    EXPECT_FLOAT_EQ(Preferences::Get().GetFloat("SVolume"), 0.3f);
}

TEST_F(Startup, OnlyAPassedComplianceCheckLeadsOn) {
    for (const auto& [code, offersPlayAgain] :
         {std::pair{1000, true}, {1001, true}, {9002, true}, {1100, false}, {1200, false}, {7, false}}) {
        SCOPED_TRACE(code);
        Restart();
        // Consent is kept across restarts, so it is asked for in the first round alone.
        if (SceneName() != "Login")
            Tap(kAgree);
        SetComplianceCode(code);
        AwaitPlay();
        Tap(kPlay);
        EXPECT_FALSE(IsVisible(kPlay));
        Wait(1);
        ASSERT_EQ(SceneName(), "Login");
        EXPECT_EQ(IsVisible(kPlay), offersPlayAgain);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("其他可选回调:7"));

    // After a refused check the same login screen must still accept a pass, here 500, without
    // another restart.
    SetComplianceCode(1001);
    Restart();
    AwaitPlay();
    Tap(kPlay);
    SetComplianceCode(500);
    Boot();
    EXPECT_EQ(Player().GetTime(), GetServerTime());
}

/// A game, past its consent, whose server answers the start-up request as the test says.
class BadServer : public testing::Test {
protected:
    // The game goes first, while the server it may be talking to still exists.
    ~BadServer() override {
        m_Game.reset();
        StopServer();
    }

    void Serve(httplib::Server::Handler answer) {
        m_Server.Get("/api/CheckAnti.php", std::move(answer));
        m_Url = "http://127.0.0.1:" + std::to_string(m_Server.bind_to_any_port("127.0.0.1"));
        m_Thread = std::jthread([this] { m_Server.listen_after_bind(); });
        // Without this wait a request or StopServer could come before the server is listening.
        while (!m_Server.is_running())
            std::this_thread::yield();
    }

    void StopServer() {
        // Stopping makes the listening call return, and emptying the jthread then joins it. The
        // other order would wait for good. A second call, as after IsDown, finds nothing left to
        // join.
        m_Server.stop();
        m_Thread = {};
    }

    void LogIn() {
        m_Game.emplace(PlayOptions{.dataFolder = m_Folder.GetPath(), .serverUrl = m_Url});
        m_Game->Tap(kAgree);
    }

    void ExpectStatus(std::string_view status) {
        m_Game->Wait(1);
        EXPECT_EQ(m_Game->TextOf(kStatus), status);
        EXPECT_FALSE(m_Game->IsVisible(kPlay));
        EXPECT_THAT(FindScreenFaults(), IsEmpty());
    }

    TempFolder m_Folder;
    httplib::Server m_Server;
    std::string m_Url;
    std::jthread m_Thread;
    std::optional<Harness> m_Game;
};

TEST_F(BadServer, IsDown) {
    // Serving and stopping at once yields a well-formed address at which nobody answers.
    Serve([](auto&, auto&) {});
    StopServer();
    LogIn();
    ExpectStatus("请检查网络设置");
}

TEST_F(BadServer, Answers500) {
    Serve([](auto&, httplib::Response& reply) { reply.status = 500; });
    LogIn();
    ExpectStatus("请检查网络设置");
}

TEST_F(BadServer, SendsRubbish) {
    Serve([](auto&, httplib::Response& reply) { reply.set_content("<html>\xff{\"Times\":", "text/html"); });
    LogIn();
    ExpectStatus("数据初始化失败");
}

TEST_F(BadServer, HangsWhileTheTitleScreenGoesOn) {
    std::promise<void> giveUp;
    // The handler blocks until the promise is kept. The future is shared because the server stores
    // handlers in a copyable function object.
    Serve([givenUp = giveUp.get_future().share()](auto&, httplib::Response& reply) {
        givenUp.wait();
        reply.status = 504;
    });
    LogIn();
    const Vec2 cloud = m_Game->At("Cloud").GetPosition();
    ExpectStatus("");
    // The cloud has moved during the open request, so waiting for the server does not block the
    // frames.
    EXPECT_NE(m_Game->At("Cloud").GetPosition(), cloud);

    // Releases the handler before waiting for the requests, which could not finish otherwise.
    giveUp.set_value();
    ASSERT_TRUE(Http::Get().WaitForAll());
    ExpectStatus("请检查网络设置");
}

} // namespace
} // namespace velmora
