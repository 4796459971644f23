/*
 * Sends real requests to small local servers that answer with a fixed text, and checks which
 * result each answer leads to. Most tests go through Fetch, which starts a request, waits until
 * none is pending and only then reads the result. The last tests hold the server themselves, to
 * see what it was sent.
 */
#include "platform/system/Http.h"

#include "support/CannedServer.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using enum HttpRequest::Result;
using HttpTest = EngineTest;

HttpRequest::Result Fetch(const std::string& url, std::chrono::milliseconds timeout = HttpRequest::kTimeout) {
    const HttpRequest request(url, timeout);
    EXPECT_TRUE(Http::Get().WaitForAll());
    // Holds for each fetch: the error text is empty exactly when the result is Success.
    EXPECT_EQ(request.GetError().empty(), request.GetResult() == Success);
    return request.GetResult();
}

TEST_F(HttpTest, EachKindOfReplyHasItsOutcome) {
    // The longest body that is still accepted; one more byte makes the result DataProcessingError.
    const std::string full(HttpRequest::kMaxBodySize, 'x');
    const CannedServer elsewhere(CannedServer::Reply(200, "moved"));
    // A redirect counts by where it ends: at another web server it succeeds, at a file it fails.
    // The reply ending in "cut" promises nine bytes and delivers three.
    const std::pair<std::string, HttpRequest::Result> cases[] = {
        {CannedServer::Reply(200, ""), Success},
        {CannedServer::Reply(200, full), Success},
        {CannedServer::Reply(200, full + "x"), DataProcessingError},
        {CannedServer::Reply(404, "gone"), ProtocolError},
        {CannedServer::Reply(500, ""), ProtocolError},
        {CannedServer::Reply(302, "", "Location: " + elsewhere.GetUrl() + "\r\n"), Success},
        {CannedServer::Reply(302, "", "Location: file:///dev/null\r\n"), ConnectionError},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", ConnectionError},
        {"nonsense\r\n\r\n", ConnectionError},
    };
    for (const auto& [reply, result] : cases)
        EXPECT_EQ(Fetch(CannedServer(reply).GetUrl()), result) << reply.substr(0, 80);
}

TEST_F(HttpTest, NoAnswerIsAConnectionError) {
    // The temporary server is gone once this statement ends, so its address no longer answers. Two
    // lines below, the server lives until Fetch returns, and it is the 50 ms limit that ends the
    // wait.
    const std::string closedPort = CannedServer("").GetUrl();
    EXPECT_EQ(Fetch(closedPort), ConnectionError);
    EXPECT_EQ(Fetch(CannedServer("").GetUrl(), 50ms), ConnectionError);
    EXPECT_EQ(Fetch("file:///dev/null"), ConnectionError);
    EXPECT_EQ(Fetch(""), ConnectionError);
}

TEST_F(HttpTest, AServerThatNobodyVouchesForIsToldNothing) {
    CannedServer server(CannedServer::Reply(200, "welcome"), CannedServer::Security::SelfSigned);
    const HttpRequest request(server.GetUrl());
    ASSERT_TRUE(Http::Get().WaitForAll());
    EXPECT_EQ(request.GetResult(), ConnectionError);
    EXPECT_THAT(request.GetError(), testing::HasSubstr("certificate"));
    EXPECT_EQ(server.TakeRequest(), "");
}

TEST_F(HttpTest, FramesGoOnWhileItWaitsAndDestroyingItHangsUp) {
    CannedServer silent("");
    {
        const HttpRequest request(silent.GetUrl() + "/slow");
        RunFrames(10);
        EXPECT_FALSE(Http::Get().WaitForAll(20ms));
        EXPECT_FALSE(request.IsDone());
    }
    // With the request destroyed nothing is pending, so even a wait of no length succeeds.
    EXPECT_TRUE(Http::Get().WaitForAll(0ms));
    EXPECT_THAT(silent.TakeRequest(), testing::StartsWith("GET /slow "));
}

} // namespace

} // namespace velmora
