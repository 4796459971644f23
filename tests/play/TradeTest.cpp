/*
 * Checks the trade panel, where two level tracks are bought with coins, bricks or a video, and the
 * sales that run on a countdown. The fixture loads a save and switches the battle off, so that
 * changes in the balance can be put down to purchases and sales. Tests then tap the panel's
 * buttons and compare its texts with the save, sometimes writing to the save directly to set up
 * the next case. The last test needs no game at all and checks only how a roll picks a crop.
 */
#include "PlayTest.h"
#include "tables/CollectConfig.h"
#include "tables/DiceConfig.h"
#include "tables/GameConfig.h"
#include "tables/UnitConfig.h"
#include "toolkit/ToolsManager.h"
#include "views/panels/CollectView.h"

namespace velmora {
namespace {

using testing::AnyOf;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;

std::string Trade(std::string_view path) {
    return "CollectView/View/" + std::string(path);
}

class TradeTest : public PlayTest {
protected:
    /// With the field at rest, all coins come from the trade.
    void Start(const std::function<void(SavedData&)>& edit) {
        PutSave(edit);
        At("Field/BattleControl").SetActive(false);
    }

    void Open() { Tap("ButtonBarView/View/ButtonCollect"); }
    // The tests read this achievement value as the coins earned by sales. The countdown test
    // starts with a balance of 1 and checks that the balance equals 1 plus this value.
    static double Income() { return Save().AchievementDataVals[UnlockType::A_14]; }

    // Names come in child order and hidden buttons are left out, so a comparison with ElementsAre
    // checks both which buttons are offered and their order.
    std::vector<std::string> Buttons() const {
        std::vector<std::string> names;
        for (const auto& button : At(Trade("Buttons")).GetChildren())
            if (button->IsActive())
                names.push_back(button->GetName());
        return names;
    }
};

TEST_F(TradeTest, LevelsAreBoughtWithBricksAndCoinsWhileTheyLast) {
    Start(saves::Early);
    Open();
    EXPECT_THAT(Buttons(), ElementsAre("ButtonGI", "ButtonGI2"));
    Tap(Trade("Buttons/ButtonGI2"));
    EXPECT_EQ(LastAlert(), "金砖不足");
    Tap(Trade("Buttons/ButtonGI"));
    Tap(Trade("Buttons/ButtonGC"));
    EXPECT_EQ(LastAlert(), "金币不足");
    EXPECT_EQ(TextOf(Trade("Lv1")), "Lv.1/116");
    EXPECT_EQ(TextOf(Trade("Lv2")), "Lv.0/60");
    EXPECT_EQ(TextOf(Trade("Gred/Text2")), "商贸单次售卖作物2个");
    EXPECT_EQ(TextOf(Trade("Buttons/ButtonGC/Reward/Text")), "-750");

    // The two coin purchases cost 750 and 300, so 1051 coins go to 301 and then to 1. The single
    // coin left shows that nothing more was charged.
    Save().GC = 750 + 300 + 1;
    Save().GI += 20;
    for (const char* button : {"Buttons/ButtonGC", "Buttons/ButtonGI2", "Buttons/ButtonGC2"})
        Tap(Trade(button));
    EXPECT_EQ(Save().GC, 1);
    EXPECT_EQ(Save().GI, 0);
    EXPECT_EQ(TextOf(Trade("Gred/Text3")), "出售胡萝卜的概率为89%,出售价格：2");
    EXPECT_EQ(TextOf(Trade("Gred/Text6")), "单次商贸时间27.08秒");
    EXPECT_THAT(FindScreenFaults(), IsEmpty());
}

TEST_F(TradeTest, AVideoBuysALevelAndBricksStandInForOneThatFails) {
    Start([](SavedData& save) {
        saves::Early(save);
        save.CollectLv = 16;
        save.GI = 100;
    });
    Open();
    Tap(Trade("Buttons/ButtonAD"));
    WaitOutAd();
    EXPECT_EQ(Save().CollectLv, 17);

    SetAdEnding(AdLibraryStandIn::Ending::Close);
    // The rows run in order and share one stock of bricks, while the level goes back to 16 each
    // time. Cancelling keeps 100 bricks, confirming pays 60 and leaves 40, and the second
    // confirmation fails because 40 is less than 60.
    const struct {
        const char* answer;
        int level;
        int bricks;
    } offers[] = {{"ButtonCancel", 16, 100}, {"ButtonConfirm", 17, 40}, {"ButtonConfirm", 16, 40}};
    for (const auto& offer : offers) {
        Save().CollectLv = 16;
        Open();
        Open();
        Tap(Trade("Buttons/ButtonAD"));
        WaitOutAd();
        EXPECT_EQ(TextOf("ConfirmAD/Title"), "广告暂时无法展示，是否消耗60个金砖。");
        Tap(Format("ConfirmAD/Buttons/{0}", offer.answer));
        EXPECT_EQ(Save().CollectLv, offer.level);
        EXPECT_EQ(Save().GI, offer.bricks);
    }
}

TEST_F(TradeTest, BothTracksEndAtTheirHighestLevel) {
    Start([](SavedData& save) {
        saves::FullyUpgraded(save);
        // Each track starts one level below its end, the first at 115 of 116, so one purchase on
        // each must bring up the button for the highest level.
        --save.CollectLv;
        --save.CollectLv2;
        save.GC = 1e28;
    });
    Open();
    EXPECT_THAT(FindScreenFaults(), IsEmpty());
    Tap(Trade("Buttons/ButtonGC"));
    Tap(Trade("Buttons/ButtonGC2"));
    EXPECT_THAT(Buttons(), ElementsAre("ButtonMax", "ButtonMax2"));
    EXPECT_EQ(TextOf(Trade("Buttons/ButtonMax/Text")), "");
    EXPECT_EQ(TextOf(Trade("Lv1")), "Lv.116/116");
    EXPECT_THAT(FindScreenFaults(), IsEmpty());
}

TEST_F(TradeTest, SalesBeginAFullCountdownAfterTheNextCheckAndNeedNoPanel) {
    Start(saves::SkipTutorial);
    // This is longer than the roughly 35 seconds that a first sale takes below, so it shows that
    // nothing is sold before the tree node is owned.
    Wait(45);
    EXPECT_EQ(Save().GC, 1);

    Player().AddMyTree(EffectType::UT132, 1);
    Wait(5.05);
    EXPECT_EQ(TextOf(Trade("Text")), "29.90s");
    // Besides telling whether a sale was made, the condition checks the displayed time whenever
    // WaitUntil calls it, so a negative countdown is caught on the way.
    const auto neverNegative = [this] {
        EXPECT_FALSE(TextOf(Trade("Text")).starts_with('-'));
        return Income() > 0;
    };
    // The board shows 29.90 seconds. No sale may come within 29.9 seconds, and one must come in
    // the 0.4 seconds after that.
    EXPECT_FALSE(WaitUntil(neverNegative, 29.9));
    EXPECT_TRUE(WaitUntil(neverNegative, 0.4));
    EXPECT_DOUBLE_EQ(Save().GC, 1 + Income());
    EXPECT_EQ(Save().OffLineTime, Player().GetTime());

    // An upgrade shortens the countdown that is running.
    const double first = Income();
    Wait(10);
    Save().CollectLv2 = 59;
    // The level was written straight into the save, so the view has to be told of it. Only about
    // 10 seconds of the new countdown have run, so a sale within 0.3 seconds can come only from
    // the shorter time.
    At("CollectView").At<CollectView>().SetCollectLv2();
    Wait(0.3);
    EXPECT_GT(Income(), first);
}

TEST_F(TradeTest, ASalePaysThePriceOnTheBoardWithTheDiceAndTheTreesBonus) {
    Start([](SavedData& save) {
        saves::FullyUpgraded(save);
        save.DiceVal.assign(SavedData::kDiceFaces, 1);
    });
    UnitConfig& crops = *Tables().m_UnitConfig;
    const double bonus = (1 + Tables().m_DiceConfig->GetDiceVal() / 100) * Player().GetMyTreeValue(EffectType::UT305);
    const double pumpkins = crops.GetCrops10003() * 40 * bonus;
    // With a dice value of zero the bonus would be the tree's alone, and the prices below would
    // prove nothing about the dice.
    ASSERT_GT(Tables().m_DiceConfig->GetDiceVal(), 0);
    Open();
    EXPECT_EQ(TextOf(Trade("Gred/Text5")), "出售南瓜的概率为40%,出售价格：" + ToolsManager::NumFormat(pumpkins));

    ASSERT_TRUE(WaitUntil([] { return Income() > 0; }, 5.4));
    // The crop is drawn at random, so the first income may match any of the three prices.
    EXPECT_THAT(Income(), AnyOf(DoubleEq(crops.GetCrops10001() * 40 * bonus),
                                DoubleEq(crops.GetCrops10002() * 40 * bonus), DoubleEq(pumpkins)));
}

TEST(TradeRoll, BothEndsOfTheCabbagesRangeSellCabbages) {
    // The first bound is 9000 and the second is 9000 + 800 = 9800. Rolls up to 8999 give lot 1,
    // 9000 to 9800 give lot 2, and 9801 to 10000 give lot 3.
    CollectInfo sale;
    sale.pro1 = 9000;
    sale.pro2 = 800;
    sale.pro3 = 200;
    for (const auto& [roll, lot] : {std::pair{1, 1}, {8999, 1}, {9000, 2}, {9800, 2}, {9801, 3}, {10000, 3}})
        EXPECT_EQ((CollectView::Lots{1, 2, 3}.Drawn(sale, roll)), lot) << roll;
}

} // namespace
} // namespace velmora
