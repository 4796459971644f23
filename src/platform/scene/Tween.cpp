/*
 * Animates nodes along timelines. A Tween is a list of steps, each of which reads a start value
 * from the node, blends it towards an end and writes it back; the factories make single steps, and
 * Append, Join and Insert merge them. Tweens::Advance adds the frame's time to each playing tween,
 * Seek turns the total into a lap and a time within it, and Show applies the steps. An entry whose
 * node is null, through Kill, completion or the node's end, is recycled by Advance.
 */
#include "platform/scene/Tween.h"

#include "platform/system/Clock.h"

#include <algorithm>

namespace velmora {
namespace {

// Summed frame times can fall a hair short of the full length; this spares such a tween an extra
// frame.
constexpr double kTolerance = 1e-5;

float Bounce(float t) {
    constexpr float kSteepness = 7.5625f;
    // Each arc is a parabola that touches 1 where it meets its neighbour and dips to `peak` at
    // `peakAt`: the second leaves 1 at 1 / 2.75, falls to 0.75 and is back at 1 at 2 / 2.75.
    const auto arc = [t](float peakAt, float peak) { return kSteepness * (t - peakAt) * (t - peakAt) + peak; };
    if (t < 1 / 2.75f)
        return arc(0, 0);
    if (t < 2 / 2.75f)
        return arc(1.5f / 2.75f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f / 2.75f, 0.9375f) : arc(2.625f / 2.75f, 0.984375f);
}

Vec2 PositionOf(const Node& node) {
    return node.GetPosition();
}

Vec2 WorldPositionOf(const Node& node) {
    return node.GetWorldPosition();
}

Vec2 ScaleOf(const Node& node) {
    return node.GetScale();
}

} // namespace

float Evaluate(Ease ease, float t) {
    // Pins both ends exactly, which some curves miss: OutExpo alone would end near 0.999.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * left * left * left;
    case Ease::OutQuart: return 1 - std::pow(left, 4.0f);
    case Ease::OutQuint: return 1 - std::pow(left, 5.0f);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    // Passes 1 on its way: at t = 0.5 it gives about 1.088.
    case Ease::OutBack: return 1 - left * left * (2.70158f * left - 1.70158f);
    case Ease::OutBounce: return Bounce(t);
    case Ease::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * kPi / 3);
    }
    return t;
}

Tween::Tween(Step step) : m_Duration(step.duration) {
    m_Steps.push_back(std::move(step));
}

Tween Tween::Of(Vec2 (*get)(const Node&), void (*set)(Node&, Vec2), Vec2 to, float seconds) {
    // Sets the end value itself at t = 1, free of rounding. In later incremental laps t exceeds 1
    // and Lerp carries on past the end.
    const auto blend = [set](Node& node, Vec2 from, Vec2 end, float t) {
        set(node, t == 1 ? end : Lerp(from, end, t));
    };
    return Tween({get, blend, to, seconds});
}

Tween Tween::Move(Vec2 position, float seconds) {
    const auto set = [](Node& node, Vec2 value) { node.SetPosition(value); };
    return Of(PositionOf, set, position, seconds);
}

Tween Tween::MoveX(float x, float seconds) {
    // Reads y afresh at every step, so another tween can move the node along y at the same time.
    // The y of the target is ignored.
    const auto set = [](Node& node, Vec2 value) { node.SetPosition({value.x, node.GetPosition().y}); };
    return Of(PositionOf, set, {x, 0}, seconds);
}

Tween Tween::MoveY(float y, float seconds) {
    const auto set = [](Node& node, Vec2 value) { node.SetPosition({node.GetPosition().x, value.y}); };
    return Of(PositionOf, set, {0, y}, seconds);
}

Tween Tween::MoveAnchored(Vec2 position, float seconds) {
    const auto get = [](const Node& node) { return node.GetAnchoredPosition(); };
    const auto set = [](Node& node, Vec2 value) { node.SetAnchoredPosition(value); };
    return Of(get, set, position, seconds);
}

Tween Tween::MoveWorld(Vec2 position, float seconds) {
    const auto set = [](Node& node, Vec2 value) { node.SetWorldPosition(value); };
    return Of(WorldPositionOf, set, position, seconds);
}

Tween Tween::MoveWorldX(float x, float seconds) {
    const auto set = [](Node& node, Vec2 value) { node.SetWorldPosition({value.x, node.GetWorldPosition().y}); };
    return Of(WorldPositionOf, set, {x, 0}, seconds);
}

Tween Tween::Scale(Vec2 scale, float seconds) {
    const auto set = [](Node& node, Vec2 value) { node.SetScale(value); };
    return Of(ScaleOf, set, scale, seconds);
}

Tween Tween::Rotate(float degrees, float seconds) {
    // A single number travels in x. The angle is blended as a plain number: from 350 to 10 it
    // turns back through 180, not the short way.
    const auto get = [](const Node& node) { return Vec2{node.GetRotation(), 0}; };
    const auto set = [](Node& node, Vec2 value) { node.SetRotation(value.x); };
    return Of(get, set, {degrees, 0}, seconds);
}

Tween Tween::Fade(float opacity, float seconds) {
    const auto get = [](const Node& node) { return Vec2{node.GetOpacity(), 0}; };
    const auto set = [](Node& node, Vec2 value) { node.SetOpacity(value.x); };
    return Of(get, set, {opacity, 0}, seconds);
}

Tween Tween::Wait(float seconds) {
    return Custom(seconds, [](float) {});
}

Tween Tween::PunchScale(float punch, float seconds, int vibrato, float elasticity) {
    // Counts half waves, at least two: a vibrato of 10 over 0.5 seconds gives 5.
    const float swings = std::max(2.0f, std::floor(vibrato * seconds));
    const auto set = [=](Node& node, Vec2 from, Vec2, float t) {
        // The factor 1 - t lets the swings die down, so the scale ends where it began. Elasticity
        // weighs only the swings below the starting scale.
        const float swing = std::sin(kPi * swings * t) * (1 - t);
        const float offset = punch * swing * (swing < 0 ? elasticity : 1);
        node.SetScale(from + Vec2{offset, offset});
    };
    // Linear, since an ease would distort the rhythm of the swings. A later Eased on the whole
    // tween replaces this.
    return Tween({ScaleOf, set, {}, seconds}).Eased(Ease::Linear);
}

Tween Tween::Custom(float seconds, std::function<void(float)> apply) {
    // The function receives eased progress, not plain time; an even pace needs Ease::Linear.
    return Tween({nullptr, [apply](Node&, Vec2, Vec2, float t) { apply(t); }, {}, seconds});
}

Tween& Tween::Append(const Tween& next) {
    // Remembered for Join: after a move of 0.5 seconds, an appended fade and a scale joined to it
    // both start at 0.5.
    m_LastStart = m_Duration;
    return Insert(m_LastStart, next);
}

Tween& Tween::Join(const Tween& other) {
    return Insert(m_LastStart, other);
}

Tween& Tween::Insert(float start, const Tween& other) {
    // Only steps and length are taken over; the other tween's loops, time scale and callback are
    // left behind.
    for (Step step : other.m_Steps) {
        step.start += start;
        m_Steps.push_back(std::move(step));
    }
    m_Duration = std::max(m_Duration, start + other.m_Duration);
    return *this;
}

Tween& Tween::Eased(Ease ease) {
    // Affects the steps present now; those appended later keep their own ease.
    for (Step& step : m_Steps)
        step.ease = ease;
    return *this;
}

Tween& Tween::Loops(int count, LoopType type) {
    // Zero counts as one lap. A negative count repeats until the tween is killed or its node goes,
    // unless its length is zero.
    m_Loops = count == 0 ? 1 : count;
    m_LoopType = type;
    return *this;
}

Tween& Tween::Unscaled(bool unscaled) {
    m_Unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    m_OnComplete = std::move(callback);
    return *this;
}

TweenId Tweens::Play(Node& node, Tween tween) {
    if (m_Spare.empty())
        m_Spare.emplace_back();
    // Reuses a spare list entry. Adding at the end keeps m_Playing sorted by id, on which Advance
    // relies.
    m_Playing.splice(m_Playing.end(), m_Spare, m_Spare.begin());
    m_Playing.back() = {TweenId{++m_LastId}, &node, std::move(tween)};
    return m_Playing.back().id;
}

bool Tweens::IsPlaying(TweenId id) const {
    // A killed entry stays in the list until Advance reaches it, hence the test of its node.
    return std::ranges::any_of(m_Playing, [id](const Playing& playing) { return playing.id == id && playing.node; });
}

// Leaves the node's values as they are and does not call OnComplete. Entries are only marked,
// since this may be called from a tween's own function while Advance is in the list.
void Tweens::Kill(const Node& node) {
    for (Playing& playing : m_Playing)
        if (playing.node.Get() == &node)
            playing.node = {};
}

void Tweens::Complete(const Node& node) {
    const TweenId last{m_LastId};
    for (Playing& playing : m_Playing) {
        // The id check spares tweens that a completion callback starts meanwhile. Endless tweens
        // have no end to jump to and play on.
        if (playing.node.Get() == &node && playing.id <= last && playing.tween->m_Loops > 0) {
            playing.elapsed = double{playing.tween->m_Duration} * playing.tween->m_Loops;
            Seek(playing);
        }
    }
}

void Tweens::Reserve(std::size_t count) {
    m_Spare.resize(std::max(m_Spare.size(), count));
}

void Tweens::Advance() {
    const Clock& clock = Clock::Get();
    const TweenId last{m_LastId};
    // Tweens started during this pass have higher ids and lie at the end, so the loop stops before
    // them and they get no time yet.
    for (auto next = m_Playing.begin(); next != m_Playing.end() && next->id <= last;) {
        // Steps on first, because the entry may move to m_Spare below and would take the iterator
        // with it.
        const auto playing = next++;
        if (playing->node) {
            playing->elapsed += playing->tween->m_Unscaled ? clock.GetUnscaledDelta() : clock.GetDelta();
            Seek(*playing);
        }
        // Clearing the entry lets go of its functions and what they captured, which would
        // otherwise linger among the spares.
        if (!playing->node) {
            *playing = {};
            m_Spare.splice(m_Spare.begin(), m_Playing, playing);
        }
    }
}

void Tweens::Seek(Playing& playing) {
    const Tween& tween = *playing.tween;
    const double length = tween.m_Duration;
    const bool over = length <= 0 || (tween.m_Loops > 0 && playing.elapsed + kTolerance >= length * tween.m_Loops);
    // With a length of 0.5 and three loops, 1.2 seconds is lap 2 at 0.2. At the end it is lap 2 at
    // 0.5, not lap 3 at 0, so the last values shown are those of a full lap.
    const int lap = over ? std::max(tween.m_Loops - 1, 0) : static_cast<int>(playing.elapsed / length);
    const auto time = static_cast<float>(over ? length : playing.elapsed - lap * length);
    const bool backwards = tween.m_LoopType == LoopType::Yoyo && lap % 2 == 1;

    Show(playing, backwards ? tween.m_Duration - time : time, tween.m_LoopType == LoopType::Incremental ? lap : 0);
    if (!over)
        return;
    // Cleared before the callback, which thus sees the tween as ended and cannot complete it
    // again. The entry itself stays until Advance recycles it, so `tween` remains valid here.
    playing.node = {};
    if (tween.m_OnComplete)
        tween.m_OnComplete();
}

void Tweens::Show(Playing& playing, float time, int lap) {
    for (Tween::Step& step : playing.tween->m_Steps) {
        // The node is checked before each step, as an earlier one may have killed the tween.
        if (time < step.start || !playing.node)
            continue;
        // Read when the step is first reached, so an appended move begins where the one before it
        // ended. Later laps reuse the same start.
        if (!step.from)
            step.from = step.get ? step.get(*playing.node) : Vec2{};
        // A step without duration goes straight to 1, which avoids dividing by zero. Finished
        // steps write their end again each frame, and steps later in the list overwrite them.
        const float t = time >= step.start + step.duration ? 1 : (time - step.start) / step.duration;
        // Incremental laps add whole distances: in lap 2, a move from 0 to 10 that is eased to
        // 0.25 stands at 22.5.
        step.set(*playing.node, *step.from, step.to, lap + Evaluate(step.ease.value_or(m_DefaultEase), t));
    }
}

} // namespace velmora
