/*
 * Plays clips through sources on spawned nodes, lets engine time pass, and compares what the
 * sources report with the names the test speaker wrote down as started.
 */
#include "platform/Assets.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class AudioTest : public EngineTest {
protected:
    AudioSource& Source(AudioSource::Role role, std::string_view clip) {
        auto& source = Spawn(Blueprint("Source").With<AudioSource>(role)).At<AudioSource>();
        source.SetClip(Assets::Get().FindClip(clip));
        return source;
    }
};

TEST_F(AudioTest, AnEffectPlaysForTheLengthOfItsFile) {
    AudioSource& source = Source(AudioSource::Role::Effect, "Sounds/Alarm");
    ASSERT_NEAR(source.GetClip()->seconds, 1.2f, 0.1f);
    source.Play();
    RunSeconds(1);
    EXPECT_TRUE(source.IsPlaying());
    // That makes 1.4 seconds in all, past the file's length of about 1.2.
    RunSeconds(0.4);
    EXPECT_FALSE(source.IsPlaying());

    source.GetNode().SetActive(false);
    source.Play();
    Source(AudioSource::Role::Effect, "Sounds/Nothing").Play();
    // Neither the source on an inactive node nor the one given "Sounds/Nothing" got as far as the
    // speaker.
    EXPECT_THAT(m_Speaker.m_Started, ElementsAre("Alarm"));
}

TEST_F(AudioTest, MusicLoopsWhileItsSourceIsOnUntilTheOutputIsReset) {
    AudioSource& source = Source(AudioSource::Role::Music, "Sounds/BG1");
    source.Play();
    m_Engine->RunFrame(1000);
    EXPECT_TRUE(source.IsPlaying());
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    source.SetEnabled(true);
    // Switching the source on again started the clip anew without another call of Play, hence the
    // second entry.
    EXPECT_THAT(m_Speaker.m_Started, ElementsAre("BG1", "BG1"));
    Audio::Get().Reset();
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
} // namespace velmora
