/*
 * Builds small screens from the kit's blueprints under a canvas and checks their layout and their
 * answers to fingers and keys. Show spawns a screen and runs the frames that lay it out. Input
 * goes through Send, which lets frames pass after each event; Drag is a series of such events, and
 * Tap is a drag that goes nowhere. After a change that affects the layout, a test has to run
 * frames again before it measures.
 */
#include "scenes/kit/Kit.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using namespace kit;
using Type = InputEvent::Type;

class KitTest : public EngineTest {
protected:
    // The screen is the canvas's one child, so the first child is the node that the caller asked
    // for.
    Node& Show(Blueprint screen) {
        Node& canvas = Spawn(Blueprint("Canvas", {std::move(screen)}).With<Canvas>());
        RunFrames();
        return *canvas.GetChildren().front();
    }

    void Send(InputEvent event) {
        Input::Get().Push(std::move(event));
        RunFrames();
    }

    /// From the node's centre, by that many pixels.
    void Drag(const Node& node, Vec2 by) {
        // The start is fixed before the press, because the node itself may move with what is being
        // scrolled. A drag by -200 goes in six moves of about 33 pixels, each handled in frames of
        // its own, and is let go at the end point.
        constexpr int kSteps = 6;
        const Vec2 start = Canvas::ScreenRectOf(node).Centre();
        Send({Type::Press, 0, start});
        for (int step = 1; step <= kSteps; ++step)
            Send({Type::Move, 0, start + by * step / kSteps});
        Send({Type::Release, 0, start + by});
    }

    void Tap(const Node& node) { Drag(node, {}); }
};

// Writes its index as its text, so a test can read which position a reused row stands for.
struct NumberedRow : Component, RecycledRow {
    void onUpdateItem(int position) override { GetNode().At<Text>().SetText(std::to_string(position)); }
};

TEST_F(KitTest, ARowSharesItsWidthAndGrowsWithItsText) {
    const Node& row = Show(Group("Row", Row{Icon("Icon", {}, 100), Label("Text", theme::Body).Grow()}).Width(500));
    // The icon keeps its 100, and the text gets what is left after the gap.
    EXPECT_EQ(row.At("Text").GetSize().x, 500 - 100 - theme::Gap);
    EXPECT_EQ(row.GetSize().y, 100);

    row.At<Text>("Text").SetText("开启商贸，自动售卖作物，为您带来丰厚金币回报。开启商贸，自动售卖作物。");
    RunFrames();
    EXPECT_GT(row.GetSize().y, 150);
    EXPECT_FALSE(row.At<Text>("Text").Overflows());
}

TEST_F(KitTest, AGridFillsItsRowsInTurnAndABadgeKeepsToItsCorner) {
    // Three columns have two gaps between them.
    constexpr float kCell = (400 - 2 * theme::Gap) / 3;
    const Node& grid = Show(
        Group("Grid",
              Grid(3, {Icon("0", {}, 100), Icon("1", {}, 100), Icon("2", {}, 100), Icon("3", {}, 100),
                       Icon("4", {}, 100).Add(Icon("Badge", {}, 30).Floating().Aligned(Align::End, Align::Start))}))
            .Width(400));
    EXPECT_EQ(grid.GetSize(), (Vec2{400, 200 + theme::Gap}));
    const Vec2 corner = Canvas::ScreenRectOf(grid).min;
    for (int item = 0; item < 5; ++item) {
        // The division of whole numbers gives the row: item 4 is in column 1 of row 1, at (kCell +
        // gap, 100 + gap).
        const Vec2 cell{(item % 3) * (kCell + theme::Gap), (item / 3) * (100 + theme::Gap)};
        const Vec2 centre = corner + cell + (Vec2{kCell, 100} / 2);
        EXPECT_LT((Canvas::ScreenRectOf(grid.At(std::to_string(item))).Centre() - centre).Length(), 0.01f) << item;
    }
    const Rect icon = Canvas::ScreenRectOf(grid.At("4"));
    // The badge takes no cell of the grid; its right and upper edges lie on those of the icon.
    EXPECT_EQ(Canvas::ScreenRectOf(grid.At("4/Badge")).min, (Vec2{icon.max.x - 30, icon.min.y}));
}

TEST_F(KitTest, ATextShrinksToFitButNotBelowWhatCanBeRead) {
    Text& text = Show(Label("Text", theme::Title, "成就与统计").Width(200)).At<Text>();
    // Five characters, each as wide as the text is high, fill 200 at size 40.
    EXPECT_EQ(text.GetFittedSize(), 40);
    EXPECT_FALSE(text.Overflows());

    text.SetText("成就与统计与商贸");
    // Eight would need 200 / 8 = 25, which is below the smallest size, so the text stays at that
    // size and runs over.
    EXPECT_EQ(text.GetFittedSize(), Text::kMinSize);
    EXPECT_TRUE(text.Overflows());
}

TEST_F(KitTest, ADragScrollsWithInertiaAndNeverClicks) {
    const Node& list =
        Show(ScrollList("List", Column{Spacer().Grow(0).Height(300), TextButton("Button", theme::skin::Confirm),
                                       Spacer().Grow(0).Height(5000)})
                 .Size(600, 600));
    Node& button = list.At("Viewport/Content/Button");
    int clicks = 0;
    button.At<Button>().onClick.AddListener([&] { ++clicks; });

    Tap(button);
    EXPECT_EQ(clicks, 1);
    // Begins on the button, and the content below gives it room to scroll. A click caused by it
    // would show in the last count.
    Drag(button, {0, -200});
    const float released = list.At<ScrollView>().GetScroll().y;
    RunSeconds(3);
    EXPECT_GT(list.At<ScrollView>().GetScroll().y, released + 100);

    // Scrolled out of the viewport, it cannot be reached.
    Tap(button);
    // The tap goes to the button's centre, which now lies outside the viewport, so the count is
    // still that of the first tap.
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, AnAreaPansOnBothAxesAndAListOnlyAlongItsOwn) {
    const Node& screen =
        Show(Group("Screen", Row{ScrollArea("Area", {3000, 3000}, {}).Size(400, 400),
                                 ScrollList("List", {Spacer().Grow(0).Size(3000, 3000)}).Size(400, 400)}));
    // The drag goes two to the left for each one up, so the area's x stays twice its y. The list's
    // content is just as wide, but its x must stay 0.
    for (const auto& [name, sideways] : {std::pair{"Area", 2.0f}, {"List", 0.0f}}) {
        const ScrollView& view = screen.At<ScrollView>(name);
        Drag(view.GetNode(), {-200, -100});
        const Vec2 released = view.GetScroll();
        EXPECT_GE(released.y, 100) << name;
        EXPECT_NEAR(released.x, sideways * released.y, 1) << name;

        // Flung to the left and up, it glides on that way.
        RunSeconds(2);
        EXPECT_GT(view.GetScroll().y, released.y + 50) << name;
        EXPECT_NEAR(view.GetScroll().x, sideways * view.GetScroll().y, 1) << name;
    }
}

TEST_F(KitTest, ARecycledListMakesOnlyTheRowsThatFit) {
    const Node& list = Show(RecycledRows("List", 184, Label("", theme::Body).With<NumberedRow>()).Size(600, 600));
    list.At<RecycledList>().SetTotalCount(1000);
    // A row of 184 and its gap take 200, so this offset brings row 500 to the top edge.
    list.At<ScrollView>().ScrollTo({0, 200 * 500});
    RunFrames();

    const Node& row = list.At("Viewport/Content/Item500");
    EXPECT_EQ(row.At<Text>().GetText(), "500");
    EXPECT_EQ(Canvas::ScreenRectOf(row).min, Canvas::ScreenRectOf(list).min);
    // A view of 600 holds three rows at 200 each; four exist for a list of a thousand.
    EXPECT_EQ(list.At("Viewport/Content").GetChildren().size(), 1 + 4);
}

TEST_F(KitTest, AWindowSwallowsTapsAndItsControlsWork) {
    const Node& popup = Show(Popup("Popup", Column{RadioGroup("Radio", Row{RadioButton("A"), RadioButton("B")}),
                                                   SliderBar("Slider", 20), TextField("Field", "")}));
    EXPECT_EQ(Ui::Get().HitTest({10, 10}), nullptr);
    // The point is inside the window but on none of its controls, so the window itself takes the
    // tap.
    EXPECT_EQ(Ui::Get().HitTest(Canvas::ScreenRectOf(popup).min + Vec2{20, 20}), popup.Get<Widget>());

    // The second tap on B must leave it on, as a radio button is not switched off by its own tap.
    for (const char* toggle : {"Radio/A", "Radio/B", "Radio/B"})
        Tap(popup.At(toggle));
    EXPECT_FALSE(popup.At<Toggle>("Radio/A").IsOn());
    EXPECT_TRUE(popup.At<Toggle>("Radio/B").IsOn());

    // Far beyond the end of the bar, so the value has to stop at 1.
    Drag(popup.At("Slider"), {2000, 0});
    EXPECT_EQ(popup.At<Slider>("Slider").GetValue(), 1);

    // The field has no focus before it is tapped, so this text must not arrive.
    Send({.type = Type::Text, .text = "unheard"});
    Tap(popup.At("Field"));
    Send({.type = Type::Compose, .text = "libao"});
    // The finished text replaces the composition, and its line break is dropped. The backspace
    // then removes a whole character, not one byte of it, which leaves two.
    Send({.type = Type::Text, .text = "A\n礼包"});
    Send({.type = Type::Backspace});
    EXPECT_EQ(popup.At<InputField>("Field").GetText(), "A礼");
    EXPECT_EQ(popup.At<Text>("Field/Composition").GetText(), "");
}

} // namespace
} // namespace velmora
