/*
 * Follows an ad request from the game's side, through the manager that UserControl creates, down
 * to a scripted Java and back. StartGame builds the scene, ShowAD makes a request whose answer is
 * noted by the recorder, and Say plays a callback of the library on the latest proxy. The answer
 * reaches the asking site on a later frame, not inside the callback, so tests must run frames
 * before they look for it. The music stops with a request and has to be playing again after its
 * outcome.
 */
#include "ads/AdsManager.h"

#include "ads/AdClientTest.h"
#include "ads/ScriptedJava.h"
#include "core/audio/AudioSourceControl.h"
#include "core/player/UserControl.h"
#include "platform/system/Application.h"
#include "tables/GameConfig.h"
#include "toolkit/BuildSettings.h"

namespace velmora {
namespace {

class AdsManagerTest : public AdClientTest<ScriptedJava> {
protected:
    AdsManagerTest() {
        m_Settings.SaveKey = "0123456789abcdef";
        m_Settings.StoreClientId = "secret-client";
        m_Settings.AndroidAds = {"1234567", "secret-key", "7654321"};
    }

    // The nodes must be spawned before Init and Play, because both are reached through Instance
    // pointers. Play comes last so that the music is already running when the first ad is
    // requested.
    void StartGame() {
        Blueprint sound = Blueprint("Sound").With<AudioSourceControl>();
        for (const auto& [name, value] : MembersOf(AudioSourceType{}))
            sound.Add(Blueprint(std::string(name))
                          .With<AudioSource>(value == 0 ? AudioSource::Role::Music : AudioSource::Role::Effect));
        Spawn(Blueprint("GameConfig").With<GameConfig>());
        m_Music = &Spawn(sound).At<AudioSource>("BackgroundMusic");
        Spawn(Blueprint("UserControl").With<UserControl>(RewardedAds::Factory(AdsManager::Create)));
        UserControl::Instance->Init();
        AudioSourceControl::Instance->Play();
    }

    // The latest proxy is now the one for initialisation, so this success is what opens the
    // manager to requests.
    void StartGameWithAds() {
        StartGame();
        Say("onSuccess");
    }

    void ShowAD(int val) {
        const auto site = [this](CallbackType answer, ADType type, int given) {
            m_Recorder->Note(fmt::format("{} {} {}", NameOf(answer), NameOf(type), given));
        };
        UserControl::Instance->GetAdsManager()->ShowAD(ADType::AD_MyTree, site, val);
    }

    // The reward carries false as its first value, and the manager is still expected to answer
    // Confirm.
    void Say(std::string_view method) {
        const JavaArgs unverified{false, 10, "gold", 0, ""};
        m_Java->m_Listener(method, method == "onRewardVerify" ? unverified : JavaArgs{"code", "message"});
    }

    // Outlasts the cool-down: a request 8 seconds after the last one is still refused, one after
    // 11 is accepted.
    void WaitOutCoolDown() { RunSeconds(11); }

    void TearDown() override {
        Stage::Get().Clear();
        AdClientTest::TearDown();
    }

    BuildSettings m_Settings;
    // Points into the spawned sound node and is not owned; null until StartGame and dangling once
    // the stage is cleared.
    AudioSource* m_Music = nullptr;
};

TEST_F(AdsManagerTest, TheFirstOutcomeAnswersTheSiteAndTheMusicComesBack) {
    StartGameWithAds();
    EXPECT_THAT(m_Java->m_Calls, ElementsAre("initializeAsyncWithTimeouts", "requestPermissionIfNeeded"));
    EXPECT_EQ(Application::Get().GetRunSettings().targetFrameRate, 120);

    // A reward before the close confirms. In the second case the close has already settled the
    // request as cancelled, so the late reward changes nothing.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"onAdShow", "onAdClick", "onRewardVerify", "onAdClose"}, "Confirm AD_MyTree 7"},
        {{"onAdShow", "onAdClose", "onRewardVerify"}, "Cancel AD_MyTree 7"},
        {{"onError"}, "Cancel AD_MyTree 7"},
    };
    for (const auto& [calls, answer] : cases) {
        ShowAD(7);
        EXPECT_FALSE(m_Music->IsPlaying());
        for (const std::string& call : calls)
            Say(call);
        EXPECT_THAT(TakeHeard(), IsEmpty());
        // Delivers the answer and also lets the next case make its request, which the cool-down
        // would otherwise refuse.
        WaitOutCoolDown();
        EXPECT_THAT(TakeHeard(), ElementsAre(answer));
        EXPECT_TRUE(m_Music->IsPlaying());
    }
    // The word "secret" occurs in both the client id and the key, so one search covers the two.
    for (const char* credential : {"1234567", "7654321", "secret"})
        EXPECT_THAT(m_Log, testing::Not(testing::Contains(HasSubstr(credential))));
}

// Request 2 comes 8 seconds after request 1 and is dropped without an answer. Request 3 is
// accepted but gets no callback, so request 4 takes its place 11 seconds later and receives the
// reward; 3 is never answered.
TEST_F(AdsManagerTest, ARequestIsRefusedDuringTheCoolDownAndReplacesThePendingOneAfterIt) {
    StartGameWithAds();
    ShowAD(1);
    RunSeconds(8);
    ShowAD(2);
    Say("onAdClose");
    WaitOutCoolDown();
    ShowAD(3);
    WaitOutCoolDown();
    ShowAD(4);
    Say("onRewardVerify");
    RunFrames(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("Cancel AD_MyTree 1", "Confirm AD_MyTree 4"));
}

TEST_F(AdsManagerTest, ARequestThatCannotBeMadeIsCancelledAndTheMusicGoesOn) {
    const auto expectCancel = [this](const std::string& logged) {
        ShowAD(1);
        WaitOutCoolDown();
        EXPECT_THAT(TakeHeard(), ElementsAre("Cancel AD_MyTree 1"));
        EXPECT_THAT(TakeLog(), testing::Contains(HasSubstr(logged)));
        EXPECT_TRUE(m_Music->IsPlaying());
    };
    StartGame();
    expectCancel("请先初始化 SDK");

    // Has to come before the reset, since Say goes through m_Java. With initialisation done, the
    // next failure can only come from the absent Java.
    Say("onSuccess");
    m_Java.reset();
    expectCancel("android_exception");

    // Takes effect although the game has already started, because the slot is read again for the
    // request; "12x" is not a whole number.
    m_Settings.AndroidAds.RewardSlot = "12x";
    expectCancel("[ADManager] 调用底层 SDK 崩溃: ");
}

TEST_F(AdsManagerTest, ASiteThatThrowsHarmsNothing) {
    StartGameWithAds();
    UserControl::Instance->GetAdsManager()->ShowAD(ADType::AD_Dice, [](auto...) { throw std::runtime_error("site"); });
    Say("onAdClose");
    RunFrames(2);
    EXPECT_THAT(TakeLog(), testing::Contains(HasSubstr("已拦截以保护底层状态: \nsite")));
    EXPECT_TRUE(m_Music->IsPlaying());
}

} // namespace
} // namespace velmora
