/*
 * Places colliders in a physics world, steps it and checks which contacts the listeners hear and
 * where the bodies end up. The contact tests use an area of radius 2 at the world's origin and
 * targets one unit wide. Step runs a single frame and hands over what a listener heard in it, so
 * the order of calls in a test is the order of its steps. The last two tests follow moving bodies
 * over time instead.
 */
#include "platform/physics/Physics.h"

#include "support/EngineTest.h"

namespace velmora {
namespace {

using Kind = Collider::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down its node's contacts, and may react to them.
struct Listener : Component {
    void OnTriggerEnter(Collider& other) override { Note("+", other); }
    void OnTriggerExit(Collider& other) override { Note("-", other); }
    void OnCollisionEnter(Collider& other) override { Note("!", other); }

    void Note(const std::string& sign, Collider& other) {
        // Noted before react is called, so a reaction already finds the current contact in heard.
        heard.push_back(sign + other.GetNode().GetName());
        if (react && sign != "-")
            react(other.GetNode());
    }

    std::vector<std::string> heard;
    std::function<void(Node&)> react;
};

class PhysicsTest : public EngineTest {
protected:
    Node& Target(std::string name, Vec2 position) {
        return m_World.Instantiate(Blueprint(name).With<BoxCollider>(Kind::Target, Vec2{1, 1}).At(position));
    }

    Node& Area() { return m_World.Instantiate(Blueprint("area").With<CircleCollider>(Kind::Area, 2).With<Listener>()); }

    /// What the node's listener has heard by the end of one more step.
    std::vector<std::string> Step(const Node& node) {
        // One frame at 49.9 a second lasts just over 20 ms. The exchange below empties the list,
        // so each call returns only what is new.
        RunFrames(1, 49.9);
        return std::exchange(node.At<Listener>().heard, {});
    }

    Node& m_World = Spawn(Blueprint("World").With<PhysicsWorld>().At(100, 100));
};

TEST_F(PhysicsTest, AnAreaHearsOnceOfWhatItOverlapsAndOfSwitchingOnEitherSide) {
    Node& inside = Target("inside", {2.4f, 0});
    // The nearest point of this box is (1.5, 1.5), about 2.12 from the centre, so it stays outside
    // the circle although their bounding boxes overlap.
    Target("corner", {2, 2});
    Node& area = Area();
    // A second area in the same place: the two do not hear each other.
    Area();
    EXPECT_THAT(Step(area), ElementsAre("+inside"));
    EXPECT_THAT(Step(area), IsEmpty());

    for (Node* side : {&inside, &area}) {
        side->SetActive(false);
        side->SetActive(true);
        // Off and on again between two steps is still told as a leave and a new entry, whichever
        // side was switched.
        EXPECT_THAT(Step(area), ElementsAre("-inside", "+inside"));
    }
    inside.Destroy();
    EXPECT_THAT(Step(area), ElementsAre("-inside"));
}

TEST_F(PhysicsTest, CollidersFollowTheirNodesAndTheirParents) {
    Node& holder = Target("far", {50, 0});
    // 50 - 47 puts the crop at x = 3, where its box begins at 2.5, beyond the area's reach of 2.
    Node& crop = holder.Instantiate(Blueprint("crop").With<BoxCollider>(Kind::Target, Vec2{1, 1}).At(-47, 0));
    Node& area = Area();
    EXPECT_THAT(Step(area), IsEmpty());

    // Three times as wide, the box begins at 1.5. Moving the holder by 2 then takes it to 3.5, out
    // of reach until the area's radius doubles to 4.
    crop.SetScale(3);
    EXPECT_THAT(Step(area), ElementsAre("+crop"));
    holder.SetPosition({52, 0});
    EXPECT_THAT(Step(area), ElementsAre("-crop"));
    area.SetScale(2);
    crop.SetRotation(10);
    EXPECT_THAT(Step(area), ElementsAre("+crop"));
}

TEST_F(PhysicsTest, AContactIsDroppedWhenItsColliderWasSwitchedOffMeanwhile) {
    Target("coin", {0, 0});
    Node& first = Area();
    Node& second = Area();
    // Runs while the step's contacts are still being told. The first area has heard the coin
    // enter, so it also hears it leave; the second has not, and hears neither.
    first.At<Listener>().react = [](Node& coin) {
        coin.SetActive(false);
        coin.SetPosition({9, 9});
        coin.SetActive(true);
    };
    EXPECT_THAT(Step(first), ElementsAre("+coin", "-coin"));
    EXPECT_THAT(Step(second), IsEmpty());
}

TEST_F(PhysicsTest, ABodyIsCarriedWhereItIsToldAndStaysWhereItIsPut) {
    Target("crop", {3, 0});
    Node& robot = Area();
    auto& body = robot.Add<Rigidbody>(BodyType::Kinematic);
    // Carried to x = 1, the area reaches to 3 and touches the crop, which begins at 2.5.
    body.MovePosition({1, 0});
    EXPECT_THAT(Step(robot), ElementsAre("+crop"));
    RunSeconds(1);
    // The move is over once the target is reached; the body does not drift on.
    EXPECT_NEAR(robot.GetPosition().x, 1, 1e-5);

    robot.SetPosition({-5, 0});
    EXPECT_EQ(body.GetPosition(), (Vec2{-5, 0}));
    EXPECT_THAT(Step(robot), ElementsAre("-crop"));
    EXPECT_EQ(robot.GetPosition(), (Vec2{-5, 0}));
}

TEST_F(PhysicsTest, ABodyIsDrawnSmoothlyBetweenItsSteps) {
    constexpr float kSpeed = 30;
    constexpr double kFrameRate = 144; // Not a multiple of the steps' rate: some frames have no step, some one.
    Node& ball =
        m_World.Instantiate(Blueprint("ball").With<CircleCollider>(Kind::Solid, 1).With<Rigidbody>(BodyType::Dynamic));
    auto& body = ball.At<Rigidbody>();
    body.SetGravityScale(0);
    body.SetVelocity({kSpeed, 0});
    RunFrames(10, kFrameRate);

    for (int frame = 0; frame < 50; ++frame) {
        const float before = ball.GetPosition().x;
        RunFrames(1, kFrameRate);
        // The ball must advance by 30 / 144, about 0.21, in each frame, also in those without a
        // step.
        ASSERT_NEAR(ball.GetPosition().x - before, kSpeed / kFrameRate, 0.01) << frame;
    }
}

TEST_F(PhysicsTest, ACoinBouncesAndMayBeSentHomeFromInsideAContact) {
    const std::vector<Vec2> corners{{-30, -30}, {30, -30}, {30, 30}, {-30, 30}};
    Node& board = Spawn(Blueprint("Board", {Blueprint("floor").With<BoxCollider>(Kind::Solid, Vec2{900, 40}),
                                            Blueprint("coin")
                                                .With<PolygonCollider>(Kind::Solid, corners)
                                                .With<Rigidbody>(BodyType::Static)
                                                .With<Listener>()
                                                .At(0, 650)})
                            .With<PhysicsWorld>(100));
    Node& coin = board.At("coin");
    auto& body = coin.At<Rigidbody>();
    auto& listener = coin.At<Listener>();
    coin.At<Collider>().SetBounciness(0.7f);
    listener.react = [&](Node&) {
        // The first bounce is let through; the second contact sends the coin home.
        if (listener.heard.size() < 2)
            return;
        body.SetType(BodyType::Static);
        coin.SetPosition({0, 650});
        coin.SetRotation(0);
    };

    // The second drop must match the first, which shows that no speed or turn is left over from
    // it.
    for (int drop = 0; drop < 2; ++drop) {
        body.SetType(BodyType::Dynamic);
        body.SetGravityScale(30);
        RunSeconds(1);
        EXPECT_NEAR(coin.GetPosition().y, 650 - 9.81 * 30 / 2, 8);
        RunSeconds(2.4);
        // The coin rests at 50, half its height of 60 above the floor's top at 20, so it falls
        // 600. Keeping 0.7 of its speed it climbs back 0.7² = 0.49 of that, to 344, and is near
        // that peak after 3.4 seconds.
        EXPECT_NEAR(coin.GetPosition().y, 50 + 600 * 0.49, 25);
        RunSeconds(3);
        EXPECT_THAT(std::exchange(listener.heard, {}), ElementsAre("!floor", "!floor"));
        EXPECT_EQ(coin.GetPosition(), (Vec2{0, 650}));
    }
}

} // namespace
} // namespace velmora
