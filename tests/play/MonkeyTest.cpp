#include "playtest/Monkey.h"

#include "PlayTest.h"

#include <fmt/ranges.h>

namespace velmora {
namespace {

using testing::IsEmpty;

struct MonkeyTest : PlayTest, testing::WithParamInterface<void (*)(SavedData&)> {};

// VELMORA_MONKEY_ACTIONS=1000000 makes it a long run; VELMORA_MONKEY_SEED picks another monkey.
TEST_P(MonkeyTest, RandomTapsDragsPausesVideosAndRestartsLeaveTheGameWhole) {
    const char* wanted = std::getenv("VELMORA_MONKEY_ACTIONS");
    const char* seed = std::getenv("VELMORA_MONKEY_SEED");
    PutSave(GetParam());
    Monkey monkey(*this, seed ? std::stoull(seed) : 1);
    monkey.Run(wanted ? std::stoll(wanted) : 5000);

    std::cout << fmt::format("The monkey's actions: {}.\n", fmt::join(monkey.GetCounts(), ", "));
    EXPECT_THAT(monkey.GetFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Values(saves::Early, saves::FullyUpgraded),
                         [](const auto& save) { return save.param == saves::Early ? "Early" : "FullyUpgraded"; });

} // namespace
} // namespace velmora
