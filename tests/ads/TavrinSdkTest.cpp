/*
 * Runs the ad client and its Android bridge against a scripted library and checks what callers
 * hear and which Java methods are called. Answers come back by two roads: initialising and loading
 * use the listener of the latest proxy, while events of a shown ad arrive as JSON messages matched
 * by handle. Script must be called before the call it is meant to answer, and it stays in force
 * until the next Script.
 */
#include "ads/AdClientTest.h"
#include "ads/ScriptedJava.h"
#include "ads/tavrin/AndroidTavrinBridge.h"

namespace velmora {
namespace {

class TavrinSdkTest : public AdClientTest<ScriptedJava> {
protected:
    /// Has the library answer the next calls with `result`, after making `answers` on the latest proxy.
    void Script(JavaValue result, std::vector<std::string> answers = {}) {
        // Copies the result and the answers, because the function runs long after Script has
        // returned. The answers are made before the result is handed back, so a load hears them
        // before it knows its handle.
        m_Java->m_Answer = [=, this] {
            for (const std::string& answer : answers)
                m_Java->m_Listener(answer, {"", "early"});
            return result;
        };
    }

    void SendEvent(const std::string& json) {
        ScriptedJava::PostMessage("TavrinMediationEventReceiver", "OnNativeEvent", json);
        // Lets the event be handled before SendEvent returns, so callers can check at once.
        RunFrames();
    }

    void SendEvents(std::initializer_list<std::string> names) {
        for (const std::string& name : names)
            SendEvent(R"({"handle":"h","eventName":")" + name + R"("})");
    }
};

TEST_F(TavrinSdkTest, InitialisesOnceAndMayBeTriedAgainAfterAFailure) {
    Init();
    // A failure reported by the library keeps the configuration, whereas initialising without one,
    // just below, clears it.
    m_Java->m_Listener("onError", {{}, {}});
    EXPECT_TRUE(TavrinAdManager::Get().CurrentConfig());
    Init(std::nullopt);
    EXPECT_FALSE(TavrinAdManager::Get().CurrentConfig());
    EXPECT_FALSE(m_Sdk->IsInitialized());

    Script({}, {"onSuccess"});
    Init();
    Init();
    EXPECT_TRUE(m_Sdk->IsInitialized());
    // Of the four attempts just the first and third reach Java: the second has no configuration
    // and the fourth finds the work already done.
    EXPECT_EQ(m_Java->m_Calls.size(), 2);
    EXPECT_THAT(TakeHeard(), ElementsAre("android_init_failed: ", "invalid_config: TavrinAdConfig cannot be null",
                                         "android_bridge", "already_initialized"));
}

TEST_F(TavrinSdkTest, ABridgeThatAnswersVaguelyLeavesItUninitialised) {
    struct VagueBridge : AndroidTavrinBridge {
        VagueBridge() : AndroidTavrinBridge(nullptr) {}

        void Initialize(const std::optional<TavrinPlatformInitOptions>&, InitCallback onSuccess,
                        BridgeFailureCallback onFailure) override {
            // Three vague answers in a row, each passed on as its own failure: no error at all
            // gets a general text, a success without a result counts as a failure, and a result
            // marked as failed gives its own reason.
            onFailure(std::nullopt);
            onSuccess(std::nullopt);
            onSuccess(TavrinInitResult::Failed("no"));
        }
        std::optional<std::string> GetSdkVersion() override { return std::nullopt; }
    };
    m_Sdk->GetBridgeFactory().OverrideForTesting(std::make_unique<VagueBridge>());
    Init();
    EXPECT_THAT(TakeHeard(), ElementsAre("bridge_error: Initialization failed", "bridge_returned_null", "no"));
    EXPECT_FALSE(m_Sdk->IsInitialized());
    EXPECT_EQ(m_Sdk->GetVersion(), "unknown");
}

TEST_F(TavrinSdkTest, BadRequestsAreAnsweredAtOnceAndNeverReachTheLibrary) {
    TavrinAdRequest noSpace = Request();
    // Written straight into the built request, since the builder refuses 0.
    noSpace.SpaceId = 0;
    Ads().ShowRewardVideoAutoAd(noSpace, m_Recorder);
    Ads().LoadSplashAd(std::nullopt, {}, NoteFailure());
    Ads().LoadNativeFeedAd(Request(), {}, NoteFailure());
    // These two have nobody to tell, so they end without a callback or a log line.
    Ads().PreLoad(std::nullopt, 1);
    Ads().ShowBannerAutoAd(std::nullopt, nullptr);
    EXPECT_THAT(TakeHeard(), ElementsAre("invalid_space_id: TavrinAdRequest.SpaceId must be greater than zero",
                                         "invalid_request: TavrinAdRequest cannot be null",
                                         "not_supported: Tavrin host bridge does not yet support native_feed ads."));
    EXPECT_THAT(m_Java->m_Calls, IsEmpty());
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(TavrinSdkTest, ALoadIsAnsweredOnceHoweverEarlyOrOftenTheLibrarySpeaks) {
    // A success that comes early waits for the handle, and repeats are ignored. In the third case
    // the error came first and wins over the success. In the fourth the library's own error is
    // preferred to the complaint about a missing handle, which the last case gets because an empty
    // handle counts as none.
    const struct {
        JavaValue handle;
        std::vector<std::string> early;
        std::string heard;
    } cases[] = {
        {"h", {}, "loaded h"},
        {"h", {"onSuccess", "onSuccess"}, "loaded h"},
        {"h", {"onError", "onSuccess"}, "android_error: early"},
        {{}, {"onError"}, "android_error: early"},
        {"", {"onSuccess"}, "invalid_handle: Bridge returned null handle"},
    };
    for (const auto& [handle, early, heard] : cases) {
        Script(handle, early);
        Ads().LoadInterstitialAd(Request(), NoteLoaded(), NoteFailure());
        // A late success on top of the early ones; it matters in the first case alone, where
        // nothing was said during the load.
        m_Java->m_Listener("onSuccess", {});
        EXPECT_THAT(TakeHeard(), ElementsAre(heard));
    }
}

TEST_F(TavrinSdkTest, NativeEventsReachTheirAdUntilItIsDestroyedOrDropped) {
    const auto load = [this] {
        const auto ad = TavrinRewardVideoAd::Create(m_Sdk->GetBridge(), {"h"}, 7);
        // Added and removed in one step, so "removed" must not turn up below.
        ad->Closed.RemoveListener(ad->Closed.AddListener([this] { m_Recorder->Note("removed"); }));
        ad->Clicked.AddListener([this] { m_Recorder->Note("signal"); });
        ad->RewardVerified.AddListener([this](const auto& args) { m_Recorder->OnRewardVerify(args); });
        ad->SetInteractionListener(m_Recorder);
        return ad;
    };
    const auto ad = load();
    SendEvents({"show", "click", "reward", "other", "close"});
    SendEvent(R"({"handle":"h","eventName":"reward","data":{"rewardAmount":3,"rewardName":"金","code":1}})");
    SendEvent(R"({"handle":"other","eventName":"show"})");
    SendEvent("[1]");
    SendEvent("{oops");
    // The signal fires before the listener is told of the click. The first reward event has no
    // data and is dropped, as is the unknown event name. The second one lacks a verified flag,
    // which then reads as false.
    EXPECT_THAT(TakeHeard(), ElementsAre("show", "signal", "click", "close", "reward false 3 金 1 "));
    // The array is valid JSON and is skipped silently; just the broken text is logged.
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Failed to parse native ad event")));

    ad->Destroy();
    SendEvents({"show"});
    // The returned ad is dropped at the end of this statement, which must end its events just as
    // Destroy did for the first.
    load();
    SendEvents({"show"});
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(TavrinSdkTest, AnAdShowsOnceAndAfterThatOnlyWithAWarning) {
    Script("h", {"onSuccess"});
    Ads().LoadSplashAd(Request(), NoteLoaded(), {});
    Script(false);
    // A refused show does not use the ad up: the next attempt succeeds without a warning.
    EXPECT_FALSE(m_Ad->Show());
    Script(true);
    EXPECT_TRUE(m_Ad->Show());
    EXPECT_THAT(TakeLog(), IsEmpty());
    // The first successful show has spent the loaded state. This one is still passed to the
    // library and returns its answer, but leaves the warning.
    EXPECT_TRUE(m_Ad->Show());
    EXPECT_THAT(TakeLog(), ElementsAre("[Tavrin] Attempted to show ad before load success. Slot=7"));
}

TEST_F(TavrinSdkTest, ASessionDestroysItsAdWhenThatClosesOrFailsOrTheClientEnds) {
    const auto start = [this](bool shows) {
        m_Java->m_Calls.clear();
        Script("h");
        Ads().ShowRewardVideoLoadAndShowInternal(Request(), m_Recorder);
        // Must be set before the success below, because that is what makes the session show its ad
        // and ask for this answer.
        Script(shows);
        // Takes the listener out before running it, so a new proxy cannot overwrite it during the
        // call and its captures are released afterwards.
        std::exchange(m_Java->m_Listener, {})("onSuccess", {});
    };
    const auto wholeLife = ElementsAre("loadRewardVideoAd", "showAd", "destroyAd");

    start(true);
    // The first close destroys the ad, so the second is not heard and causes no second destroyAd.
    SendEvents({"show", "close", "close"});
    EXPECT_THAT(TakeHeard(), ElementsAre("show", "close"));
    EXPECT_THAT(m_Java->m_Calls, wholeLife);

    start(false);
    EXPECT_THAT(TakeHeard(), ElementsAre("show_failed: ShowRewardVideoAd returned false"));
    EXPECT_THAT(m_Java->m_Calls, wholeLife);

    start(true);
    // Ends the client while the ad is still showing. That alone must destroy the ad, let go of the
    // recorder and remove the nodes from the stage; the close that follows adds nothing.
    m_Sdk.reset();
    SendEvents({"close"});
    EXPECT_THAT(m_Java->m_Calls, wholeLife);
    EXPECT_EQ(m_Recorder.use_count(), 1);
    EXPECT_THAT(Stage::Get().GetRoot().GetChildren(), IsEmpty());
}

} // namespace
} // namespace velmora
