#include "standins/StandInServer.h"

#include "platform/system/Http.h"
#include "platform/system/Json.h"
#include "support/EngineTest.h"

#include <atomic>

namespace velmora {
namespace {

class StandInServerTest : public EngineTest {
protected:
    Json Get(const std::string& path) {
        const HttpRequest request(m_Server.GetBaseUrl() + path);
        // The body is read only after the request has finished, which turns the asynchronous call
        // into a plain one.
        Http::Get().WaitForAll();
        return Json::Parse(request.GetBody());
    }

    /// The outcome and the kind of reward.
    std::string Redeem(const std::string& player, const std::string& code) {
        const Json reply =
            Get("/api/SubmitCheck.php?o=submit_check&id=" + player + "&v=" + PercentEncode(code) + "&t=1&e=0");
        // Both fields must be present as strings. A refusal has an empty type, so its result ends
        // in the joining space.
        return *reply.Find("ret")->AsString() + " " + *reply.Find("type")->AsString();
    }

    // Declared before the server, so the clock exists for as long as the server may read it.
    std::atomic<std::int64_t> m_Now = 0;
    StandInServer m_Server{[this] { return m_Now.load(); }};
};

TEST_F(StandInServerTest, TheStartUpReplyCarriesItsClock) {
    m_Now = 1'700'000'000;
    const Json reply = Get("/api/CheckAnti.php?b=1.0.0");
    EXPECT_EQ(reply.Find("Times")->AsInteger(), m_Now.load());
    EXPECT_THAT(*reply.Find("SignInUrl")->AsString(), testing::StartsWith("https://"));
}

TEST_F(StandInServerTest, EachPlayerRedeemsEachCodeOnce) {
    EXPECT_EQ(Redeem("ann", "BRICKS"), "OK GoldenIngot");
    EXPECT_EQ(Redeem("ann", "BRICKS"), "submit_check_user_ok ");
    EXPECT_EQ(Redeem("ann", "GEMS"), "OK Gem");
    EXPECT_EQ(Redeem("bob", "BRICKS"), "OK GoldenIngot");
    EXPECT_EQ(Redeem("bob", "EXPIRED"), "submit_check_user_times ");
    // PercentEncode keeps the ampersand inside the code. Unencoded, the text would add a second v
    // parameter naming a valid code.
    EXPECT_EQ(Redeem("bob", "x&v=GEMS"), "submit_check_not ");
}

TEST_F(StandInServerTest, ServersComeAndGoAtOnce) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(StandInServer([] { return 0; }).GetBaseUrl(), m_Server.GetBaseUrl());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

} // namespace

} // namespace velmora
