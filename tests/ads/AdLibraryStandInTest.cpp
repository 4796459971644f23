/*
 * Plays rewarded videos through the ad client on a simulated clock and checks which callbacks the
 * recorder heard, in order. A test starts a video, moves time on with RunSeconds, then compares
 * TakeHeard, which hands over what came since the last call. Placeholder looks the video's node up
 * afresh, so it gives null once the video has gone.
 */
#include "standins/AdLibraryStandIn.h"

#include "ads/AdClientTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "standins/VideoPlaceholder.h"

namespace velmora {
namespace {

class AdLibraryStandInTest : public AdClientTest<AdLibraryStandIn> {
protected:
    static Node* Placeholder() { return Stage::Get().GetRoot().Find(VideoPlaceholder::kNodeName); }

    void StartVideo() {
        Ads().ShowRewardVideoAutoAd(Request().ToBuilder().WithRewardName("gold").WithRewardAmount(10).Build(),
                                    m_Recorder);
    }
};

TEST_F(AdLibraryStandInTest, RewardsAfterFiveSecondsEvenAcrossAChangeOfScene) {
    StartVideo();
    Stage::Get().AddScene("Other", [] { return std::vector<Blueprint>(); });
    Stage::Get().LoadScene("Other");
    // A tenth of a second is left here, and the countdown rounds it up to 1.
    RunSeconds(4.9);
    EXPECT_THAT(TakeHeard(), ElementsAre("show"));
    EXPECT_EQ(Placeholder()->At<Text>("Panel/Countdown").GetText(), "1 秒后获得奖励");

    RunSeconds(0.2);
    EXPECT_THAT(TakeHeard(), ElementsAre("reward true 10 gold 0 ", "close"));
    EXPECT_FALSE(Placeholder());
}

TEST_F(AdLibraryStandInTest, SwallowsEveryTapAndClosesEarlyWithNoReward) {
    StartVideo();
    RunSeconds(1);
    // Two opposite corners and the centre of a 1080 by 1920 canvas.
    for (const Vec2 point : {Vec2{1, 1}, Vec2{540, 960}, Vec2{1079, 1919}})
        EXPECT_TRUE(Ui::Get().HitTest(point));

    const Rect button = Canvas::ScreenRectOf(Placeholder()->At("ButtonClose"));
    for (const auto type : {InputEvent::Type::Press, InputEvent::Type::Release})
        Input::Get().Push({.type = type, .position = (button.min + button.max) / 2});
    // Makes seven seconds in all, past the five at which a reward would come, so the early close
    // must also have ended the timer.
    RunSeconds(6);
    EXPECT_THAT(TakeHeard(), ElementsAre("show", "close"));
    EXPECT_FALSE(Placeholder());
}

TEST_F(AdLibraryStandInTest, PlaysALoadedAdThroughNativeEvents) {
    m_Java->SetEnding(AdLibraryStandIn::Ending::Reward);
    Ads().ShowRewardVideoLoadAndShowInternal(Request(), m_Recorder);
    RunSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("show", HasSubstr("reward true"), "close"));
    // A show made before the load had succeeded would have logged a warning.
    EXPECT_THAT(TakeLog(), IsEmpty());
}

} // namespace
} // namespace velmora
