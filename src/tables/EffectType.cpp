/*
 * Turns an effect's raw number into the value formulas use: for A002, 25 becomes the factor 1.25
 * and 0 becomes 1.
 */
#include "tables/EffectType.h"

#include "tables/Lookup.h"

namespace velmora {

double EffectTypeDef(EffectType kind) {
    return EffectTypeVal(kind, 0);
}

double EffectTypeVal(EffectType kind, double val) {
    if (kind == EffectType::A002)
        return 1 + val / 100;
    if (kind != EffectType::A001 && kind != EffectType::A003)
        LogMiss("未处理的 effectType:", kind);
    return val;
}

} // namespace velmora
