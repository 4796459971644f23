#include "platform/text/Coverage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {
namespace {

/// This many pixels are worked on side by side, in loops that the compiler turns into vector instructions.
constexpr int kLanes = 8;

/// So far below zero that no radius lifts it.
constexpr std::int16_t kBlank = -20000;

/// A neighbour, and by how much the radius reaches past it, in 255ths of a pixel.
struct Tap {
    int offset;
    std::int16_t lead;
};

std::vector<Tap> TapsWithin(float radius, int reach, int stride) {
    std::vector<Tap> taps;
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            if (const float lead = radius - std::sqrt(static_cast<float>(x * x + y * y)); lead > -1)
                taps.push_back({(y + reach) * stride + x + reach, static_cast<std::int16_t>(lead * 255)});
    return taps;
}

} // namespace

// A pixel's coverage tells how far the edge lies into it. So each inked pixel covers another by its own coverage plus
// the radius less their distance, and the most that any of them gives is the answer.
Coverage Coverage::Grown(float radius) const {
    const int reach = static_cast<int>(std::ceil(radius));
    Coverage grown{width + 2 * reach, height + 2 * reach, left - reach, top + reach};
    grown.values.resize(grown.width * grown.height);

    const int stride = grown.width + 2 * reach + kLanes;
    std::vector<std::int16_t> ink(stride * (grown.height + 2 * reach), kBlank);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t value = values[y * width + x];
            ink[(y + 2 * reach) * stride + x + 2 * reach] = value ? value : kBlank;
        }

    const std::vector<Tap> taps = TapsWithin(radius, reach, stride);
    for (int y = 0; y < grown.height; ++y)
        for (int x = 0; x < grown.width; x += kLanes) {
            std::array<std::int16_t, kLanes> most{};
            for (const Tap tap : taps) {
                const std::int16_t* from = &ink[y * stride + x + tap.offset];
                for (int lane = 0; lane < kLanes; ++lane)
                    most[lane] = std::max(most[lane], static_cast<std::int16_t>(from[lane] + tap.lead));
            }
            for (int lane = 0; lane < std::min(kLanes, grown.width - x); ++lane)
                grown.values[y * grown.width + x + lane] = std::min<int>(most[lane], 255);
        }
    return grown;
}

} // namespace velmora
