/*
 * Runs the playtest program on a temporary folder, cuts its saving short by SIGKILL or by a limit
 * on file size, and lets a second program load what is left. The record's save time, counted in
 * steps from the start of the earlier run, tells which suspend wrote it. Start moves the clock on
 * by 10,000 while 500 suspends use 5,000, so the save times of two runs cannot overlap.
 */
#include "process/Process.h"
#include "support/EngineTest.h"

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// Each "suspend" saves and then moves the clock on, so a save's time tells which of them wrote it.
class SaveSurvival : public Test {
protected:
    static constexpr int kStep = 10;

    void Start() {
        m_Time += 1000 * kStep;
        m_Game.emplace(m_Data.GetPath(), Process::Command{"--time", std::to_string(m_Time)});
        ASSERT_TRUE(m_Game->Do("boot"));
    }

    /// How many steps after `start` the loaded record was saved.
    std::int64_t StepOfLoadedSave(std::int64_t start) {
        // The first suspend of a run gives 0, as it saves before the clock moves; a save 30 after
        // the start gives 30 / 10 = 3.
        return (Json::Parse(m_Game->GetRecord()).Find("LastSavedTimer")->AsInteger().value() - start) / kStep;
    }

    const TempFolder m_Data;
    const std::string m_Save = m_Data.GetPath() + "/SData.txt";
    const std::string m_Suspend = "suspend " + std::to_string(kStep);
    std::int64_t m_Time = 1'800'000'000;
    std::optional<Playtest> m_Game;
};

// VELMORA_KILLS=500 makes it a long run.
TEST_F(SaveSurvival, AKillLeavesTheSaveThatWasBeingWrittenOrTheOneBefore) {
    const char* wanted = std::getenv("VELMORA_KILLS");
    const int kills = wanted ? std::stoi(wanted) : 12;
    std::string saves;
    for (int i = 0; i < 500; ++i)
        saves += m_Suspend + '\n';

    std::mt19937 random;
    int withDraft = 0;
    int withoutSave = 0;
    Start();
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        m_Game->Write(saves);
        // Once a suspend is answered, this run has saved; a kill before that could leave the
        // previous run's record.
        ASSERT_TRUE(m_Game->ReadLine());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        m_Game->Signal(SIGKILL);
        ASSERT_EQ(m_Game->Wait(), -SIGKILL);

        // The first answer was taken before the kill, so counting the rest gives the last one's
        // step, from zero.
        int lastFinished = 0;
        while (m_Game->ReadLine())
            ++lastFinished;
        withDraft += fs::exists(m_Save + ".tmp");
        withoutSave += !fs::exists(m_Save);

        const std::int64_t start = m_Time;
        Start();
        // The kill may fall between a save and its answer: after five answers, step 4 or 5 is
        // right.
        EXPECT_THAT(StepOfLoadedSave(start), AnyOf(lastFinished, lastFinished + 1)) << "after kill " << kill;
    }
    std::cout << "Of " << kills << " kills, " << withDraft << " fell between the creation of the draft and its rename, "
              << withoutSave << " of them while only the backup was there.\n";
}

TEST_F(SaveSurvival, AFullDiskLeavesTheOldSave) {
    Start();
    for (int step = 0; step <= 3; ++step)
        m_Game->Do(m_Suspend);

    m_Game->LimitFileSize(fs::file_size(m_Save) / 2);
    // Takes the earlier lines away, so that the next log begins with the failed save.
    m_Game->Ask("log");
    EXPECT_TRUE(m_Game->Do(m_Suspend));
    EXPECT_THAT(*m_Game->Ask("log").Find("lines")->AsArray()->at(0).AsString(), HasSubstr("error during saving"));
    EXPECT_TRUE(m_Game->Do("quit"));
    EXPECT_EQ(m_Game->Wait(), 0);

    const std::int64_t start = m_Time;
    Start();
    // The fourth suspend saved at step 3; the one under the limit would have given 4.
    EXPECT_EQ(StepOfLoadedSave(start), 3);
}

} // namespace
} // namespace velmora
