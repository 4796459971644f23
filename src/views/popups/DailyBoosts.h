#pragma once

#include "core/frame/ViewType.h"
#include "core/player/ADType.h"
#include "toolkit/TextType.h"

#include <span>
#include <vector>

namespace velmora {

struct SavedData;

/// All that tells the dice, the energy drinks and the wish candle apart.
struct DailyBoost {
    /// A face, a drink, or one of the three things that feed the candle.
    struct Cell {
        double percent;
        bool won; ///< Today.
    };

    /// Another go at the day's free draw, for coins.
    struct Redraw {
        double (*price)(const SavedData&);
        bool (*canImprove)(const SavedData&, int talentLevel);
        void (*apply)(SavedData&);
    };

    ViewType view;
    int talent;
    TextType help;
    ADType adType;

    int adsPerDay;
    int goldBrickDrawsPerDay;
    int price; ///< In gold bricks.
    int SavedData::*byAd;
    int SavedData::*byGoldBricks;

    int firstCell; ///< The number in the name of the grid's first child.
    std::vector<Cell> (*cells)(const SavedData&, int talentLevel);

    /// What an ad or gold bricks buy, once it is counted.
    void (*draw)(SavedData&);
    const Redraw* redraw = nullptr;
};

std::span<const DailyBoost> DailyBoosts();

} // namespace velmora
