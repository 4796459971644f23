/*
 * Runs the Android bridge against a Java test library, to check that arguments, texts, callbacks
 * and exceptions cross the border intact. Calls go out through the ads client or the bridge, and
 * LastCall asks the library what arrived. Answers come back through listeners into the recorder or
 * a loaded ad, and Hear runs frames until enough of them are there. The last test takes the whole
 * game down in the middle of this and starts another.
 */
#include "ads/AdClientTest.h"
#include "ads/tavrin/AndroidTavrinBridge.h"
#include "ads/tavrin/BridgePayload.h"
#include "platform/java/JniJava.h"

// The Java machine never frees its memory, and uses segmentation faults for its own ends.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:handle_segv=0:handle_sigbus=0:handle_sigfpe=0";
}

namespace velmora {
namespace {

using namespace std::chrono_literals;

/// The real bridge in a real Java machine, against TavrinBridge.java. That machine checks every use of JNI, and CTest
/// fails a test in which it warns.
class JniBridgeTest : public AdClientTest<JniJava> {
protected:
    JniBridgeTest() : AdClientTest(VELMORA_TEST_CLASSPATH) {}

    // Without the check of signal handlers: it runs on a timer, and raises a false alarm while the process exits.
    static void SetUpTestSuite() {
        // The machine reads this variable when it is created, so it has to be set before the first
        // fixture exists.
        setenv("JAVA_TOOL_OPTIONS", "-Xcheck:jni -XX:+AllowUserSignalHandlers -Xmx64m", true);
    }

    JavaValue CallLibrary(std::string_view method, const JavaArgs& args = {}) {
        // Goes straight to the Java class and past the bridge, so a test can question or prepare
        // the library without using the code under test.
        return m_Java->FindClass(AndroidTavrinBridge::kBridgeClassName)->Call(method, args);
    }

    // The library keeps its latest call as text, with the arguments in the order in which they
    // arrived.
    std::string LastCall() { return JavaCast<std::string>(CallLibrary("lastCall")); }

    bool RunUntil(const std::function<bool()>& done) {
        // Callbacks come in their own time and need frames to be delivered, so frames and short
        // sleeps take turns. A condition that already holds returns before any frame is run.
        for (const auto limit = std::chrono::steady_clock::now() + 30s; !done(); std::this_thread::sleep_for(1ms)) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            RunFrames();
        }
        return true;
    }

    std::vector<std::string> Hear(std::size_t lines) {
        // The result is ignored on purpose. After a timeout the caller gets what did arrive, and
        // its matcher shows what is lacking.
        RunUntil([&] { return m_Recorder->m_Lines.size() >= lines; });
        return TakeHeard();
    }
};

TEST_F(JniBridgeTest, InitialisesWithEverySettingInItsPlace) {
    TavrinAdConfig::Builder config;
    config.WithMediaId(1234567).WithGameChannel("channel").WithMediaName("农场").WithMediaKey("key");
    config.WithTapClientId("client").WithCustomConfigJson("custom").WithDataJson("data").ShakeEnabled(false);
    // Three different timeouts would show up a swapped pair of arguments.
    Init(config.WithBiddingTimeoutMs(1).WithWaterfallTimeoutMs(2).WithAdNetworkTimeoutMs(3).Build());
    // The empty field, the first true, 5000 and 35000 were not set above and are defaults. Of the
    // two JSON settings, data is the one that reaches Java.
    EXPECT_EQ(LastCall(), "1234567|channel||true|农场|key|client|data|false|5000|35000|1|2|3");
    EXPECT_THAT(Hear(1), ElementsAre("android_bridge"));
    EXPECT_TRUE(m_Sdk->IsInitialized());
    EXPECT_EQ(m_Sdk->GetVersion(), "android-unknown");
}

TEST_F(JniBridgeTest, AVideoCarriesItsTextsBothWaysAndLeavesNothingHeld) {
    TavrinAdRequest::Builder request;
    // The id does not fit in 32 bits. The zero byte and the carrot are the characters that JNI's
    // own form of UTF-8 encodes differently from the usual one, so a plain conversion would spoil
    // them.
    request.WithSpaceId(5'000'000'000)
        .WithExtra1(std::string("a\0b", 3))
        .WithUserId("u")
        .WithRewardName("胡萝卜🥕");
    request.WithRewardAmount(10).WithQuery("q").WithExpressViewSize(1, 2).WithExpressImageSize(3, 4);
    Ads().ShowRewardVideoAutoAd(request.WithMinaId(5).WithSlideInterval(6).Build(), m_Recorder);
    EXPECT_EQ(LastCall(), R"({"space_id":5000000000,"extra1":"a\u0000b","user_id":"u","reward_name":"胡萝卜🥕",)"
                          R"("reward_amount":10,"query":"q","express_width":1,"express_height":2,)"
                          R"("express_image_width":3,"express_image_height":4,"mina_id":5,"slide_internal":6})");

    // The code is the name's length in Java, where the carrot takes two units.
    EXPECT_THAT(Hear(4), ElementsAre("show", "click", "reward true 10 胡萝卜🥕 5 完成🎉", "close"));
    // Both sides must let go: Java holds no listener, and the test has the last reference to the
    // recorder. This is polled because the release may come after the last line is heard.
    EXPECT_TRUE(RunUntil([&] { return JavaCast<int>(CallLibrary("countHeld")) == 0 && m_Recorder.use_count() == 1; }));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(JniBridgeTest, EveryKindFindsItsMethodsAndItsListener) {
    const std::string request = R"({"space_id":7})";
    // The place that is sent when the caller asks for none, for banners and splashes alike.
    const std::string bottom = R"({"banner_baseline":1,"banner_offset":0})";
    Ads().ShowInterstitialAutoAd(Request(), m_Recorder);
    EXPECT_THAT(Hear(1), ElementsAre("android_error: "));
    Ads().ShowBannerAutoAd(Request(), m_Recorder);
    EXPECT_EQ(LastCall(), request + "|" + bottom);
    EXPECT_THAT(Hear(1), ElementsAre("40001: 没有广告"));
    Ads().PreLoad(Request(), 2);
    // The count of ads to preload travels as a separate argument behind the request.
    EXPECT_EQ(LastCall(), request + "|2");

    const auto showLoaded = [&](const std::string& handle) {
        // Waiting comes first, because the ad to show is handed over by the loaded callback.
        EXPECT_THAT(Hear(1), ElementsAre("loaded " + handle));
        EXPECT_TRUE(m_Ad->IsValid() && m_Ad->Show());
        return LastCall();
    };
    Ads().LoadInterstitialAd(Request(), NoteLoaded(), NoteFailure());
    // An interstitial takes no place on the screen, hence the null.
    EXPECT_EQ(showLoaded("interstitial"), "interstitial|null");
    Ads().LoadBannerAd(Request(), NoteLoaded(), NoteFailure());
    EXPECT_EQ(showLoaded("banner"), "banner|" + bottom);
    Ads().LoadSplashAd(Request(), NoteLoaded(), NoteFailure());
    EXPECT_EQ(showLoaded("splash"), "splash|" + bottom);

    Ads().ShowRewardVideoLoadAndShowInternal(Request(), m_Recorder);
    EXPECT_THAT(Hear(2), ElementsAre("reward true 0 金砖🧱 0 ", "close"));
    // Nobody holds this ad after loading and showing in one go, so it is destroyed once it closes.
    EXPECT_EQ(LastCall(), "destroy|video");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(JniBridgeTest, APayloadLosesOnlyTheEntriesThatCannotBeSent) {
    BridgePayload payload;
    // A payload with no entries gives no Java object at all.
    EXPECT_FALSE(AndroidTavrinBridge::BuildJsonObject(payload));
    payload.Add("", 1);
    payload.Add("missing", std::monostate());
    // JSON has no form for this, and Java refuses it with an exception. It is the one bad entry
    // that is logged, while the empty key and the missing value are left out in silence.
    payload.Add("nan", std::nan(""));
    payload.Add("flag", true);
    // The float is widened to a double on its way, which is why the text below shows
    // 0.10000000149011612.
    payload.Add("float", 0.1f);
    // An enum is sent as its number, here 3.
    payload.Add("kind", TavrinAdType::Splash);
    EXPECT_EQ(JavaCast<std::string>(AndroidTavrinBridge::BuildJsonObject(payload)->Call("toString", {})),
              R"({"flag":true,"float":0.10000000149011612,"kind":3})");
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("[Tavrin][Android] Failed to add extra nan: org.json.JSONException")));
}

TEST_F(JniBridgeTest, WhatJavaThrowsBecomesWarningsAndErrors) {
    // From now on the library throws an exception with this text, which again holds a character
    // beyond the basic range.
    CallLibrary("failWith", {"坏了💥"});
    ITavrinPlatformBridge& bridge = m_Sdk->GetBridge();
    Init();
    bridge.LoadBannerAd(Request(), {}, NoteFailure());
    bridge.ShowRewardVideoAutoAd(Request(), m_Recorder);
    // All three calls run, since each has to return false for the next to be tried. The empty
    // handle adds no warning below, so it is answered without asking Java.
    EXPECT_FALSE(bridge.ShowInterstitialAd({"h"}) || bridge.IsAdValid({"h"}) || bridge.IsAdValid({""}));
    EXPECT_EQ(bridge.GetSdkVersion(), "android-error");
    bridge.DestroyAd({"h"});
    bridge.RequestPermissionIfNeeded();
    bridge.PreLoad(Request(), 0);

    const std::string reason = "java.lang.IllegalStateException: 坏了💥";
    const auto warning = [&](const std::string& what) { return "[Tavrin][Android] " + what + " failed: " + reason; };
    // Starting, loading and showing the video each have someone to tell. The other calls leave
    // just a line in the log.
    EXPECT_EQ(TakeHeard(), std::vector(3, "android_exception: " + reason));
    EXPECT_THAT(TakeLog(),
                ElementsAre(reason, warning("LoadAd"), warning("ShowRewardVideoAutoAd"), warning("ShowAd"),
                            "[TavrinMediation][Android] IsAdValid failed: " + reason, warning("getSdkVersion"),
                            warning("DestroyAd"), warning("requestPermissionIfNeeded"), warning("PreLoad")));
}

TEST_F(JniBridgeTest, AGameCanEndWhileJavaCallsAndTheNextOneMayLackTheLibrary) {
    Ads().ShowSplashAutoAd(Request(), m_Recorder);
    // The wait ends at the first line, but more may have come by then, so the test looks for the
    // click alone.
    EXPECT_THAT(Hear(1), testing::Contains("click"));
    // The SDK goes first, because its bridge works through the Java object that is reset next.
    m_Sdk.reset();
    m_Java.reset();
    Restart();

    // There is no such archive, so the bridge class cannot be found when the second game starts
    // its ads.
    m_Java.emplace("nowhere.jar");
    m_Sdk.emplace().CaptureMainThreadContext();
    Init();
    // Gives late calls from the first game's ad time to arrive. None may be heard here, only the
    // error of the second start.
    RunFrames(100);
    EXPECT_THAT(TakeHeard(), ElementsAre(HasSubstr("android_exception: java.lang.ClassNotFoundException")));
}

} // namespace
} // namespace velmora
