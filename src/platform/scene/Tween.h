#pragma once

#include "platform/base/Service.h"
#include "platform/scene/Node.h"

#include <functional>
#include <list>

namespace velmora {

// clang-format off
enum class Ease {
    Linear, InQuad, OutQuad, InCubic, OutCubic, InOutCubic, OutQuart, OutQuint, OutExpo, InOutSine, OutBack, OutBounce,
    OutElastic
};
// clang-format on

/// The curve's value at `t`; it is 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

/// How a loop follows the last: from the start again, backwards, or on from where that ended.
enum class LoopType { Restart, Yoyo, Incremental };

/// An animation of one node, described as a value and then given to Tweens::Play. Each step goes from what its property
/// is when that step begins. Steps are chained into sequences:
/// `Tween::Move(goal, 1).Join(Tween::Scale(1.2f, 0.3f)).Append(Tween::Scale(1, 0.2f).Eased(Ease::InQuad))`.
class Tween {
public:
    static constexpr int kForever = -1;

    static Tween Move(Vec2 position, float seconds);
    static Tween MoveX(float x, float seconds);
    static Tween MoveY(float y, float seconds);
    static Tween MoveAnchored(Vec2 position, float seconds);
    static Tween MoveWorld(Vec2 position, float seconds);
    static Tween MoveWorldX(float x, float seconds);
    static Tween Scale(Vec2 scale, float seconds);
    static Tween Scale(float scale, float seconds) { return Scale(Vec2{scale, scale}, seconds); }
    static Tween Rotate(float degrees, float seconds);
    static Tween Fade(float opacity, float seconds);
    static Tween Wait(float seconds);

    /// Swings the scale by `punch` about `vibrato` times a second, dying away. `elasticity`, from 0 to 1, is how far
    /// it swings back past where it began.
    static Tween PunchScale(float punch, float seconds, int vibrato, float elasticity);

    /// Calls `apply` with the eased progress, from 0 to 1.
    static Tween Custom(float seconds, std::function<void(float)> apply);

    /// Starts `next` when all that came before has ended; Join starts it together with the step appended last. Only
    /// the steps of `next` are taken, not its loops or its callback.
    Tween& Append(const Tween& next);
    Tween& Join(const Tween& other);

    /// For all steps so far.
    Tween& Eased(Ease ease);
    Tween& Loops(int count, LoopType type = LoopType::Restart);

    /// Ignores the clock's time scale.
    Tween& Unscaled(bool unscaled = true);
    Tween& OnComplete(std::function<void()> callback);

    /// Of one loop.
    float GetDuration() const { return m_Duration; }

private:
    friend class Tweens;

    struct Step {
        Vec2 (*get)(const Node&) = nullptr;
        std::function<void(Node&, Vec2 from, Vec2 to, float progress)> set;
        Vec2 to;
        float duration = 0;
        float start = 0;
        std::optional<Ease> ease;
        std::optional<Vec2> from;
    };

    explicit Tween(Step step);
    static Tween Of(Vec2 (*get)(const Node&), void (*set)(Node&, Vec2), Vec2 to, float seconds);
    Tween& Insert(float start, const Tween& other);

    std::vector<Step> m_Steps;
    float m_Duration = 0;
    float m_LastStart = 0;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    bool m_Unscaled = false;
    std::function<void()> m_OnComplete;
};

/// Names a playing tween.
enum class TweenId : std::uint64_t { None };

/// Plays tweens. A tween belongs to its node: it goes on while the node is inactive, and ends silently with it.
class Tweens : public Service<Tweens> {
public:
    TweenId Play(Node& node, Tween tween);
    bool IsPlaying(TweenId id) const;

    /// Stops the node's tweens where they are.
    void Kill(const Node& node);

    /// Jumps the node's tweens to their ends and calls their callbacks. Endless ones go on.
    void Complete(const Node& node);

    void SetDefaultEase(Ease ease) { m_DefaultEase = ease; }

    /// Makes room for that many at once; more can always be played.
    void Reserve(std::size_t count);

    void Advance();

private:
    struct Playing {
        TweenId id{};
        NodeRef node; ///< Null once over.
        std::optional<Tween> tween;
        double elapsed = 0;
    };

    void Seek(Playing& playing);
    void Show(Playing& playing, float time, int lap);

    std::list<Playing> m_Playing;
    std::list<Playing> m_Spare;
    std::uint64_t m_LastId = 0;
    Ease m_DefaultEase = Ease::OutQuad;
};

} // namespace velmora
