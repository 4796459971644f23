/*
 * Checks which clips the speaker starts and how volume and mute reach the audio sources. Sound is
 * the one shared control that the screen fixture has set up, with its music already playing. Calls
 * take effect without running a frame, but a source becomes free only as time passes.
 */
#include "core/ScreenTest.h"
#include "core/audio/AudioSourceControl.h"
#include "platform/system/Preferences.h"

namespace velmora {
namespace {

using namespace testing;

class AudioTest : public ScreenTest {
protected:
    static AudioSourceControl& Sound() { return *AudioSourceControl::Instance; }
    static AudioSource& Source(AudioSourceType type) { return Sound().GetStackFeedback(type)->At<AudioSource>(); }
    // Empties the list as it reads it, so a check sees just the clips started since the last one.
    std::vector<std::string> TakeStarted() { return std::exchange(m_Speaker.m_Started, {}); }
};

TEST_F(AudioTest, FiveEffectsOverlapAndASixthIsDropped) {
    EXPECT_THAT(TakeStarted(), ElementsAre("BG1"));
    for (int i = 0; i < 6; ++i)
        PlaySound(AudioClipType::Pop);
    EXPECT_THAT(TakeStarted(), SizeIs(5));
    // Long enough for the five pops to end and free their sources.
    RunSeconds(2);
    PlaySound(AudioClipType::chest);
    EXPECT_THAT(TakeStarted(), ElementsAre("chest"));
}

TEST_F(AudioTest, PreferencesCountOnlyAfterConsent) {
    const auto choose = [] {
        Preferences::Get().SetFloat("SVolume", 0.8f);
        Preferences::Get().SetInt("SSound", 1);
        Sound().ResetAudioSourceState();
    };
    // Without consent the stored 0.8 and the mute are both ignored, and the volume stays at 0.3.
    choose();
    EXPECT_EQ(Source(AudioSourceType::BackgroundMusic).GetVolume(), 0.3f);
    EXPECT_FALSE(Source(AudioSourceType::BackgroundMusic).IsMuted());

    Preferences::Get().SetString("PrivacyState", "PrivacyState");
    choose();
    EXPECT_EQ(Source(AudioSourceType::ClickAudioSource5).GetVolume(), 0.8f);
    // SSound at 1 silences the music but not the effects, while the volume applies to both.
    EXPECT_TRUE(Source(AudioSourceType::BackgroundMusic).IsMuted());
    EXPECT_FALSE(Source(AudioSourceType::ClickAudioSource1).IsMuted());
}

TEST_F(AudioTest, AfterAnAdThePlayersTrackAndTheLastEffectsPlayAgain) {
    PlaySound(AudioClipType::Pop);
    Sound().Stop();
    EXPECT_FALSE(Source(AudioSourceType::BackgroundMusic).IsPlaying());

    TakeStarted();
    // Tracks count from zero, so 2 selects BG3. Play starts BG1 before it changes to the saved
    // track, then repeats the effect that was cut off.
    Saved().BGIdx = 2;
    Sound().Play();
    EXPECT_THAT(TakeStarted(), ElementsAre("BG1", "BG3", "Pop"));

    Saved().BGIdx = 4;
    Sound().Play();
    EXPECT_FALSE(Source(AudioSourceType::BackgroundMusic).IsPlaying()) << "no effect is looped as music";
}

} // namespace
} // namespace velmora
