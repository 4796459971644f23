/*
 * Tests the toolkit's text formatting, device id, download cache and web requests. Number
 * formatting and request addresses draw on the providers that a FakeGame supplies while it exists,
 * so tests create one where they need suffixes or account data. The request tests run the routine
 * on a component of their own against a local canned server, and gather its answers as text.
 */
#include "toolkit/ToolsManager.h"

#include "platform/system/Files.h"
#include "platform/system/Http.h"
#include "platform/system/Preferences.h"
#include "support/CannedServer.h"
#include "support/EngineTest.h"
#include "toolkit/FakeGame.h"
#include "toolkit/UtilsManager.h"

#include <cfloat>
#include <filesystem>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using ToolsManagerTest = EngineTest;

TEST_F(ToolsManagerTest, BigNumbersTakeSuffixes) {
    const FakeGame game;
    // Columns are the number, its full form and its trimmed form. Below 1000 it is rounded to two
    // decimals, and trimming drops ".00" but not the zero of "0.50". From there on it is rounded
    // to a whole number and then cut: 1999.4 becomes 1999 and 1.99K, while 1999.6 becomes 2000 and
    // 2K. Past the last suffix the form is scientific, and what is not finite gives "0".
    const std::tuple<double, const char*, const char*> cases[] = {{0, "0.00", "0"},
                                                                  {-0.0, "0.00", "0"},
                                                                  {0.5, "0.50", "0.50"},
                                                                  {0.005, "0.01", "0.01"},
                                                                  {1e-9, "0.00", "0"},
                                                                  {1.005, "1.01", "1.01"},
                                                                  {12.345, "12.35", "12.35"},
                                                                  {99.995, "100.00", "100"},
                                                                  {999.4, "999.40", "999.40"},
                                                                  {999.5, "1K", "1K"},
                                                                  {1010, "1.01K", "1.01K"},
                                                                  {1999.4, "1.99K", "1.99K"},
                                                                  {1999.6, "2K", "2K"},
                                                                  {999999, "999.99K", "999.99K"},
                                                                  {1234567, "1.23M", "1.23M"},
                                                                  {123456789012345678.0, "123.45Qa", "123.45Qa"},
                                                                  {-1234, "-1.23K", "-1.23K"},
                                                                  {-0.001, "-0.00", "-0"},
                                                                  {1e303, "1Ct", "1Ct"},
                                                                  {9.9999e305, "999.99Ct", "999.99Ct"},
                                                                  {1e306, "1E+306", "1E+306"},
                                                                  {DBL_MAX, "1.8E+308", "1.8E+308"},
                                                                  {NAN, "0", "0"},
                                                                  {-INFINITY, "0", "0"}};
    for (const auto& [number, full, trimmed] : cases) {
        EXPECT_EQ(ToolsManager::NumFormat2(number), full);
        EXPECT_EQ(ToolsManager::NumFormat(number, true), full);
        EXPECT_EQ(ToolsManager::NumFormat(number), trimmed);
    }
}

TEST_F(ToolsManagerTest, BigNumbersAreScientificBeforeThePlayerExistsOrByChoice) {
    // No FakeGame exists yet, so there are no suffixes to look up.
    EXPECT_EQ(ToolsManager::NumFormat(1234), "1.23E+03");
    const FakeGame game;
    Preferences::Get().SetInt("SNumericalUnits", 1);
    EXPECT_EQ(ToolsManager::NumFormat(999.5), "1E+03");
    // 1.995 rounds to 2.00, and the zeros are then trimmed.
    EXPECT_EQ(ToolsManager::NumFormat(1995), "2E+03");
    // The scientific setting leaves numbers below 1000 in plain form.
    EXPECT_EQ(ToolsManager::NumFormat2(500), "500.00");
}

TEST_F(ToolsManagerTest, Durations) {
    // Zero and NaN have a short form of their own, while 0.4 already takes minutes and seconds.
    // Fractions are cut, as 61.9 shows, except that 59.9996 is near enough to count as 60. Larger
    // units appear once they are reached: 90061 is 86400 + 3600 + 60 + 1.
    const std::pair<double, const char*> cases[] = {{0, "0秒"},
                                                    {NAN, "0秒"},
                                                    {0.4, "00分00秒"},
                                                    {59.9996, "01分00秒"},
                                                    {61.9, "01分01秒"},
                                                    {3600, "01小时00分00秒"},
                                                    {90061, "1天01小时01分01秒"},
                                                    {864000, "10天00小时00分00秒"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ToolsManager::SecondToHour2(seconds), text);
}

TEST_F(ToolsManagerTest, PlaceholdersAndLists) {
    // Inserted text is not scanned again, so the "{1}" put in for {0} survives. Doubled braces
    // stand for single ones, and placeholders without a matching argument stay as they are.
    EXPECT_EQ(Format("{1}|{0}|{{0}}|{5}|{x}|{", "{1}", 0.1f), "0.1|{1}|{0}|{5}|{x}|{");
    EXPECT_EQ(Format("{0} {1} {2}", -2.0, 1e21, CallbackType::Cancel), "-2 1E+21 Cancel");
    EXPECT_EQ(GroupThousands("-123456.7891"), "-123,456.7891");

    // A separator at the end yields an empty last element, whereas an empty list of numbers below
    // yields none.
    EXPECT_THAT(ToolsManager::SetTextLanguage("a`b`"), ElementsAre("a", "b", ""));
    EXPECT_THAT(ToolsManager::StringToListInt("7010001, -2"), ElementsAre(7010001, -2));
    EXPECT_THAT(ToolsManager::StringToListInt(""), IsEmpty());
    // The 1 counts 100000 and the 3 counts 30; "x" is taken as 0, and the fourth part leaves no
    // trace.
    EXPECT_EQ(ToolsManager::GetStringToNum("1.x.3.9"), 100030);
    // Case is ignored here, unlike in a save, where "confirm" is rejected.
    EXPECT_EQ(ToolsManager::ToEnum<CallbackType>("cANCEL"), CallbackType::Cancel);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ToolsManagerTest, TheDeviceIdLastsUntilThePreferencesAreDeleted) {
    const std::string id = UtilsManager::GetGUID();
    EXPECT_THAT(id, testing::MatchesRegex("Android_[0-9a-f]{32}"));
    // The id survives a restart because it is kept in the preferences.
    Restart();
    EXPECT_EQ(UtilsManager::GetGUID(), id);

    Preferences::Get().DeleteAll();
    RunFrames();
    // A new id is drawn at random and not derived from the device, so deleting the preferences
    // loses the old one for good.
    EXPECT_NE(UtilsManager::GetGUID(), id);
}

TEST_F(ToolsManagerTest, TheDownloadFolderIsEmptiedAndStays) {
    Files& files = Files::Get();
    std::filesystem::create_directories(files.PathOf("Download/a/b"));
    files.Write(files.PathOf("Download/z"), "x");

    // A failing delete must be logged and not thrown at the caller; the second call then clears
    // what was left.
    files.SetFault([](FileOperation operation, const std::string&) { return operation == FileOperation::Delete; });
    ToolsManager::ClearDownloadCache();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[ToolsManager] 清理缓存失败: ")));

    files.SetFault({});
    ToolsManager::ClearDownloadCache();
    EXPECT_THAT(files.List(files.PathOf("Download")), IsEmpty());
}

class GetRequestTest : public EngineTest {
protected:
    void Send(const std::string& url) {
        const auto note = [this](bool isSuccess, const std::string& message, int value) {
            m_Answers.push_back(Format("{0} {1} {2}", isSuccess, message, value));
        };
        // The 7 is handed through the request and comes back as the callback's value.
        m_Owner.StartRoutine(ToolsManager::GetRequest(url, note, 7));
    }

    std::vector<std::string> AwaitAnswers() {
        // Waiting ends the transfer, but the routine needs frames to pick up the result and call
        // back.
        EXPECT_TRUE(Http::Get().WaitForAll());
        RunFrames();
        // Empties the list as well, so the next check sees new answers alone.
        return std::exchange(m_Answers, {});
    }

    // The routine belongs to this component, and switching off its node ends it.
    Component& m_Owner = Spawn(Blueprint("Owner")).Add<Component>();
    std::vector<std::string> m_Answers;
};

TEST_F(GetRequestTest, WaitsForTheNetworkAndSendsTheCodeEncoded) {
    const FakeGame game;
    CannedServer server(CannedServer::Reply(200, "hello"));
    m_Device.m_Reachability = Reachability::None;
    // The code holds characters with a meaning in an address and a "{2}", which would turn into
    // the time if it were inserted without encoding.
    Send(ToolsManager::GetUrl(server.GetUrl() + "/?id={0}&v={1}&t={2}&e={3}", "a&e=9 #{2}+萝"));
    RunSeconds(20);
    // Without a network the routine keeps waiting: 20 seconds bring neither an answer nor a
    // failure.
    EXPECT_THAT(AwaitAnswers(), IsEmpty());

    m_Device.m_Reachability = Reachability::MobileData;
    RunSeconds(0.5);
    EXPECT_THAT(AwaitAnswers(), ElementsAre("True hello 7"));
    // The space at the end closes the address in the request line, so nothing may follow e=0.
    EXPECT_THAT(server.TakeRequest(),
                StartsWith("GET /?id=Android_01&v=a%26e%3D9%20%23%7B2%7D%2B%E8%90%9D&t=1700000000&e=0 "));
}

TEST_F(GetRequestTest, AnErrorStatusOrAnUnusableBodyIsAFailure) {
    const std::pair<std::string, std::string> cases[] = {
        {CannedServer::Reply(404, "body"), "HTTP 404"},
        {CannedServer::Reply(200, std::string(HttpRequest::kMaxBodySize + 1, 'x')), "The reply is too long"}};
    for (const auto& [reply, error] : cases) {
        const CannedServer server(reply);
        Send(server.GetUrl());
        // On failure the callback gets the reason in place of the body.
        EXPECT_THAT(AwaitAnswers(), ElementsAre("False " + error + " 7"));
        EXPECT_THAT(TakeErrors(), ElementsAre("[ToolsManager] Http请求失败: " + error + " | URL: " + server.GetUrl()));
    }
}

TEST_F(GetRequestTest, AnOwnerThatIsSwitchedOffHearsNothing) {
    const CannedServer server(CannedServer::Reply(200, "late"));
    Send(server.GetUrl());
    m_Owner.GetNode().SetActive(false);
    // The request itself still completes, as AwaitAnswers checks, but its answer has no routine
    // left to go to.
    EXPECT_THAT(AwaitAnswers(), IsEmpty());
}

} // namespace

} // namespace velmora
