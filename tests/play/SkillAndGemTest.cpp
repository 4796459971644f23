/*
 * Opens the skill and gem panels on prepared saves and compares their texts, prices and buttons
 * with what the save holds. Both suites are aliases of PlayTest, so they share its fixture but are
 * reported under their own names. Each test puts its save in place before it opens a panel,
 * because the gem panel shows the state as of its last opening.
 */
#include "PlayTest.h"
#include "tables/Ids.h"
#include "toolkit/text/Format.h"

namespace velmora {
namespace {

using testing::IsEmpty;
using testing::StartsWith;
using SkillTest = PlayTest;
using GemTest = PlayTest;

std::string Skill(int id, std::string_view child) {
    return Format("SkillView/View/Scroll View/Viewport/Content/{0}/{1}", id, child);
}

std::string Gem(int id, std::string_view child) {
    return Format("GemView/View/Scroll View/Viewport/Content/{0}/{1}", id, child);
}

TEST_F(SkillTest, StonesUnlockASkillAndRaiseItsAttributesWhileTheyLast) {
    PutSave([](SavedData& save) {
        saves::Early(save);
        // The three purchases below cost 10, 20 and 70 stones together, which leaves 5 of the 105.
        // Watering at 500 is out of reach, so its price is red and a tap on it changes nothing.
        save.SkillStone = 10 + 20 + 70 + 5;
        save.SkillDatas[skills::kAbsorbPeriod].l = 4;
    });
    const auto absorb = [](std::string_view child) { return Skill(skills::kAbsorb, child); };
    Tap("ButtonBarView/View/ButtonSkill");
    EXPECT_FALSE(IsVisible(absorb("Skills/0")));
    EXPECT_EQ(TextOf(Skill(skills::kWatering, "Image/Button/Reward/Text")), "<color=#FF0000>500</color>");
    Tap(Skill(skills::kWatering, "Image/Button"));
    EXPECT_EQ(Save().SkillDatas[skills::kWatering].l, 0);

    Tap(absorb("Image/Button"));
    EXPECT_FALSE(IsVisible(absorb("Image/Button")));
    EXPECT_EQ(TextOf(absorb("Skills/0/Text")), "Lv.0/6 技能出现几率+5%，提高至22%。");

    Tap(absorb("Skills/0/Button"));
    Tap(absorb("Skills/1/Button"));
    EXPECT_THAT(TextOf(absorb("Image/Desc")), StartsWith("有22%几率每1.5秒触发一次技能。"));
    EXPECT_EQ(TextOf(absorb("Skills/1/Text")), "Lv.5/5 技能CD时间为1.5秒。");
    // An attribute at its limit of 5 loses its button, while one that is merely too dear for the 5
    // stones left keeps a disabled button.
    EXPECT_FALSE(IsVisible(absorb("Skills/1/Button")));
    EXPECT_FALSE(IsInteractable(absorb("Skills/0/Button")));
    EXPECT_EQ(Save().SkillStone, 5);
    EXPECT_EQ(TextOf("TopSkillStone/Text"), "5");
    EXPECT_THAT(FindScreenFaults(), IsEmpty());
}

TEST_F(SkillTest, TheDearestLevelsFitTheirRows) {
    PutSave([](SavedData& save) {
        saves::FullyUpgraded(save);
        // One level below the upgraded save leaves a next level to buy, and so the highest price
        // to fit in. The floor of 1 keeps a skill with a single level unlocked.
        for (auto& [id, data] : save.SkillDatas)
            data.l = std::max(data.l - 1, 1);
    });
    Tap("ButtonBarView/View/ButtonSkill");
    EXPECT_EQ(TextOf(Skill(skills::kWave, "Skills/5/Button/Reward/Text")), "576.24K");
    EXPECT_THAT(FindScreenFaults(), IsEmpty());
}

TEST_F(GemTest, ALevelShowsItsProgressOrItsLimitAsOfTheLastOpening) {
    // Above 1000, ten gems make one level. 1019 gives 1001 with 9 of 10 towards the next, 1009
    // shows plain 1000 without its remainder, and 3000 gives 1000 + 2000 / 10 = 1200, the limit of
    // that gem.
    const struct {
        int id;
        int count;
        const char* level;
    } cases[] = {{50001, 0, "Lv.0"},
                 {50002, 1000, "Lv.1000"},
                 {50003, 1009, "Lv.1000"},
                 {50004, 1019, "Lv.1001<color=#c00000>(9 / 10)</color><color=#D1D8E1></color>"},
                 {50006, 3000, "Lv.1200(最大)"},
                 {50010, 1000, "Lv.1000(最大)"}};
    PutSave([&cases](SavedData& save) {
        saves::Early(save);
        for (const auto& gem : cases)
            save.GemDatas[gem.id].l = gem.count;
    });
    Tap("ButtonBarView/View/ButtonGem");
    for (const auto& gem : cases)
        EXPECT_EQ(TextOf(Gem(gem.id, "Lv")), gem.level);
    EXPECT_EQ(TextOf(Gem(50006, "Desc")), "胡萝卜金币收益+72%");
    EXPECT_THAT(FindScreenFaults(), IsEmpty());

    // Adding gems while the panel is open leaves its text alone; closing and reopening it brings
    // the new level.
    Player().AddGemDatas(50001, 37);
    EXPECT_EQ(TextOf(Gem(50001, "Lv")), "Lv.0");
    Tap("GemView/View/ButtonX");
    Tap("ButtonBarView/View/ButtonGem");
    EXPECT_EQ(TextOf(Gem(50001, "Lv")), "Lv.37");
}

} // namespace
} // namespace velmora
