/*
 * Covers the toolkit's interface helpers on a canvas that is spawned anew for each test: click
 * bindings, cool-downs, views, sprites, connecting lines and tweens. FakeGame stands in for the
 * game and notes sounds and alerts in one event list, to which the callbacks also write, so the
 * order between them can be checked. Tests of movement advance the engine by frames or seconds and
 * then read the node's state.
 */
#include "platform/Assets.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "support/EngineTest.h"
#include "toolkit/FakeGame.h"
#include "toolkit/MyResources.h"
#include "toolkit/tween/ToolsTween.h"
#include "toolkit/tween/UITweenUtility.h"
#include "toolkit/ui/CanvasCoordinateConverter.h"
#include "toolkit/ui/ClickDelayManager.h"
#include "toolkit/ui/ToolsLine.h"
#include "toolkit/ui/ToolsListener.h"
#include "toolkit/ui/ToolsUI.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InterfaceTest : public EngineTest {
protected:
    FakeGame m_Game;
    Node& m_Canvas = Spawn(Blueprint("Canvas").With<Canvas>());
};

TEST_F(InterfaceTest, AButtonSoundsAndThenCallsOnlyItsLatestBinding) {
    Node& node = m_Canvas.Instantiate(Blueprint("Buy").With<Button>());
    Button& button = node.At<Button>();
    const auto note = [&](const std::string& text, int id) { m_Game.events.push_back(text + std::to_string(id)); };

    // Although the button was disabled before it was bound, the clicks below take effect.
    button.SetEnabled(false);
    ToolsListener::OnClickAddListener(node, note, "old", 1);
    // Binding again replaces "old" instead of adding to it, so one click gives one sound and one
    // call.
    ToolsListener::OnClickAddListener(node, note, "new", 2, AudioClipType::skill);
    button.OnClick();
    ToolsListener::OnClickAddListener(
        node, [&](Node& go) { note(go.GetName(), 3); }, std::ref(node));
    button.OnClick();
    // An empty delegate still sounds, hence the lone "Pop".
    ToolsListener::OnClickAddListener(node, MyDelegateFun1(), 4, AudioClipType::Pop);
    button.OnClick();
    // Binding nothing removes the sound as well, so the click after it leaves no event.
    ToolsListener::BindClick(node, {});
    button.OnClick();
    EXPECT_THAT(m_Game.events, ElementsAre("skill", "new2", "DefaultButton", "Buy3", "Pop"));

    // A node that was not found is passed over silently; one that exists but has no Button is
    // logged.
    ToolsListener::OnClickAddListener(m_Canvas.Find("Missing"), [] {});
    ToolsListener::OnClickAddListener(m_Canvas, [] {});
    EXPECT_THAT(TakeErrors(), ElementsAre("[ToolsListener] Canvas 节点上未找到 [Button] 组件！"));
}

TEST_F(InterfaceTest, AToggleCallsBackOnlyWhenSwitchedOn) {
    Node& node = m_Canvas.Instantiate(Blueprint("Tab").With<Toggle>());
    ToolsListener::OnClickToggleAddListener(
        node, [&](int id) { m_Game.events.push_back(std::to_string(id)); }, 5);
    // Three switches give two calls, since switching off brings neither sound nor callback.
    for (const bool on : {true, false, true})
        node.At<Toggle>().SetOn(on);
    EXPECT_THAT(m_Game.events, ElementsAre("DefaultButton", "5", "DefaultButton", "5"));
}

TEST_F(InterfaceTest, ACoolDownEndsWithItsLastTickHoweverOftenItIsTried) {
    ClickDelayManager delays;
    // False means that the action may go ahead, and the same call starts the cool-down. While it
    // runs, Check returns true and shows an alert. Keys do not affect each other.
    EXPECT_FALSE(delays.Check("CDK", 3));
    EXPECT_FALSE(delays.Check("Other", 9));
    for (int tick = 0; tick < 3; ++tick) {
        // Trying again must not restart the count, or the three updates would not be enough to end
        // it.
        EXPECT_TRUE(delays.Check("CDK", 3));
        delays.Update();
    }
    EXPECT_FALSE(delays.Check("CDK", 3));
    EXPECT_THAT(m_Game.events, ElementsAre("BText102", "BText102", "BText102"));
}

TEST_F(InterfaceTest, AViewIsMadeOnceAndAsleep) {
    struct Sleeper : Component {
        // Fails the test if the view is created active, since Awake would then run.
        void Awake() override { ADD_FAILURE(); }
    };
    Assets::Get().AddTemplate("Prefabs/UIControl/Dice", [] { return Blueprint("Any").With<Sleeper>(); });
    const Node* view = MyResources::GetOrCreateView(m_Canvas, "Dice");
    ASSERT_TRUE(view);
    EXPECT_EQ(MyResources::GetOrCreateView(m_Canvas, "Dice"), view);

    EXPECT_FALSE(MyResources::GetOrCreateView(m_Canvas, "None"));
    EXPECT_THAT(TakeErrors(), ElementsAre("[MyResources] LoadViewTemplate url:Prefabs/UIControl/None"));
    // Neither the repeated request nor the failed one has added a child.
    EXPECT_EQ(m_Canvas.GetChildren().size(), 1u);
}

TEST_F(InterfaceTest, AnAtlasIsNotRememberedBeyondItsEngine) {
    // The second run would meet a sprite of the engine that has ended if the atlas were cached
    // across Restart.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(MyResources::LoadSprite("Art/Common", "GC"), MyResources::LoadSprite("Art/Common/GC"));
        Restart();
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(InterfaceTest, ALineJoinsTwoNodesBehindThem) {
    const Node& model = m_Canvas.Instantiate(Blueprint("Line").Hidden());
    const Node& from = m_Canvas.Instantiate(Blueprint("1"));
    // Columns are end point, rotation and length, with the start at the origin. Rotation 0 points
    // down, so (100, 0) gives 90 degrees, length 100 and a centre at (50, 0). Coinciding points
    // give a length of 1, not 0.
    const std::tuple<Vec2, float, float> cases[] = {
        {{0, 0}, 0, 1}, {{0, -100}, 0, 100}, {{100, 0}, 90, 100}, {{0, 50}, -180, 50}};
    for (const auto& [end, rotation, length] : cases) {
        const Node* line = ToolsLine::CreateLine(&from, &m_Canvas.Instantiate(Blueprint("2").At(end)), model, m_Canvas);
        RunFrames();
        // Being the first child puts the line behind its siblings, as later ones are drawn on top.
        EXPECT_EQ(line, m_Canvas.GetChildren().front().get());
        EXPECT_EQ(line->GetName(), "1_2");
        EXPECT_EQ(line->GetPosition(), end / 2);
        EXPECT_NEAR(line->GetRotation(), rotation, 1e-3);
        EXPECT_EQ(line->GetSize(), (Vec2{25, length}));
    }
}

TEST_F(InterfaceTest, AnIconFliesFromTheFieldOntoTheBar) {
    Node& eye = Spawn(Blueprint("Camera").With<Camera>(10.8f));
    eye.SetDepth(-5);
    const Node& bar =
        m_Canvas.Instantiate(Blueprint("Bar", {Blueprint("Coins").Size(200).With<Widget>()}).At(100, 800));
    Node& icon = m_Canvas.Instantiate(Blueprint("Icon").Scaled(2));
    RunFrames();
    // The widget lies at (100, 800) from the canvas centre. Screen coordinates start at a corner
    // and y runs the other way, so with the centre at (540, 960) that is (640, 160).
    EXPECT_TRUE(ToolsUI::IsPointerOverUI({640, 160}));
    EXPECT_FALSE(ToolsUI::IsPointerOverUI({540, 960}));

    const Vec2 start = CanvasCoordinateConverter::WorldToCanvas({1, -2}, icon, eye.At<Camera>());
    // One world unit is 100 canvas units here.
    EXPECT_LT((start - Vec2{100, -200}).Length(), 0.01f);
    // A depth of −6 lies behind the camera at −5, and such a point converts to zero.
    EXPECT_EQ(CanvasCoordinateConverter::WorldToCanvas({1, -2}, icon, eye.At<Camera>(), -6), Vec2{});

    const Node* handedBack = nullptr;
    UITweenUtility::MoveAndScaleToUI(icon, bar.At("Coins"), 1, [&](Node& node) { handedBack = &node; });
    RunSeconds(0.3);
    // On the way the icon swells to 1.2 times its own scale of 2.
    EXPECT_NEAR(icon.GetScale().x, 2.4f, 1e-3);
    RunSeconds(0.8);
    EXPECT_EQ(icon.GetWorldPosition(), (Vec2{100, 800}));
    // After 1.1 seconds the icon has arrived but has not been handed back; at 1.2 the callback has
    // run and the scale is restored.
    EXPECT_FALSE(handedBack);
    RunSeconds(0.1);
    EXPECT_EQ(handedBack, &icon);
    EXPECT_EQ(icon.GetScale(), (Vec2{2, 2}));
}

TEST_F(InterfaceTest, OverlappingSquashesEndAtTheNormalSize) {
    Node& crop = Spawn(Blueprint("Crop"));
    // The second squash starts while the first still runs. Taking the deformed scale as its
    // resting size would leave the crop distorted for good.
    for (int hit = 0; hit < 2; ++hit) {
        ToolsTween::TweenScale(crop, {1, 1}, {1.4f, 0.6f}, 1, 0.1f);
        RunFrames(3);
        EXPECT_GT(crop.GetScale().x, 1.1f);
    }
    RunFrames(3);
    EXPECT_EQ(crop.GetScale(), (Vec2{1, 1}));
}

} // namespace

} // namespace velmora
