#pragma once

#include "playtest/Harness.h"

#include <map>
#include <random>

namespace velmora {

/// Plays at random from a seed: taps on what can be tapped, presses and drags anywhere, waits, pauses, restarts and
/// changes how videos end. After each action it checks that the game holds: that it is in its main scene or can boot
/// into it, that no balance of the record is negative or not finite and that no unexpected line reached the error log.
/// From time to time it checks that the screen is not stuck: that the bottom bar takes a tap, or does so after at most
/// kClosings steps of closing what is on top, each followed by a second's wait (a video, a toast or a round of the
/// mini-game may be in the way).
class Monkey {
public:
    static constexpr int kClosings = 20;
    static constexpr int kActionsBetweenStuckChecks = 25;

    Monkey(Harness& game, std::uint64_t seed) : m_Game(game), m_Random(seed) {}

    /// Boots, and runs that many actions. What went wrong is in GetFaults.
    void Run(std::int64_t actions);

    /// Each kind of fault once, with the action after which it was first seen.
    const std::vector<std::string>& GetFaults() const { return m_Faults; }

    /// How many of each action were taken.
    const std::map<std::string, std::int64_t>& GetCounts() const { return m_Counts; }

private:
    void Act();
    void Check();
    void CheckBalances();
    /// Empty when the bottom bar takes a tap, at once or after closing what covers it.
    std::string WhyTheBottomBarIsOutOfReach();
    void Fault(const std::string& what);

    /// Once it has quit by itself, or is outside the main scene.
    void BootAgain();

    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(m_Random); }
    Vec2 AnyPoint();

    Harness& m_Game;
    std::mt19937_64 m_Random;
    std::int64_t m_Action = 0;
    std::vector<std::string> m_Faults;
    std::map<std::string, std::int64_t> m_Counts;
};

} // namespace velmora
