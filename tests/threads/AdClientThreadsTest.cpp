/*
 * Sets real threads against the ad client to check that callbacks reach the main thread in order,
 * once, and not after the client is gone. ScriptedJava exposes the listener the client registered,
 * so a test can call it from a thread of its own. What arrives is delivered while RunFrames runs,
 * so the tests pump frames before they look.
 */
#include "ads/AdClientTest.h"
#include "ads/ScriptedJava.h"

namespace velmora {
namespace {

using AdClientThreadsTest = AdClientTest<ScriptedJava>;

TEST_F(AdClientThreadsTest, ActionsOfManyThreadsRunOnTheMainOneInOrderWithOrWithoutAContext) {
    constexpr int kThreads = 4;
    constexpr int kActions = 500;
    for (const bool hasContext : {true, false}) {
        if (!hasContext)
            m_Sdk->CaptureMainThreadContext({});
        std::vector<int> counts(kThreads);
        std::vector<std::jthread> threads;
        for (int& count : counts)
            threads.emplace_back([this, &count] {
                // An action that throws is logged and must not hold up those queued behind it.
                m_Sdk->DispatchToMainThread([] { throw std::runtime_error("thrown"); });
                for (int i = 0; i < kActions; ++i)
                    m_Sdk->DispatchToMainThread([this, &count, i] {
                        EXPECT_TRUE(m_Sdk->IsMainThread());
                        // count needs no lock, as the main thread alone changes it; matching i
                        // proves the order within one thread.
                        EXPECT_EQ(count++, i);
                    });
            });
        RunFrames(100);
        // Clearing joins the threads; the frames after it run whatever was queued late.
        threads.clear();
        RunFrames();
        EXPECT_THAT(counts, testing::Each(kActions));
        EXPECT_EQ(TakeLog(), std::vector<std::string>(kThreads, "thrown"));
    }
}

TEST_F(AdClientThreadsTest, ALoadAnswerThatRacesItsCallIsDeliveredOnceWithTheHandle) {
    for (int round = 0; round < 100; ++round) {
        std::jthread library;
        // Runs inside the load call, so the listener may fire before the handle "h" has been
        // returned.
        m_Java->m_Answer = [&] {
            library = std::jthread([listener = m_Java->m_Listener] {
                listener("onSuccess", {});
                listener("onSuccess", {});
            });
            return "h";
        };
        Ads().LoadBannerAd(Request(), NoteLoaded(), NoteFailure());
        RunFrames();
        library.join();
        RunFrames();
        ASSERT_THAT(TakeHeard(), ElementsAre("loaded h"));
    }
}

TEST_F(AdClientThreadsTest, CallbacksThatOutliveTheClientAndTheEngineDoNothing) {
    Init();
    // Copied now because the next call registers another listener in its place.
    const Java::Listener init = m_Java->m_Listener;
    Ads().ShowRewardVideoAutoAd(Request(), m_Recorder);
    std::jthread library([init, video = m_Java->m_Listener](std::stop_token stop) {
        while (!stop.stop_requested()) {
            init("onSuccess", {});
            video("onAdClick", {});
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });
    // Waits for a first event, so the thread is known to be calling when the client is destroyed.
    while (TakeHeard().empty())
        RunFrames();

    m_Sdk.reset();
    RunFrames(10);
    Restart();
    m_Sdk.emplace().CaptureMainThreadContext();
    RunFrames(100);
    // Assigning an empty jthread requests the stop and joins, so no call can come after this line.
    library = {};
    RunFrames();
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_FALSE(m_Sdk->IsInitialized());
}

} // namespace
} // namespace velmora
