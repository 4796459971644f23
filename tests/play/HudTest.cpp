/*
 * Checks what surrounds the field: the counters, the experience bar, the side and bottom buttons,
 * the icons that fly to a counter and the dialog for leaving. Scenarios either boot a new game,
 * where little is shown, or load a save and read the texts that result from it. ShownIn lists the
 * visible children of a bar, which tells how far the interface has grown. Two scenarios also
 * restart the game, to see that a balance survives quitting and that start-up is in order.
 */
#include "core/frame/BaseControl.h"
#include "platform/Assets.h"
#include "platform/system/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "play/PlayTest.h"
#include "tables/GameConfig.h"
#include "tables/Ids.h"
#include "tables/PlayerLevelConfig.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Hud : public PlayTest {
protected:
    // Takes direct children in their order under the node, so a matcher such as ElementsAre checks
    // the order of the buttons too.
    std::vector<std::string> ShownIn(std::string_view path) const {
        std::vector<std::string> names;
        for (const auto& child : At(path).GetChildren())
            if (child->IsActive())
                names.push_back(child->GetName());
        return names;
    }
};

TEST_F(Hud, GrowsWithThePlayer) {
    Boot();
    EXPECT_THAT(ShownIn("Gred"), ElementsAre("TopGC"));
    EXPECT_THAT(ShownIn("LeftBarView"), ElementsAre("ButtonOffline"));
    EXPECT_THAT(ShownIn("ButtonBarView/View"), ElementsAre("ButtonMyTree", "ButtonSetting"));
    EXPECT_EQ(TextOf("Avatar/Text"), "Lv.0");
    EXPECT_THAT(FindScreenFaults(), IsEmpty());

    Player().AddGI(1200);
    EXPECT_TRUE(IsVisible("TopGI"));
    EXPECT_EQ(TextOf("TopGI/Text"), "1.20K");
    // Back at zero, the counter must disappear again and not stay with an empty balance.
    Player().ReduceGI(1200);
    EXPECT_FALSE(IsVisible("TopGI"));

    PutSave([](SavedData& save) {
        saves::Early(save);
        // The boosts are stamped with the current day. With an older day they would begin afresh,
        // and the values set below would not be the ones counted.
        save.EnergyDay = save.FlowerDay = save.DiceDay = Player().GetDay();
        save.EnergyVal = {1, 0, 0, 1, 0};
        save.DiceVal = {0, 0, 0, 0, 0, 1};
        save.FlowerVal = 12;
        save.FlowerAD = 3;
    });
    EXPECT_EQ(ShownIn("ButtonBarView/View").size(), 8);
    EXPECT_EQ(ShownIn("LeftBarView").size(), 5);
    // A cell that is not 0 counts as won: two of the five drinks, and below one of the six dice.
    EXPECT_EQ(TextOf("ButtonEnergy/Text"), "2/5");
    EXPECT_EQ(TextOf("ButtonFlower/Text"), "2/3");
    EXPECT_EQ(TextOf("ButtonDice/Text"), "1/6");
}

TEST_F(Hud, TheTopBarHoldsTheLargestNumbers) {
    PutSave([](SavedData& save) {
        saves::Early(save);
        save.GC = save.SkillStone = 888.88e135;
        save.GI = save.TalentPoint = 888'880'000;
        save.PlayerLevel = 1399;
        // The table gives the experience at which level 1399 begins, and the bar shows what lies
        // beyond it: 100,215,975 of 133,621,300 is exactly 0.75.
        save.PlayerExp = Tables().m_PlayerLevelConfig->GetPlayerExp(1399) + 100'215'975;
    });
    EXPECT_EQ(TextOf("Avatar/Text"), "Lv.1399");
    EXPECT_EQ(TextOf("ExpBar/Text"), "100,215,975/133,621,300");
    EXPECT_FLOAT_EQ(At("ExpBar").At<Slider>().GetValue(), 0.75f);
    EXPECT_EQ(TextOf("TalentPointReward/Text"), "+3");
    EXPECT_THAT(FindScreenFaults(), IsEmpty());

    // 100,215,975 + 40,000,000 exceeds the 133,621,300 needed, so the last level is passed and no
    // further reward is announced.
    Player().AddPlayerExp(4e7, nullptr);
    EXPECT_EQ(TextOf("ExpBar/Text"), "MAX");
    EXPECT_EQ(At("ExpBar").At<Slider>().GetValue(), 1);
    EXPECT_FALSE(IsVisible("TalentPointReward"));
}

TEST_F(Hud, ATabIsLitExactlyWhileItsPanelIsOpen) {
    PutSave(saves::Early);
    const auto expectOpen = [this](bool tree, bool gems) {
        EXPECT_EQ(IsVisible("MyTreeView/View"), tree);
        EXPECT_EQ(IsVisible("ButtonMyTree/Checkmark"), tree);
        EXPECT_EQ(IsVisible("GemView/View"), gems);
        EXPECT_EQ(IsVisible("ButtonGem/Checkmark"), gems);
    };
    // The tab closes its own panel when tapped again, just as the panel's close button does.
    for (const char* closer : {"ButtonMyTree", "MyTreeView/View/ButtonX"}) {
        Tap("ButtonMyTree");
        expectOpen(true, false);
        Tap(closer);
        expectOpen(false, false);
    }
    Tap("ButtonMyTree");
    Tap("ButtonGem");
    expectOpen(false, true);
}

TEST_F(Hud, TwentyIconsFlyInTurnToTheirCounter) {
    Boot();
    FlyingIcons& icons = *BaseControl::Instance->GetFloatingView();
    Node& unit = At("BattleControl/Player");
    const auto pictureOf = [this](const char* icon) { return At(icon).At<Image>().GetSprite(); };

    for (int i = 0; i < 20; ++i)
        icons.ShowCrops(unit, units::kCarrot, 1);
    // All twenty icons are in flight, so this call must neither add another nor take over GC (1),
    // whose turn it is.
    icons.ShowGI(unit, units::kGoldBrick);
    EXPECT_EQ(ShownIn("FloatingView").size(), 20);
    EXPECT_EQ(pictureOf("GC (1)"), Assets::Get().FindSprite("Art/Common/10001")) << "it was still in flight";

    Wait(1.1);
    EXPECT_LT((At("GC (1)").GetWorldPosition() - At("TopGC/Image").GetWorldPosition()).Length(), 1);
    Wait(0.2);
    // GC (1) had its turn in the call that found no free icon, so GC (2) is next, now with the
    // coin's picture in place of the crop's.
    icons.ShowGC(unit, units::kChest, 1);
    EXPECT_THAT(ShownIn("FloatingView"), ElementsAre("GC (2)"));
    EXPECT_EQ(pictureOf("GC (2)"), Assets::Get().FindSprite("Art/Common/GC"));
    // A flying icon must let taps through to what lies beneath it.
    EXPECT_EQ(Ui::Get().HitTest(Canvas::ScreenRectOf(At("GC (2)")).Centre()), nullptr);
}

TEST_F(Hud, OfflinePlayQuitsOnlyWhenConfirmed) {
    Boot();
    Tap("ButtonOffline");
    EXPECT_THAT(FindScreenFaults(), IsEmpty());
    Tap("Confirm/Buttons/ButtonCancel");
    Tap("ButtonOffline");
    Press({540, 300});
    EXPECT_FALSE(IsVisible("Confirm"));
    ASSERT_FALSE(HasQuit());

    Player().AddGC(41);
    Tap("ButtonOffline");
    Tap("Confirm/Buttons/ButtonConfirm");
    EXPECT_TRUE(HasQuit());
    Restart();
    Boot();
    // The 1 coin of a new game and the 41 added, which shows that quitting kept the balance.
    EXPECT_EQ(TextOf("TopGC/Text"), "42");
}

TEST_F(Hud, IsReadyWhenTheRobotsFirstPulseCountsForAnAchievement) {
    PutSave(saves::FullyUpgraded);
    Restart();
    // Gives the lowest number for each draw, so the run does not depend on chance. It is set
    // between Restart and Boot, before the field starts.
    Random::Get().Load([](int min, int) { return min; });
    Boot();

    // Proves that the pulse has counted. Without it, the missing error below would mean nothing.
    EXPECT_GT(Player().GetAchievementDataVals(UnlockType::A_36), 0);
    EXPECT_THAT(TakeErrors(), testing::Not(testing::Contains("funType:ButtonAchievement")));
}

} // namespace
} // namespace velmora
