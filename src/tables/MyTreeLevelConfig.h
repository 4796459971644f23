#pragma once

#include "platform/base/OrderedMap.h"
#include "tables/EffectType.h"

#include <vector>

namespace velmora {

/// How a level is paid: with coins, or with an ad (gold bricks when it cannot be shown).
VELMORA_ENUM(LvUpType, GC = 0, AD);

/// A node's value at one level, and the price of the step to the next.
struct MyTreeLevelInfo {
    double buyCoin = 0;
    LvUpType lvUpType = LvUpType::GC;
    double val = 0;

    /// The price to pay: coins after the talent's discount, gold bricks as they are.
    double GetBuyCoin() const;
};

/// The levels of every node of the growth tree, from 0 to its highest.
class MyTreeLevelConfig {
public:
    /// a × L² + b × L + c at level L.
    struct Curve {
        double a, b, c;
    };

    void Init();

    /// Adds the levels from `beginLv` to `endLv`, both included. At a level that is there already it logs and stops.
    void InitInfo(EffectType node, int beginLv, int endLv, Curve value, LvUpType lvUpType, Curve price);
    static double GetVal(EffectType node, int level, Curve curve);

    const MyTreeLevelInfo* GetMyTreeLevel(EffectType node, int level) const;
    int GetMaxLevel(EffectType node) const;

    /// Each node's rows, indexed by level from 0.
    const OrderedMap<EffectType, std::vector<MyTreeLevelInfo>>& GetInfos() const { return m_MyTreeLevel; }
    void SetInfos(OrderedMap<EffectType, std::vector<MyTreeLevelInfo>> infos) { m_MyTreeLevel = std::move(infos); }

private:
    OrderedMap<EffectType, std::vector<MyTreeLevelInfo>> m_MyTreeLevel;
};

} // namespace velmora
