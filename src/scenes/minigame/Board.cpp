/*
 * Builds the pieces of the coin game as blueprints, with pictures and colliders worked out from
 * the same measures. Offsets are taken from the field's centre with y upwards, so the walls, pegs,
 * slots and coin fit together only if PegBoard, Slots and Coin get the same centre. Pegs and slots
 * carry a tag from GCCollisionEnter and a HitFlash, which looks for a child named "Flash". The
 * coin carries GCCollisionEnter itself and hangs on a static body, so it stays at home until that
 * body's type is changed.
 */
#include "scenes/minigame/Board.h"

#include "platform/physics/Physics.h"
#include "scenes/kit/Kit.h"
#include "scenes/minigame/BoardParts.h"
#include "toolkit/text/Format.h"
#include "views/minigame/GCCollisionEnter.h"

namespace velmora::board {
namespace {

using namespace kit;
using Corners = std::vector<Vec2>;

constexpr auto kSolid = Collider::Kind::Solid;

/// Within the frame.
constexpr Vec2 kField{840, 1120};
constexpr float kWallThickness = 200;

constexpr float kCoinRadius = 32;
constexpr int kCoinCorners = 8;
constexpr float kCoinFriction = 0.1f;
constexpr float kCoinHomeY = 478;

constexpr float kPegRadius = 13;
// Between two pegs 120 - 2 * 13 = 94 units stay free for a coin 64 wide. A smaller pitch, or a
// larger peg or coin, uses up that margin.
constexpr float kPegPitch = 120;
constexpr float kTopRowY = 350;
constexpr float kRowPitch = 108;
constexpr float kPegFlashSeconds = 0.45f;

/// Throws the coin back from a wall, down which it would otherwise fall past all pegs.
constexpr Vec2 kBumperSize{50, 130};

struct PegRow {
    int pegs;
    bool hasBumpers = false;
    float slideSeconds = 0; ///< There and back, by one peg's pitch; 0 for a fixed row.
};

// From the top down. Rows of four or six have pegs at 60 and 180 to either side of the middle,
// rows of five at 0, 120 and 240, so at rest a row of five stands under the gaps of an even one.
constexpr PegRow kRows[] = {{.pegs = 4, .slideSeconds = 2.3f}, {.pegs = 6},
                            {.pegs = 5, .hasBumpers = true},   {.pegs = 4, .slideSeconds = 3.1f},
                            {.pegs = 5, .hasBumpers = true},   {.pegs = 6}};

/// From left to right. The growth tree's text on the slot bonus calls the slots by these colours.
constexpr const char* kSlotColours[] = {"Grey", "Green", "Yellow", "Blue", "Red"};
constexpr int kSlotCount = std::size(kSlotColours);
constexpr Vec2 kSlotSize{kField.x / kSlotCount, 240};
constexpr float kSlotFlashSeconds = 1.6f;

// In a slot's space. The floor is a V, which turns the coin's last bounce sideways instead of out of the slot.
constexpr float kFloorRimY = 30;
constexpr float kFloorDipY = -36;

/// Pointed, so that the coin cannot lie on it. The tip stands above the slots and belongs to neither.
constexpr float kDividerWidth = 16;
constexpr float kDividerTip = 28;

Blueprint Placed(Blueprint piece, Vec2 position) {
    return piece.Floating().At(position);
}

// Turns a shape for the right half into one for the left. This also reverses the order of the
// corners, from anticlockwise to clockwise.
Corners Mirrored(Corners corners) {
    for (Vec2& corner : corners)
        corner.x = -corner.x;
    return corners;
}

Blueprint Peg() {
    return Group("Peg",
                 {Icon("Image", "Arcade/Peg", 2 * kPegRadius + 6), Icon("Flash", "Arcade/PegFlash", 96).Floating()})
        .Tagged(GCCollisionEnter::kPegTag)
        .With<CircleCollider>(kSolid, kPegRadius)
        .With<HitFlash>(kPegFlashSeconds);
}

/// For the left wall.
Blueprint Bumper() {
    // The corners are (-25, -65), (25, 0) and (-25, 65): a flat back to the wall and a tip towards
    // the field.
    const Vec2 half = kBumperSize / 2;
    return Picture("Bumper", "Arcade/Bumper")
        .Size(kBumperSize.x, kBumperSize.y)
        .With<PolygonCollider>(kSolid, Corners{-half, {half.x, 0}, {-half.x, half.y}});
}

void AddRow(Blueprint& board, const PegRow& row, float y) {
    // From the first peg to the last, so that the row is centred: four pegs span 360 and stand at
    // -180, -60, 60 and 180.
    const float span = kPegPitch * (row.pegs - 1);
    Blueprint pegs = Group("Pegs");
    for (int peg = 0; peg < row.pegs; ++peg)
        pegs.Add(Placed(Peg(), {kPegPitch * peg - span / 2, 0}));

    // Slide divides by these seconds, so the 0 of a fixed row must not reach it.
    if (row.slideSeconds > 0) {
        board.Add(Placed(Picture("Rail", "Arcade/Rail").Size(span + kPegPitch + 40, 20), {0, y}));
        // The body sits on the group, so the row moves as one. A reach of 60 to either side sweeps
        // one pitch of 120 in all.
        pegs.With<Rigidbody>(BodyType::Kinematic).With<Slide>(kPegPitch / 2, row.slideSeconds);
    }
    if (row.hasBumpers) {
        // 395, which puts the bumper's back at 420, flush with the wall. Half a turn makes the
        // left bumper fit the right side.
        const float x = (kField.x - kBumperSize.x) / 2;
        board.Add(Placed(Bumper(), {-x, y})).Add(Placed(Bumper().Rotated(180), {x, y}));
    }
    board.Add(Placed(pegs, {0, y}));
}

Blueprint Wall(Vec2 size, Vec2 position) {
    return Placed(Blueprint("Wall").With<BoxCollider>(kSolid, size), position);
}

Blueprint Slot(int index) {
    const Vec2 half = kSlotSize / 2;
    // Each slot brings half of the divider on either side: a strip from 76 to 84, which meets the
    // neighbour's to make the full 16.
    const float inner = half.x - kDividerWidth / 2;
    const Corners side{{inner, -half.y}, {half.x, -half.y}, half, {inner, half.y}};
    const Corners floor{{0, -half.y}, {half.x, -half.y}, {half.x, kFloorRimY}, {0, kFloorDipY}};

    const Blueprint multiplier =
        Group("Reward", Row{Label("Times", theme::Number, "×"), Label("Text", theme::Title.Sized(48))})
            .Gap(0)
            .Aligned(Align::Centre, Align::End)
            .Margin(8);
    const Blueprint flash =
        Picture("Flash", "Arcade/SlotFlash", Image::Fit::Stretch).Floating().Fill().Margin({0, -half.y, 0, 0});
    Blueprint slot = Picture(Format("xia{0}", index + 1), Format("Arcade/Slot{0}", kSlotColours[index]))
                         .Add(flash)
                         .Add(multiplier)
                         .Size(kSlotSize.x, kSlotSize.y)
                         .Tagged(GCCollisionEnter::kSlotTag)
                         .With<HitFlash>(kSlotFlashSeconds);
    // The V is not convex as a whole, but each of its halves is, so it is built from two.
    for (const Corners& corners : {side, Mirrored(side), floor, Mirrored(floor)})
        slot.With<PolygonCollider>(kSolid, corners);
    return slot;
}

Blueprint Divider() {
    const float height = kSlotSize.y + kDividerTip;
    // The collider is only the tip. With the divider raised by half the tip's height, the shoulder
    // at 106 comes level with the slots' upper edge at 120; below that the slots' own strips stop
    // the coin.
    const float shoulder = height / 2 - kDividerTip;
    const float half = kDividerWidth / 2;
    return Picture("Divider", "Arcade/Divider")
        .Size(kDividerWidth + 4, height)
        .With<PolygonCollider>(kSolid, Corners{{-half, shoulder}, {half, shoulder}, {0, height / 2}});
}

} // namespace

Blueprint PegBoard(Vec2 centre) {
    Blueprint board = Picture("Board", "Arcade/Board").Size(kSize.x, kSize.y);
    // The walls' centres: 520 and 660 from the middle, so that their inner faces lie on the
    // field's edges at 420 and 560.
    const Vec2 outside = (kField + Vec2{kWallThickness, kWallThickness}) / 2;
    for (const float side : {-1.0f, 1.0f}) {
        board.Add(Wall({kWallThickness, kSize.y}, {side * outside.x, 0}));
        board.Add(Wall({kSize.x, kWallThickness}, {0, side * outside.y}));
    }

    float y = kTopRowY;
    // Passes on the present height and then steps down: 350, 242 and so on to -190.
    for (const PegRow& row : kRows)
        AddRow(board, row, std::exchange(y, y - kRowPitch));
    return Placed(board, centre);
}

Blueprint Slots(Vec2 centre) {
    Blueprint slots = Group("BottomGred", Row{}).Gap(0).Size(kField.x, kSlotSize.y);
    for (int slot = 0; slot < kSlotCount; ++slot)
        slots.Add(Slot(slot));
    // One more divider than slots, since both outer edges get one. They float, so the row lays out
    // the slots alone.
    for (int edge = 0; edge <= kSlotCount; ++edge)
        slots.Add(Placed(Divider(), {kSlotSize.x * edge - kField.x / 2, kDividerTip / 2}));
    return Placed(slots, centre + Vec2{0, (kSlotSize.y - kField.y) / 2});
}

Blueprint Coin(Vec2 centre) {
    Corners rim;
    // A regular octagon with a corner every 45 degrees, the first at (32, 0).
    for (int corner = 0; corner < kCoinCorners; ++corner) {
        const float angle = 2 * kPi * corner / kCoinCorners;
        rim.push_back(Vec2{std::cos(angle), std::sin(angle)} * kCoinRadius);
    }
    return Placed(Icon("10001", "Arcade/Coin", 2 * kCoinRadius + 4), centre + Vec2{0, kCoinHomeY})
        .With<Rigidbody>(BodyType::Static)
        .Then([rim](Node& coin) { coin.Add<PolygonCollider>(kSolid, rim).SetFriction(kCoinFriction); })
        .With<GCCollisionEnter>();
}

} // namespace velmora::board
