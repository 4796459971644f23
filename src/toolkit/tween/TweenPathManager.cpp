/*
 * Chains legs of ten seconds into one round, sets the node on its starting point and repeats the
 * round for ever.
 */
#include "toolkit/tween/TweenPathManager.h"

#include "platform/scene/Tween.h"
#include "toolkit/OutLog.h"

namespace velmora {
namespace {

constexpr std::size_t kMinPoints = 3;

Tween Leg(Vec2 end) {
    constexpr float kSeconds = 10;
    return Tween::Move(end, kSeconds);
}

void Loop(Node& object, Vec2 start, Tween round) {
    object.SetPosition(start);
    Tweens::Get().Play(object, round.Loops(Tween::kForever));
}

} // namespace

void TweenPathManager::LoopMove(Node& object, const std::vector<Vec2>& points) {
    // This also keeps the reads of the first two points within the vector. The first point is only
    // the starting place, so three points give two legs and a round of twenty seconds.
    if (points.size() < kMinPoints)
        return OutLog::LogErrorFormat("{0},{1}", object.GetName(), points.size());
    Tween round = Leg(points[1]);
    for (std::size_t i = 2; i < points.size(); ++i)
        round.Append(Leg(points[i]));
    Loop(object, points[0], round);
}

void TweenPathManager::InitBoat001(Node& object) {
    LoopMove(object, {{-2390, -226}, {-1949, 72}, {-1707, -226}});
}

void TweenPathManager::InitBoat002(Node& object) {
    constexpr Vec2 kHome{-129, -387};
    constexpr Vec2 kTurningPoint{-260, -387};
    // The turn takes one second between the two legs, so a round lasts 21 seconds.
    Loop(object, kHome, Leg(kTurningPoint).Append(Tween::Rotate(-180, 1)).Append(Leg(kHome)));
}

} // namespace velmora
