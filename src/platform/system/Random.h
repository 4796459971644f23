#pragma once

#include "platform/base/Service.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace velmora {

/// A small, fast stream of random numbers that gives the same values for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : m_State(seed) {}

    std::uint64_t NextBits();

    /// From `min` up to but without `max`; `min` when that range is empty.
    int Range(int min, int max);

    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t m_State;
};

/// The game's one source of chance.
class Random : public Service<Random> {
public:
    /// Decides whole-number draws in place of chance, where it answers. For tests of what lies exactly on a threshold.
    using Loading = std::function<std::optional<int>(int min, int max)>;

    explicit Random(std::uint64_t seed) : m_Rules(seed), m_Looks(~seed) {}

    int Range(int min, int max);
    float Range(float min, float max) { return m_Rules.Range(min, max); }
    std::uint64_t NextBits() { return m_Rules.NextBits(); }

    /// For sparks and sway: drawing from it never changes how the game goes.
    RandomStream& ForLooks() { return m_Looks; }

    void Load(Loading loading) { m_Loading = std::move(loading); }

private:
    RandomStream m_Rules;
    RandomStream m_Looks;
    Loading m_Loading;
};

} // namespace velmora
