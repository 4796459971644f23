/*
 * Lets a Monkey act at random on the whole game and expects it to report no faults. MonkeyTest
 * does so from an early and from a fully upgraded save, and MonkeyChecks spoils a game on purpose
 * to show that the faults would be reported.
 */
#include "playtest/Monkey.h"

#include "PlayTest.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"
#include "toolkit/OutLog.h"

#include <fmt/ranges.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct MonkeyTest : PlayTest, testing::WithParamInterface<void (*)(SavedData&)> {};

// VELMORA_MONKEY_ACTIONS=1000000 makes it a long run; VELMORA_MONKEY_SEED picks another monkey.
TEST_P(MonkeyTest, RandomTapsDragsPausesVideosAndRestartsLeaveTheGameWhole) {
    const char* wanted = std::getenv("VELMORA_MONKEY_ACTIONS");
    const char* seed = std::getenv("VELMORA_MONKEY_SEED");
    PutSave(GetParam());
    // Without a seed from the environment it is 1, so that a failure can be repeated.
    Monkey monkey(*this, seed ? std::stoull(seed) : 1);
    monkey.Run(wanted ? std::stoll(wanted) : 5000);

    std::cout << fmt::format("The monkey's actions: {}.\n", fmt::join(monkey.GetCounts(), ", "));
    EXPECT_THAT(monkey.GetFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Values(saves::Early, saves::FullyUpgraded),
                         [](const auto& save) { return save.param == saves::Early ? "Early" : "FullyUpgraded"; });

/// That the monkey would see what it looks for.
class MonkeyChecks : public PlayTest {};

TEST_F(MonkeyChecks, TellAMinusBalanceAnErrorAndAScreenThatNothingCloses) {
    struct Case {
        std::function<void()> spoil;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {[] { OutLog::LogError("spoilt"); }, "the error log has spoilt"},
        {[] {
             Stage::Get().GetRoot().Instantiate(
                 Blueprint("Wall", {Blueprint("Glass").With<Widget>().Fill()}).With<Canvas>(1000));
         },
         "the screen is stuck: Wall/Glass would take the tap"},
        // Last, since the save keeps it.
        {[] { Save().GC = -5; }, "the balance GC is -5"},
    };
    PutSave(saves::Early);
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.fault);
        spoilt.spoil();
        Monkey monkey(*this, 1);
        // Just enough actions to reach the check for a stuck screen, which a shorter run would
        // miss.
        monkey.Run(Monkey::kActionsBetweenStuckChecks);
        EXPECT_THAT(monkey.GetFaults(), ElementsAre(HasSubstr(spoilt.fault)));
        // A restart removes the wall from the stage, so that a case finds no trace of the one
        // before.
        Restart();
        Boot();
    }
}

} // namespace
} // namespace velmora
