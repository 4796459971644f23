#pragma once

#include "tables/BaseInfo.h"

namespace velmora {

/// The price of the step to a trade track's next level. One of the three is above 0.
struct CollectPrice {
    double gc = 0; ///< Coins.
    double gi = 0; ///< Gold bricks.
    double ad = 0; ///< An ad, or this many gold bricks when it cannot be shown.
};

/// A level of the sale track. Its description tells what the next level adds.
struct CollectInfo : BaseInfo, CollectPrice {
    int num = 0;  ///< Crops in one sale.
    int pro1 = 0; ///< The chance of carrots, out of 10000.
    int pro2 = 0; ///< Of cabbages.
    int pro3 = 0; ///< Of pumpkins.

    /// A chance as a percentage.
    static double GetDescEx(int val) { return val / 100.0; }
};

/// A level of the time track. Its description tells what the next level saves.
struct CollectInfo2 : BaseInfo, CollectPrice {
    float timer = 0; ///< Seconds for one sale.
};

/// The two tracks of the trade, by level: how much one sale brings and how long it takes.
class CollectConfig {
public:
    void Init();
    void InitInfo(int lv, std::string_view desc, int num, int pro1, int pro2, int pro3, CollectPrice price);
    void InitInfo2(int lv, std::string_view desc, float timer, CollectPrice price);

    const std::vector<CollectInfo>& GetInfos() const { return m_CollectInfos; }
    const CollectInfo* GetInfos(int lv) const;
    int GetMaxLevel() const;

    const std::vector<CollectInfo2>& GetInfos2() const { return m_CollectInfos2; }
    const CollectInfo2* GetInfos2(int lv) const;
    int GetMaxLevel2() const;

private:
    std::vector<CollectInfo> m_CollectInfos;
    std::vector<CollectInfo2> m_CollectInfos2;
};

} // namespace velmora
