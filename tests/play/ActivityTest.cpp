/*
 * Checks the activity list and its music picker by tapping through them. What they offer depends
 * on levels in the tree, so the tests raise a node with AddMyTree while the view is closed and
 * open it again to see the change.
 */
#include "PlayTest.h"
#include "platform/ui/Button.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using ActivityTest = PlayTest;

constexpr const char* kOpen = "ButtonBarView/View/ButtonActivity";

TEST_F(ActivityTest, TheMiniGameIsListedOnceItIsBought) {
    PutSave([](SavedData& save) {
        saves::Early(save);
        // Level 0 means not bought, so the entry must be missing until the level is raised.
        save.MyTreeDatas[EffectType::UT300].l = 0;
    });
    Tap(kOpen);
    EXPECT_EQ(TextOf("GameBGMusicViewEntry/Text"), "背景音乐");
    EXPECT_FALSE(IsVisible("GameGCMergeViewEntry"));
    EXPECT_THAT(FindScreenFaults(), IsEmpty());

    Tap("ActivityView/View/ButtonX");
    Player().AddMyTree(EffectType::UT300, 1);
    Tap(kOpen);
    EXPECT_TRUE(IsVisible("GameGCMergeViewEntry"));
    EXPECT_FALSE(IsVisible("ActivityView/View/Teaser"));
    EXPECT_THAT(FindScreenFaults(), IsEmpty());
}

TEST_F(ActivityTest, AnUnlockedTrackPlaysAtOnceAndAfterARestart) {
    PutSave(saves::Early);
    Tap(kOpen);
    Tap("GameBGMusicViewEntry");
    EXPECT_FALSE(IsVisible("GameBGMusicView/BG_2"));
    Tap("GameBGMusicView/BG_1");
    // Track numbers run one ahead of the buttons: BG_1 plays BG2 and BG_2 plays BG3.
    EXPECT_THAT(TakeSounds(), Contains(HasSubstr("BG2")));
    Press({20, 960});
    EXPECT_FALSE(IsVisible("GameBGMusicView"));

    Player().AddMyTree(EffectType::UT296, 1);
    Tap("GameBGMusicViewEntry");
    Tap("GameBGMusicView/BG_1");
    // Tapping the track already chosen does not start it again. This relies on the earlier
    // TakeSounds having emptied the list.
    EXPECT_THAT(TakeSounds(), Not(Contains(HasSubstr("BG"))));
    Tap("GameBGMusicView/BG_2");
    EXPECT_THAT(TakeSounds(), Contains(HasSubstr("BG3")));
    EXPECT_FALSE(At("GameBGMusicView/BG_1").At<Toggle>().IsOn());
    EXPECT_THAT(FindScreenFaults(), IsEmpty());

    Restart();
    Boot();
    // The choice is stored: the track plays after booting, before anything is tapped.
    EXPECT_THAT(TakeSounds(), Contains(HasSubstr("BG3")));
    Tap(kOpen);
    Tap("GameBGMusicViewEntry");
    EXPECT_EQ(TextOf("GameBGMusicView/BG_2/Text"), "田园交响");
    EXPECT_TRUE(At("GameBGMusicView/BG_2").At<Toggle>().IsOn());
}

} // namespace
} // namespace velmora
