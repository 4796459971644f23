/*
 * Plays the tutorial from a new game to its end by touch alone, in game time, and checks what the
 * player then finds on returning. The fixture earns coins by steering to the nearest unit and
 * spends them on tree nodes, buying the nodes they depend on first. Two further tests use the same
 * start: one compares the scene's nodes before and after harvesting, the other checks the tutorial
 * card and its hint. A limit on the game clock keeps a stalled farm from looping without end.
 */
#include "core/field/UnitBase.h"
#include "platform/scene/Stage.h"
#include "platform/system/Clock.h"
#include "platform/ui/Canvas.h"
#include "play/PlayTest.h"
#include "tables/GameConfig.h"
#include "tables/MyTreeConfig.h"
#include "tables/MyTreeLevelConfig.h"
#include "tables/NoviceConfig.h"

#include <algorithm>

namespace velmora {
namespace {

using testing::IsEmpty;

constexpr const char* kClaim = "NoviceView/View/Button";
constexpr const char* kHint = "NoviceView/View/Image";
constexpr double kMinute = 60;

/// Plays as a newcomer would: does what the card says, buys nothing else, and steers once a second.
class Tutorial : public PlayTest {
protected:
    static constexpr double kSecondsBetweenTouches = 1;

    void FarmUntil(const std::function<bool()>& enough) {
        while (!enough()) {
            // A fatal assertion leaves only this function. Callers that must stop as well wrap the
            // call in ASSERT_NO_FATAL_FAILURE.
            ASSERT_LT(Clock::Get().GetTime(), 30 * kMinute);
            SteerToNearestUnit();
            Wait(kSecondsBetweenTouches);
        }
    }

    void SteerToNearestUnit() {
        const std::vector<UnitBase*> units = ActiveUnits();
        const auto distance = [robot = At("BattleControl/Player").GetPosition()](const UnitBase* unit) {
            return (unit->GetNode().GetPosition() - robot).Length();
        };
        // The minimum of an empty range is undefined, so with no units on the field the robot is
        // left to go on as it was.
        if (!units.empty())
            Touch(std::ranges::min(units, {}, distance)->GetNode().GetPosition());
    }

    /// Drags the tree until the node is wholly in its window, so that no tap needs the tree to be scrolled for it.
    void DragIntoView(const std::string& path) {
        const Rect window = Canvas::ScreenRectOf(At("MyTreeView/View/ScrollViewConversation/Viewport"));
        const auto inView = [&] {
            // The part of the node inside the window equals the whole node only when nothing is
            // cut off.
            return window.Intersection(Canvas::ScreenRectOf(At(path))) == Canvas::ScreenRectOf(At(path));
        };
        for (int drag = 0; drag < 5 && !inView(); ++drag) {
            const Vec2 middle = window.Centre();
            // The drag ends as far beyond the middle as the node lies on the other side of it.
            // With the middle at y 900 and the node at 1200, it ends at 600, which carries the
            // tree 300 towards the middle. A tree at the end of its travel may move less, hence
            // the repeats.
            Drag(middle, middle * 2 - Canvas::ScreenRectOf(At(path)).Centre());
            Wait(1);
        }
        ASSERT_TRUE(inView()) << path;
    }

    /// With the nodes that lead to it.
    void Buy(int node) {
        // An id of 0 is an empty entry. Nodes already owned are skipped, so one that several
        // others need is bought once. The needed nodes come before the price is looked at, because
        // paying for them uses up coins.
        for (const int needed : Tables().m_MyTreeConfig->GetInfos(EffectType{node})->needID)
            if (needed != 0 && Player().GetMyTreeLevel(EffectType{needed}) == 0)
                Buy(needed);

        const double price = Tables().m_MyTreeLevelConfig->GetMyTreeLevel(EffectType{node}, 0)->GetBuyCoin();
        ASSERT_NO_FATAL_FAILURE(FarmUntil([price] { return Player().GetGC() >= price; }));
        Tap("ButtonMyTree");
        const std::string slot =
            "MyTreeView/View/ScrollViewConversation/Viewport/Content/Image/Obj/" + std::to_string(node);
        ASSERT_NO_FATAL_FAILURE(DragIntoView(slot));
        Tap(slot);
        Tap("MyTreeView/View/ButtonBuy");
        EXPECT_THAT(FindScreenFaults(), IsEmpty());
        Tap("MyTreeView/View/ButtonX");
    }
};

TEST_F(Tutorial, LeadsANewGameToItsEndAndTheFarmIsThereAnHourLater) {
    Boot();
    for (const auto& [type, step] : Tables().m_NoviceConfig->GetInfos()) {
        SCOPED_TRACE(NameOf(type));
        ASSERT_EQ(TextOf("NoviceView/View/Desc"), step.GetDesc());
        ASSERT_FALSE(IsInteractable(kClaim));
        // The step S2 is met by farming until its reward can be claimed. The others name a tree
        // node in targetid, and buying it is what makes the claim button work.
        if (type == NoviceType::S2)
            ASSERT_NO_FATAL_FAILURE(FarmUntil([this] { return IsInteractable(kClaim); }));
        else
            ASSERT_NO_FATAL_FAILURE(Buy(step.targetid));
        Tap(kClaim);
    }
    const double minutes = Clock::Get().GetTime() / kMinute;
    std::cout << "The tutorial took " << minutes << " minutes of game time.\n";
    // The time depends on how the farm pays, so the test accepts a range. Changes to prices or
    // yields that make the tutorial much shorter or longer fail here.
    EXPECT_THAT(minutes, testing::AllOf(testing::Ge(8), testing::Le(20)));

    EXPECT_FALSE(IsVisible("NoviceView/View"));
    EXPECT_THAT(FindScreenFaults(), IsEmpty());
    Press({540, 100});
    Tap("NoviceEndView/Button");
    EXPECT_FALSE(IsVisible("UIControl/ButtonBG"));

    const double coins = Player().GetGC();
    const double experience = Save().PlayerExp;
    Restart(60 * kMinute);
    Boot();
    // The hour's earnings are only on offer at this point. The balance stays the same until the
    // button of the reward dialog is tapped below.
    EXPECT_EQ(Player().GetGC(), coins);
    EXPECT_EQ(Save().PlayerExp, experience);
    EXPECT_TRUE(IsVisible("ButtonTalent"));
    EXPECT_FALSE(IsVisible("NoviceView/View"));
    EXPECT_FALSE(IsVisible("NoviceEndView"));
    Tap("OfflineRewards/View/Buttons/Button");
    EXPECT_GT(Player().GetGC(), coins);
}

/// Every node of the scene, at any depth.
std::vector<const Node*> AllNodes() {
    std::vector<const Node*> nodes;
    // A std::function is used because the lambda has to call itself by name. Inactive nodes are
    // listed too, so showing or hiding one does not change the result.
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        nodes.push_back(&node);
        for (const auto& child : node.GetChildren())
            visit(*child);
    };
    visit(Stage::Get().GetRoot());
    return nodes;
}

// Crops ripen and are harvested, icons fly and numbers rise, all from what was made when the field began.
TEST_F(Tutorial, HarvestingMakesAndUnmakesNothing) {
    Boot();
    Tap("ButtonMyTree");
    Tap("MyTreeView/View/ButtonBuy");
    Tap("MyTreeView/View/ButtonX");
    Wait(3);
    std::vector<const Node*> before = AllNodes();
    while (Player().GetAchievementDataVals(UnlockType::A_1) < 20) {
        ASSERT_LT(Clock::Get().GetTime(), 30 * kMinute);
        SteerToNearestUnit();
        // Any change in the number of nodes during the second ends the wait early and fails the
        // test close to the moment it happened.
        ASSERT_FALSE(WaitUntil([&before] { return AllNodes().size() != before.size(); }, kSecondsBetweenTouches));
    }
    std::vector<const Node*> after = AllNodes();
    // Siblings may change their order, so the addresses are sorted before they are compared.
    // Comparing addresses can also reveal a node that was replaced by another, which the count
    // would miss.
    std::ranges::sort(before);
    std::ranges::sort(after);
    EXPECT_EQ(after, before);
}

TEST_F(Tutorial, TheCardStaysInReachBelowAPanelAndOffersItsHint) {
    Boot();
    Tap("ButtonMyTree");
    const Rect card = Canvas::ScreenRectOf(At("NoviceView/View"));
    EXPECT_TRUE(card.Intersection(Canvas::ScreenRectOf(At("MyTreeView/View"))).IsEmpty());

    // The hint closes in two ways, by a second tap on what opened it and by its own button. Each
    // pass opens it afresh.
    for (const char* closer : {"NoviceView/View/Stroke", "NoviceView/View/Image/ButtonX"}) {
        Tap("NoviceView/View/Stroke");
        EXPECT_TRUE(IsVisible(kHint));
        Tap(closer);
        EXPECT_FALSE(IsVisible(kHint));
    }

    Tap("NoviceView/View/Stroke");
    Tap("MyTreeView/View/ButtonBuy");
    EXPECT_FALSE(IsVisible(kHint));
    Tap(kClaim);
    EXPECT_EQ(TextOf("NoviceView/View/Name"), "学会收获");
}

} // namespace
} // namespace velmora
