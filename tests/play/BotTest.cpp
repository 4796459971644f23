/*
 * Lets a bot play from a new save over simulated hours, prints how far it got and checks a few low
 * marks. The bot alternates stretches of play and absence; afterwards the test reads its progress
 * record and the save. The report is printed whether or not the checks pass.
 */
#include "playtest/Bot.h"

#include "PlayTest.h"
#include "tables/GameConfig.h"
#include "tables/MyTreeConfig.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace velmora {
namespace {

using testing::Contains;
using testing::Ge;

constexpr double kMinute = 60;
constexpr int kFirstSkill = 90001;

class BotTest : public PlayTest {
protected:
    static std::string SkillLevels(const SavedData& save) {
        std::vector<int> levels;
        // Keeps the four skills from 90001 to 90004 and joins their levels with slashes in the
        // order of the container.
        for (const auto& [skill, data] : save.SkillDatas)
            if (skill >= kFirstSkill && skill < kFirstSkill + 4)
                levels.push_back(data.l);
        return fmt::format("{}", fmt::join(levels, "/"));
    }
};

// VELMORA_BOT_HOURS=100 makes it a long run, which tells how far a player gets.
TEST_F(BotTest, PlaysFromANewSaveThroughRestartsAndGapsAndBuysOnAndOn) {
    const char* wanted = std::getenv("VELMORA_BOT_HOURS");
    // A value that does not start with a number makes stod throw, which fails the test.
    const double hours = wanted ? std::stod(wanted) : 1.5;
    // Times are in seconds: 900 of play and 3600 away in the short run, 3600 and 10800 in the long
    // one.
    Bot bot(*this, {.played = wanted ? 60 * kMinute : 15 * kMinute,
                    .offline = wanted ? 3 * 60 * kMinute : 60 * kMinute,
                    .shopping = 60});
    bot.Play(hours);
    Boot();

    const Bot::Progress& progress = bot.GetProgress();
    const SavedData& save = Save();
    std::cout << fmt::format(
        "After {:.1f} hours, {:.1f} of them played in {} sessions: level {}, {} tree levels on {} of {} nodes, "
        "{:.4g} coins, {} gold bricks, {:.4g} skill stones, {} talent points, {} talents learned, skill levels {}, "
        "trade levels {} and {}, {} videos watched; the bottom bar shows {}; the cheapest next tree level is {}.\n",
        progress.hours, progress.hoursPlayed, progress.sessions, save.PlayerLevel, progress.treeLevels,
        progress.treeNodes, Tables().m_MyTreeConfig->GetInfos().size(), save.GC, save.GI, save.SkillStone,
        save.TalentPoint,
        std::ranges::count_if(save.TalentDatas, [](const auto& talent) { return talent.second.l > 0; }),
        SkillLevels(save), save.CollectLv, save.CollectLv2, progress.adsWatched, fmt::join(progress.unlocked, ", "),
        progress.cheapestTreeLevel);
    // A negative value means that no such stretch occurred.
    if (progress.firstStallAt >= 0)
        std::cout << fmt::format("The first hour without a tree level began after {:.2f} hours of play ({}); the "
                                 "longest such stretch lasted {:.2f} hours.\n",
                                 progress.firstStallAt, progress.firstStall, progress.longestStall);

    EXPECT_EQ(save.NoviceEnd, 1);
    // These are floors, not exact figures, so they hold for the short run as well as for a longer
    // one.
    EXPECT_THAT(progress.treeLevels, Ge(10));
    EXPECT_THAT(save.PlayerLevel, Ge(1));
    EXPECT_THAT(progress.unlocked, Contains("ButtonTalent"));
}

} // namespace
} // namespace velmora
