/*
 * Runs two toolkit behaviours in simulated time: one that lets the screen sleep when input stops,
 * and one that moves a camera after a target.
 */
#include "platform/system/Application.h"
#include "platform/ui/Input.h"
#include "support/EngineTest.h"
#include "toolkit/behaviours/CameraFollow.h"
#include "toolkit/behaviours/DynamicScreenControl.h"

namespace velmora {
namespace {

using BehaviourTest = EngineTest;

TEST_F(BehaviourTest, TheScreenMaySleepOnlyWhileThePlayerIsIdleOrAway) {
    const Application& app = Application::Get();
    Spawn(Blueprint("Screen").With<DynamicScreenControl>());
    RunSeconds(29.5);
    EXPECT_EQ(app.GetSleepTimeout(), kNeverSleep);
    // 29.5 + 1.6 = 31.1 seconds without input, which is past the idle limit.
    RunSeconds(1.6);
    EXPECT_EQ(app.GetSleepTimeout(), 10);

    Input::Get().Push({InputEvent::Type::Move});
    RunSeconds(29);
    EXPECT_EQ(app.GetSleepTimeout(), kNeverSleep);

    m_Engine->SetPaused(true);
    EXPECT_EQ(app.GetSleepTimeout(), kSystemSleepSetting);
    m_Engine->SetPaused(false);
    // Resuming restarts the idle time; counted on from the input above, 58 seconds would have
    // passed the limit.
    RunSeconds(29);
    EXPECT_EQ(app.GetSleepTimeout(), kNeverSleep);
}

TEST_F(BehaviourTest, TheCameraFollowsAlongItsFreeAxisWhileItHasATarget) {
    Node& camera = Spawn(Blueprint("Camera").At(0, 3));
    Node& robot = Spawn(Blueprint("Robot").At(4, 9));
    CameraFollow& follow = camera.Add<CameraFollow>();
    follow.target = &robot;
    follow.offset = {1, 1};
    follow.freazeY = true;
    RunSeconds(3);
    // Losing the target must leave the camera where it is: x stays at 4 + 1 = 5, and the frozen y
    // keeps its 3.
    robot.Destroy();
    RunSeconds(1);
    EXPECT_NEAR(camera.GetPosition().x, 5, 1e-3);
    EXPECT_EQ(camera.GetPosition().y, 3);
    EXPECT_EQ(camera.GetDepth(), -5);
}

} // namespace

} // namespace velmora
