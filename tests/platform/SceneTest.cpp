/*
 * Runs small node trees through the engine frame by frame and checks when components are called,
 * how routines wait and how tweens move nodes. Witness writes its callbacks into a shared list
 * whose order the tests compare, while Ticker counts finished waits and fixed steps. Changes such
 * as destroying a node or loading a scene take effect in a later frame, so the tests look both
 * before and after RunFrames.
 */
#include "platform/scene/Tween.h"
#include "platform/system/Application.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using SceneTest = EngineTest;
using testing::ElementsAre;
using Calls = std::vector<std::string>;

struct Witness : Component {
    explicit Witness(Calls* record) : calls(record) {}

    // The node's name goes first, so one list can show the order of calls across several nodes.
    void Note(const char* call) { calls->push_back(GetNode().GetName() + "." + call); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

    // Borrowed from the test. The list must outlive the component, because OnDestroy still writes
    // to it.
    Calls* calls;
};

struct Ticker : Component {
    // The increment comes after the wait, so ticks counts finished periods and is still 0 while
    // the first one runs.
    Routine Tick(float period) {
        for (;; ++ticks)
            co_await Seconds(period);
    }

    Routine SwitchOffAndGoOn() {
        co_await NextFrame();
        // Switching the node off does not cut the running code short: the first increment is still
        // reached. The routine is gone by its next wait, although the node is active again by
        // then.
        GetNode().SetActive(false);
        GetNode().SetActive(true);
        ++ticks;
        co_await NextFrame();
        ++ticks;
    }

    void FixedUpdate() override { ++steps; }

    int ticks = 0;
    int steps = 0;
};

TEST_F(SceneTest, ComponentsWakeWhenFirstActiveAndGoAtTheEndOfTheFrame) {
    Calls calls;
    Node& parent = Spawn(Blueprint("A", {Blueprint("B").With<Witness>(&calls).Hidden()}).With<Witness>(&calls));
    RunFrames();
    // B is hidden and stays silent. The exchange also empties the list, so the next check sees
    // just the later calls.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("A.Awake", "A.Enable", "A.Start", "A.Update"));

    parent.At("B").SetActive(true);
    const NodeRef child = &parent.At("B");
    parent.Destroy();
    // Destroy leaves the nodes standing until the frame runs. B, woken just before, then gets
    // neither Start nor Update, and both nodes are disabled before either is destroyed, parent
    // first.
    EXPECT_TRUE(child);
    RunFrames();
    EXPECT_FALSE(child);
    EXPECT_THAT(calls, ElementsAre("B.Awake", "B.Enable", "A.Disable", "B.Disable", "A.Destroy", "B.Destroy"));
}

TEST_F(SceneTest, OnlyLiveComponentsHearOfEachChangeOfTheAppOnce) {
    Calls calls;
    Spawn(Blueprint("A", {Blueprint("B").With<Witness>(&calls).Hidden()}).With<Witness>(&calls));
    RunFrames();
    calls.clear();

    // The first round begins with a SetPaused(false) that changes nothing, the second with a
    // SetPaused(true) that makes the next call the repeat. Both rounds must log the same four
    // calls.
    for (const bool twice : {false, true}) {
        m_Engine->SetPaused(twice);
        m_Engine->SetPaused(true);
        m_Engine->SetFocused(false);
        m_Engine->SetFocused(false);
        m_Engine->SetFocused(true);
        m_Engine->SetPaused(false);
    }
    // Quitting is asked for twice and frames run after each request, yet the list gains one Update
    // and one Quit.
    Application::Get().Quit();
    RunFrames();
    m_Engine->Quit();
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("A.Pause", "A.Blur", "A.Focus", "A.Resume", "A.Pause", "A.Blur", "A.Focus",
                                   "A.Resume", "A.Update", "A.Quit"));
    m_Engine.reset(); // Its nodes write down their end.
}

TEST_F(SceneTest, LoadingASceneSparesOnlyKeptNodes) {
    Stage& stage = Stage::Get();
    stage.AddScene("Next", [] { return std::vector{Blueprint("New")}; });
    Spawn(Blueprint("Old"));
    Spawn(Blueprint("Kept")).KeepAcrossScenes();

    stage.LoadScene("Next");
    // The load waits for the frame, so code that asks for a scene can still use the old nodes.
    EXPECT_TRUE(stage.GetRoot().Find("Old"));
    RunFrames();
    EXPECT_FALSE(stage.GetRoot().Find("Old"));
    EXPECT_TRUE(stage.GetRoot().Find("Kept") && stage.GetRoot().Find("New"));
}

TEST_F(SceneTest, RepeatingWaitsKeepTheirPaceAtEveryFrameRate) {
    for (const int rate : {30, 45, 60, 120}) {
        Ticker& ticker = Spawn(Blueprint("Ticker").With<Ticker>()).At<Ticker>();
        ticker.StartRoutine(ticker.Tick(0.1f));
        // One frame short of 60 seconds the 600th period is still open. At 45 frames per second a
        // period is 4.5 frames; rounding each wait up to 5 would give 540 ticks, so a wait must
        // pass its overshoot on to the next.
        RunFrames(60 * rate - 1, rate);
        EXPECT_EQ(ticker.ticks, 599) << rate;
        RunFrames(1, rate);
        EXPECT_EQ(ticker.ticks, 600) << rate;
    }
}

TEST_F(SceneTest, AStallIsNotCaughtUp) {
    Ticker& ticker = Spawn(Blueprint("Ticker").With<Ticker>()).At<Ticker>();
    ticker.StartRoutine(ticker.Tick(0.1f));
    // This one frame spans 36000 periods, yet the routine wakes once and the fixed steps stay
    // below ten.
    m_Engine->RunFrame(3600);
    RunFrames(5);
    EXPECT_EQ(ticker.ticks, 1);
    EXPECT_LT(ticker.steps, 10);
}

TEST_F(SceneTest, ARoutineThatDeactivatesItsNodeEndsAtItsNextWait) {
    Ticker& ticker = Spawn(Blueprint("Ticker").With<Ticker>()).At<Ticker>();
    const RoutineHandle routine = ticker.StartRoutine(ticker.SwitchOffAndGoOn());
    RunFrames(5);
    EXPECT_EQ(ticker.ticks, 1);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, StepsOfASequenceBeginWhereTheLastLeftOff) {
    Node& node = Spawn(Blueprint("Node"));
    int completions = 0;
    // The move and the first scaling start together; the appended scaling starts at 1 second, when
    // the longer of them ends. At 1.5 seconds it is halfway from 3 to 1, hence 2, which shows that
    // it starts from the scale it finds.
    Tweens::Get().Play(node, Tween::Move({60, 0}, 1)
                                 .Join(Tween::Scale(3, 0.5f))
                                 .Append(Tween::Scale(1, 1))
                                 .Eased(Ease::Linear)
                                 .OnComplete([&] { ++completions; }));
    RunSeconds(0.5);
    EXPECT_NEAR(node.GetPosition().x, 30, 0.01);
    RunSeconds(1);
    EXPECT_NEAR(node.GetScale().x, 2, 0.01);
    EXPECT_EQ(completions, 0);
    RunSeconds(1);
    EXPECT_EQ(node.GetScale(), (Vec2{1, 1}));
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneTest, TweensLoopAndEndWithTheirNode) {
    // After 1.25 seconds the second loop is a quarter done: Restart gives 25, Yoyo comes back from
    // 100 to 75 and Incremental goes on to 125.
    for (const auto& [type, angle] :
         {std::pair{LoopType::Restart, 25}, {LoopType::Yoyo, 75}, {LoopType::Incremental, 125}}) {
        Node& node = Spawn(Blueprint("Node"));
        const TweenId tween = Tweens::Get().Play(
            node, Tween::Rotate(100, 1).Eased(Ease::Linear).Loops(2, type).OnComplete([] { ADD_FAILURE(); }));
        RunSeconds(1.25);
        EXPECT_NEAR(node.GetRotation(), angle, 0.01);
        // The node goes before the two loops are over. The next second passes their end, so a
        // completion call would fail the test.
        node.Destroy();
        RunSeconds(1);
        EXPECT_FALSE(Tweens::Get().IsPlaying(tween));
    }
}

TEST(Ease, EveryCurveIsUnbrokenAndHasTheShapeOfItsName) {
    // Halfway along each of the usual curves, in the order of Ease.
    constexpr float kHalfway[] = {0.5f,     0.25f,    0.75f, 0.125f,     0.875f,    0.5f,     0.9375f,
                                  0.96875f, 0.96875f, 0.5f,  1.0876975f, 0.765625f, 1.015625f};
    // kHalfway is indexed by the enumerator's number, so a curve added or moved in Ease needs its
    // value at the same place. OutElastic must stay last for the loop to reach them all.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutElastic); ++ease) {
        EXPECT_EQ(Evaluate(Ease(ease), 0), 0) << ease;
        EXPECT_EQ(Evaluate(Ease(ease), 1), 1) << ease;
        EXPECT_NEAR(Evaluate(Ease(ease), 0.5f), kHalfway[ease], 1e-5) << ease;
        // Neighbouring samples may differ by 0.02, a slope of 20, which lets steep curves pass but
        // not a jump. Values above 1 are allowed, as some curves overshoot.
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Evaluate(Ease(ease), step / 1000.0f), Evaluate(Ease(ease), (step + 1) / 1000.0f), 0.02) << ease;
    }
}

} // namespace
} // namespace velmora
