#include "playtest/Monkey.h"

#include "PlayTest.h"

#include <fmt/ranges.h>

namespace velmora {
namespace {

using testing::IsEmpty;

class MonkeyTest : public PlayTest {};

// VELMORA_MONKEY_ACTIONS=1000000 makes it a long run; VELMORA_MONKEY_SEED picks another monkey.
TEST_F(MonkeyTest, RandomTapsDragsPausesVideosAndRestartsLeaveTheGameWhole) {
    const char* wanted = std::getenv("VELMORA_MONKEY_ACTIONS");
    const char* seed = std::getenv("VELMORA_MONKEY_SEED");
    PutSave(saves::Early);
    Monkey monkey(*this, seed ? std::stoull(seed) : 1);
    monkey.Run(wanted ? std::stoll(wanted) : 1500);

    std::cout << fmt::format("The monkey's actions: {}.\n", fmt::join(monkey.GetCounts(), ", "));
    EXPECT_THAT(monkey.GetFaults(), IsEmpty());
}

} // namespace
} // namespace velmora
