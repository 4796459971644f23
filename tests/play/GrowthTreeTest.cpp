/*
 * Buys its way through the growth tree as a player does and checks which nodes show, what a level
 * costs, where the tree stands after panning and how a level is paid with a video. The tree has
 * one buy button for all its nodes: tapping a node selects it, and the button then acts on the
 * selection. The helpers of GrowthTreeTest turn an EffectType into a node path, a saved level or a
 * place on the screen. Scenarios set balances and levels through the save before they open the
 * tree.
 */
#include "PlayTest.h"
#include "core/audio/AudioSourceControl.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "tables/GameConfig.h"
#include "tables/MyTreeConfig.h"
#include "toolkit/text/Format.h"
#include "views/panels/MyTreeView.h"

namespace velmora {
namespace {

using enum EffectType;
using testing::ElementsAre;
using testing::IsEmpty;
using Ending = AdLibraryStandIn::Ending;

// These globals are initialised from top to bottom, so kBuy must stay above kPrice, which is built
// from it.
const std::string kBuy = "MyTreeView/View/ButtonBuy";
const std::string kPrice = kBuy + "/GC/Reward/Text";
const std::string kScroller = "MyTreeView/View/ScrollViewConversation";

class GrowthTreeTest : public PlayTest {
protected:
    void OpenTree() { Tap("ButtonBarView/View/ButtonMyTree"); }

    // The number of a node names both its group and the child inside: 7010261 gives
    // Obj/7010261/7010261.
    static std::string PathOf(EffectType node) { return Format("Obj/{0}/{0}", static_cast<int>(node)); }
    static int LevelOf(EffectType node) { return Save().MyTreeDatas[node].l; }
    std::string SpriteOf(const std::string& path) const { return At(path).At<Image>().GetSprite()->name; }
    Vec2 ScreenPlaceOf(const std::string& path) const { return Canvas::ScreenRectOf(At(path)).Centre(); }

    // The node stays selected afterwards, so a further Tap(kBuy) tries to buy its next level.
    void Buy(EffectType node) {
        Tap(PathOf(node));
        Tap(kBuy);
    }

    // The nodes come in the order of MyTreeDatas, not of their numbers, which is why an expected
    // list may have UT132 before UT010.
    std::vector<EffectType> ShownNodes() const {
        std::vector<EffectType> shown;
        for (const auto& [node, data] : Save().MyTreeDatas)
            if (IsVisible(PathOf(node)))
                shown.push_back(node);
        return shown;
    }

    // Judges by the centre of the node, so one that is half cut off at the edge can still count as
    // in view.
    bool IsInView(EffectType node) const {
        return Canvas::ScreenRectOf(At(kScroller)).Contains(ScreenPlaceOf(PathOf(node)));
    }

    /// The second level of this node is paid with a video or with 30 gold bricks.
    void SelectAdPricedLevel(int bricks) {
        PutSave([bricks](SavedData& save) {
            for (const EffectType node : {UT001, UT007, UT008})
                save.MyTreeDatas[node].l = 1;
            save.GI = bricks;
        });
        OpenTree();
        Tap(PathOf(UT008));
    }

    static bool IsMusicPlaying() {
        return AudioSourceControl::Instance->GetNode().At<AudioSource>("BackgroundMusic").IsPlaying();
    }
};

TEST_F(GrowthTreeTest, TheRootOpensItsFourBranchesAndCountsForTheTutorial) {
    Boot();
    OpenTree();
    EXPECT_THAT(ShownNodes(), ElementsAre(UT001));
    EXPECT_TRUE(IsInView(UT001));
    EXPECT_EQ(TextOf("Infomation/Lv"), "Lv.0/1");
    EXPECT_EQ(TextOf(kPrice), "1");

    Tap(kBuy);
    // A new game starts with 1 coin, exactly the price of the root, so the purchase empties the
    // balance and the next node cannot be paid.
    EXPECT_EQ(Save().GC, 0);
    EXPECT_EQ(Save().NoviceStep[NoviceType::S1].v, 1);
    EXPECT_EQ(Save().NoviceStep[NoviceType::S3].v, 0);
    EXPECT_THAT(ShownNodes(), ElementsAre(UT001, UT002, UT007, UT132, UT010));
    EXPECT_TRUE(IsVisible("Obj/7010237_7010262"));
    EXPECT_FALSE(IsVisible("Obj/7010212_7010237"));
    EXPECT_EQ(TextOf(PathOf(UT001) + "/Text"), "1/1");
    EXPECT_EQ(SpriteOf(PathOf(UT001) + "/Image"), "Gold2Hover");
    EXPECT_EQ(TextOf(kPrice), "MAX");
    EXPECT_FALSE(IsInteractable(kBuy));

    Buy(UT002);
    EXPECT_EQ(LastAlert(), "金币不足");
    EXPECT_EQ(LevelOf(UT002), 0);
    // A price that is out of reach is coloured and followed by the balance, here 3 against 0,
    // whereas the root's price, which could be paid, was the bare number.
    EXPECT_EQ(TextOf(kPrice), "<color=#c00000>3</color><color=#D1D8E1> / 0</color>");
    EXPECT_EQ(SpriteOf(PathOf(UT002) + "/Image"), "ToggleOff");
    EXPECT_TRUE(IsVisible(PathOf(UT002) + "/Particle Image"));
    EXPECT_FALSE(IsVisible(PathOf(UT001) + "/Particle Image"));
}

TEST_F(GrowthTreeTest, ANodeWaitsForAllThatItNeedsAndStopsAtItsLimit) {
    PutSave([](SavedData& save) { save.GC = 200; });
    OpenTree();
    for (const EffectType node : {UT001, UT002, UT003})
        Buy(node);
    EXPECT_FALSE(IsVisible(PathOf(UT271)));
    MyTreeView& view = At("MyTreeView").At<MyTreeView>();
    // A hidden node cannot be tapped, so the view is called directly: it must refuse the purchase
    // itself and not rely on the node being out of reach.
    view.ButtonBuy(UT271);
    EXPECT_EQ(LastAlert(), "未解锁");

    Buy(UT004);
    EXPECT_EQ(SpriteOf(PathOf(UT271) + "/Image"), "Green");
    EXPECT_TRUE(IsVisible(PathOf(UT271)));

    // UT003 has level 1 from the loop above. This raises it to 2, its limit, after which neither
    // the button nor a direct call may change anything.
    Buy(UT003);
    Tap(kBuy);
    view.ButtonBuy(UT003);
    EXPECT_EQ(LastAlert(), "已经购买");
    EXPECT_EQ(LevelOf(UT003), 2);
    // The five purchases cost 34 together and leave 166, so the refused ones took nothing.
    EXPECT_EQ(Save().GC, 200 - 1 - 3 - 5 - 10 - 15);
    EXPECT_EQ(SpriteOf(PathOf(UT003) + "/Image"), "Gold2Down");
    EXPECT_EQ(TextOf("Infomation/Desc"), "收菜宝采集区域x1.36倍。");
}

TEST_F(GrowthTreeTest, PanningNeverLosesTheTreeAndReopeningFindsTheSelection) {
    const Vec2 fling{-400, -300};
    Boot();
    OpenTree();
    Drag(ScreenPlaceOf(kScroller), ScreenPlaceOf(kScroller) + fling);
    // The list may still be moving after the drag. The root, the one node shown, must be in view
    // once it has settled.
    Wait(2);
    EXPECT_TRUE(IsInView(UT001));

    PutSave(saves::FullyUpgraded);
    OpenTree();
    Tap(PathOf(UT216));
    const Vec2 before = ScreenPlaceOf(PathOf(UT216));
    for (int drag = 0; drag < 2; ++drag)
        Drag(ScreenPlaceOf(kScroller), ScreenPlaceOf(kScroller) + fling);
    EXPECT_LT(ScreenPlaceOf(PathOf(UT216)).x, before.x);
    EXPECT_LT(ScreenPlaceOf(PathOf(UT216)).y, before.y);
    EXPECT_FALSE(IsInView(UT216));

    Tap("MyTreeView/View/ButtonX");
    EXPECT_FALSE(IsVisible("MyTreeView/View"));
    OpenTree();
    EXPECT_TRUE(IsInView(UT216));
    EXPECT_EQ(TextOf("Infomation/Name/Text"), "史诗三铲");

    // Drawing skips a node that is out of view together with its children.
    EXPECT_TRUE(Canvas::ScreenRectOf(At("Obj")).Contains(ScreenPlaceOf(PathOf(UT216))));
}

TEST_F(GrowthTreeTest, EveryNodeCanBeReachedAndItsPreviewFitsBesideASteadyButton) {
    PutSave([](SavedData& save) { save.GC = 888'880; });
    OpenTree();
    const Vec2 buyButton = ScreenPlaceOf(kBuy);
    // This relies on the table listing a node after those it needs, since the callback at the end
    // of each pass is what brings out the nodes that follow.
    for (const auto& [node, info] : Tables().m_MyTreeConfig->GetInfos()) {
        Tap(PathOf(node));
        ASSERT_THAT(TextOf("Infomation/Desc"), testing::HasSubstr("→")) << info.Id;
        ASSERT_THAT(FindScreenFaults(), IsEmpty()) << info.Id;
        // Descriptions differ in length from node to node, but the button must not shift, or a
        // player buying in a row would miss it.
        ASSERT_EQ(ScreenPlaceOf(kBuy), buyButton) << info.Id;
        At("MyTreeView").At<MyTreeView>().ButtonCallBack(CallbackType::Confirm, ADType::Empty, info.Id);
    }
}

TEST_F(GrowthTreeTest, AWatchedVideoPaysForOneLevel) {
    SelectAdPricedLevel(100);
    EXPECT_EQ(SpriteOf(kBuy), "ToggleOn");
    EXPECT_EQ(SpriteOf(kBuy + "/GC/Reward/Image"), "Video");

    Tap(kBuy);
    EXPECT_FALSE(IsMusicPlaying());
    EXPECT_TRUE(WaitUntil([] { return LevelOf(UT008) == 2; }, 2));
    EXPECT_TRUE(IsMusicPlaying());

    // The level is the node's last, so only from a lower one would a second answer show.
    Save().MyTreeDatas[UT008].l = 1;
    WaitOutAd();
    EXPECT_EQ(LevelOf(UT008), 1);
    EXPECT_FALSE(IsVisible("ConfirmAD"));
    // The video alone pays: the 100 bricks would have covered the 30 of the offer, yet they stay
    // untouched.
    EXPECT_EQ(Save().GI, 100);
}

TEST_F(GrowthTreeTest, AVideoThatIsClosedEarlyOrFailsOffersTheLevelForGoldBricks) {
    for (const Ending ending : {Ending::Close, Ending::Error}) {
        SetAdEnding(ending);
        SelectAdPricedLevel(29);
        // The value is the level that the node must have after the pass. At 29 bricks the offer is
        // refused and it stays at 1, and at 30 it is paid and becomes 2.
        for (const int level : {1, 2}) {
            Tap(kBuy);
            ASSERT_TRUE(WaitUntil([this] { return IsVisible("ConfirmAD"); }, 2));
            EXPECT_EQ(TextOf("ConfirmAD/Title"), "广告暂时无法展示，是否消耗30个金砖。");
            EXPECT_TRUE(IsMusicPlaying());

            // One brick short the first time.
            Tap("ConfirmAD/Buttons/ButtonConfirm");
            EXPECT_EQ(LastAlert(), level == 1 ? "金砖不足" : "");
            WaitOutAd();
            EXPECT_FALSE(IsVisible("ConfirmAD"));
            EXPECT_EQ(LevelOf(UT008), level);
            // The balance is compared first and raised by one afterwards: 29 becomes the 30 that
            // the second pass needs, and the 0 left by that pass becomes 1, which the next
            // ending's save replaces.
            EXPECT_EQ(Save().GI++, level == 1 ? 29 : 0);
        }
    }
}

} // namespace
} // namespace velmora
