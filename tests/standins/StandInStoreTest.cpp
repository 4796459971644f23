#include "standins/StandInStore.h"

#include "support/EngineTest.h"

namespace velmora {
namespace {

using StandInStoreTest = EngineTest;

TEST_F(StandInStoreTest, AnswersInALaterFrameUnlessItIsGone) {
    std::vector<int> codes;
    {
        StandInStore store;
        store.RegisterComplianceCallback([&](int code, const std::string&) { codes.push_back(code); });
        store.StartCompliance("ann");
        store.SetComplianceCode(1001);
        store.StartCompliance("ann");
        EXPECT_THAT(codes, testing::IsEmpty());
        RunFrames();
        // The store is destroyed with this request pending, so the frame run afterwards must add
        // no third code.
        store.StartCompliance("ann");
    }
    RunFrames();
    EXPECT_THAT(codes, testing::ElementsAre(500, 1001));
}

} // namespace

} // namespace velmora
