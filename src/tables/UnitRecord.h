#pragma once

#include "tables/UnitType.h"

namespace velmora {

/// What a zone multiplies: a crop's coins (GC, or ReduceGC at or below 1), a gem's payout, a crop's experience.
VELMORA_ENUM(BuffType, Empty = 0, GC, Gem, EXP, ReduceGC, End);

/// What one unit on the field is, where it stands and which zone acts on it. Never saved.
struct UnitRecord {
    int id = 0;
    UnitType unitType = UnitType::Empty;
    int idx = 0; ///< Its cell; -1 when it has none.
    BuffType buffType = BuffType::Empty;
    double buffVal = 1;

    void Init() { *this = {}; }

    void SetBuffType(BuffType type, double val) {
        buffType = type;
        buffVal = val;
    }
};

} // namespace velmora
