/*
 * Checks how talent points turn into cards and cards into talent levels. A draw spends a point and
 * stores the card ids in the save, where they block further draws until one is taken, which raises
 * that talent and clears the rest. Tests read the drawn ids from the save, because they cannot
 * know them beforehand.
 */
#include "PlayTest.h"
#include "tables/GameConfig.h"
#include "tables/Ids.h"
#include "tables/TalentConfig.h"
#include "toolkit/text/Format.h"

namespace velmora {
namespace {

using testing::Each;
using testing::IsEmpty;

const std::string kDraw = "TalentView/View/Buttons/Button";
// Built from kDraw, which must stay above it so that it is initialised first.
const std::string kDrawPrice = kDraw + "/Reward/Text";

class TalentTest : public PlayTest {
protected:
    void OpenTalents() { Tap("ButtonBarView/View/ButtonTalent"); }

    static std::string Card(int number) { return Format("TalentView/View/Card/Image{0}", number); }
    static std::string Row(int id) { return Format("TalentView/View/Scroll View/Viewport/Content/{0}", id); }
};

TEST_F(TalentTest, APointBuysThreeCardsThatWaitThroughARestartUntilOneIsTaken) {
    PutSave([](SavedData& save) {
        save.MyTreeDatas[EffectType::UT025].l = 1;
        // Two points let one draw succeed and leave one over, so the later refusal is due to the
        // waiting cards and not to a lack of points.
        save.TalentPoint = 2;
    });
    OpenTalents();
    EXPECT_EQ(TextOf("TalentView/View/Num"), "0/33");
    EXPECT_FALSE(IsInteractable(Card(1)));

    Tap(kDraw);
    const std::vector<int> drawn = Save().TalentCard;
    ASSERT_EQ(drawn.size(), 3u);
    // The price reads as cost, then points owned; with no points it turns red, as the next test
    // shows.
    EXPECT_EQ(TextOf(kDrawPrice), "1/1");

    Restart();
    Boot();
    OpenTalents();
    Tap(kDraw);
    EXPECT_EQ(LastAlert(), "请先选择天赋");
    EXPECT_EQ(Save().TalentCard, drawn);
    EXPECT_EQ(Save().TalentPoint, 1);
    // Cards are numbered from 1 and the saved list from 0, so Card(2) shows drawn[1].
    EXPECT_EQ(TextOf(Card(2) + "/bg/Name"), Tables().m_TalentConfig->GetInfos(drawn[1])->GetName());

    Tap(Card(2));
    EXPECT_EQ(Save().TalentDatas[drawn[1]].l, 1);
    EXPECT_THAT(Save().TalentCard, IsEmpty());
    EXPECT_EQ(TextOf("TalentView/View/Num"), "1/33");
    EXPECT_TRUE(IsVisible(Row(drawn[1])));
    EXPECT_FALSE(IsVisible(Card(2) + "/bg"));

    // The refused draw is still cooling down.
    Tap(kDraw);
    EXPECT_THAT(Save().TalentCard, IsEmpty());
    Tap("TalentView/View/ButtonX2");
    EXPECT_FALSE(IsVisible("TalentView/View"));
}

TEST_F(TalentTest, WithoutAPointThereIsNoDrawUntilOneIsEarned) {
    PutSave([](SavedData& save) { save.MyTreeDatas[EffectType::UT025].l = 1; });
    OpenTalents();
    Tap(kDraw);
    EXPECT_EQ(LastAlert(), "天赋点不足");
    EXPECT_THAT(Save().TalentCard, IsEmpty());
    EXPECT_EQ(TextOf(kDrawPrice), "<color=#c00000>1</color><color=#D1D8E1> / 0</color>");

    Player().AddTalentPoint(1);
    // The panel stays open, so its price has to refresh by itself within about a second.
    Wait(1.1);
    EXPECT_EQ(TextOf(kDrawPrice), "1/1");
}

TEST_F(TalentTest, TalentsAtTheirLimitAreDrawnAsTheFillerCard) {
    PutSave([](SavedData& save) {
        saves::FullyUpgraded(save);
        // One level below its limit of 1000, so taking a card still has a visible effect while the
        // other talents stand as FullyUpgraded leaves them.
        save.TalentDatas[talents::kSackCoins].l = 999;
    });
    OpenTalents();
    Tap(kDraw);
    EXPECT_THAT(Save().TalentCard, Each(talents::kSackCoins));
    EXPECT_EQ(TextOf(Card(3) + "/bg/Desc"), "钱袋收益+0.10%");
    Tap(Card(3));
    EXPECT_EQ(TextOf(Row(talents::kSackCoins) + "/Lv/Text"), "Lv.1000/1000");
}

TEST_F(TalentTest, OneOrTwoPendingCardsCanBeTaken) {
    for (const int count : {1, 2}) {
        PutSave([count](SavedData& save) {
            saves::Early(save);
            save.TalentCard.assign(count, talents::kCropCap);
        });
        OpenTalents();
        for (int number = 1; number <= 3; ++number) {
            // A place without a pending card shows no face and cannot be tapped.
            EXPECT_EQ(IsVisible(Card(number) + "/bg"), number <= count);
            EXPECT_EQ(IsInteractable(Card(number)), number <= count);
        }
        Tap(Card(count));
        EXPECT_EQ(Save().TalentDatas[talents::kCropCap].l, count);
    }
}

TEST_F(TalentTest, EveryTalentFitsItsCardAndItsRow) {
    PutSave(saves::FullyUpgraded);
    for (const auto& [id, info] : Tables().m_TalentConfig->GetInfos()) {
        // Writing one id straight into the save avoids the draw, so each talent in the table gets
        // its turn. The panel is closed and reopened to show the new card.
        Save().TalentCard = {id};
        OpenTalents();
        ASSERT_THAT(FindScreenFaults(), IsEmpty()) << id;
        Tap("TalentView/View/ButtonX");
    }
}

} // namespace
} // namespace velmora
