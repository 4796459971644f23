/*
 * Checks two things that reach a session from outside: the outcome of an ad and the server's reply
 * at login. Mocks stand in for the ads and the store, and the tests feed the events in by hand.
 */
#include "core/PlayerTest.h"
#include "core/startup/LoginControl.h"
#include "platform/system/Store.h"

namespace velmora {
namespace {

using namespace testing;
using SessionTest = PlayerTest;

struct MockAds : RewardedAds {
    MOCK_METHOD(void, Init, ());
    MOCK_METHOD(void, ShowAD, (ADType, AdStatusHandler, int));
    MOCK_METHOD(void, CallbackAD, (bool, RewardADType));
};

struct MockStore : Store {
    MOCK_METHOD(void, Init, (const StoreOptions&));
    MOCK_METHOD(void, RegisterComplianceCallback, (ComplianceCallback));
    MOCK_METHOD(void, StartCompliance, (const std::string&));
    MOCK_METHOD(void, ExitCompliance, ());
    MOCK_METHOD(void, SetAnalyticsUserId, (const std::string&));
    MOCK_METHOD(void, Logout, ());
};

TEST_F(SessionTest, AnAdsOutcomeWaitsForTheFocus) {
    // Must be set before the relaunch, because the factory is handed over when the player is
    // spawned.
    m_MakeAds = [] { return std::make_unique<NiceMock<MockAds>>(); };
    Relaunch();
    auto& ads = static_cast<MockAds&>(*Player().GetAdsManager());
    EXPECT_CALL(ads, CallbackAD).Times(0);
    Player().SDKCallbackAD(true, RewardADType::OnVideoComplete);
    m_Engine->SetFocused(false);
    // One outcome came before the focus was lost and this one while it is away. Both have to wait.
    Player().SDKCallbackAD(false, RewardADType::OnAdClose);
    RunSeconds(1);

    // Newer expectations are tried first, so these two take over from the ban above, and they must
    // be met in order.
    InSequence inOrder;
    EXPECT_CALL(ads, CallbackAD(true, RewardADType::OnVideoComplete));
    EXPECT_CALL(ads, CallbackAD(false, RewardADType::OnAdClose));
    m_Engine->SetFocused(true);
    RunFrames(3);
}

TEST_F(SessionTest, TheGameClockRunsFromTheServersReply) {
    NiceMock<MockStore> store;
    m_Device.m_Reachability = Reachability::None;
    LoginControl& login = Spawn(Blueprint("Login").With<LoginControl>()).At<LoginControl>();
    Clock::Get().Skip(7.5);

    // The page is not a usable reply, so of the two calls only the second may start the store.
    EXPECT_CALL(store, Init).Times(1);
    login.CallGetCheckAnti(true, "<html>", 0);
    login.CallGetCheckAnti(true, R"({"Times":1700000000,"RunTimer":99})", 0);
    // A jump of the device's clock must not count. Neither do the 7.5 seconds before the reply, so
    // 60 is all that is added.
    m_Device.m_StartTime += 1'000'000;
    Clock::Get().Skip(60);
    EXPECT_EQ(Player().GetTime(), 1'700'000'060);
    EXPECT_EQ(login.OpenID, Player().GetOpenID());
}

} // namespace
} // namespace velmora
