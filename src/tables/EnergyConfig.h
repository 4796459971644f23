#pragma once

#include "tables/BaseInfo.h"

#include <array>

namespace velmora {

struct EnergyInfo : BaseInfo {
    using Drinks = std::array<float, 5>;

    /// Percent of coins, percent of experience, chances of double coins and of double experience, percent of speed.
    Drinks val{};

    /// With the growth tree's bonus. A drink that does not exist gives 0.
    float GetVal(int drink) const;
};

/// The daily energy drinks, by the level of their talent.
class EnergyConfig {
public:
    void Init();
    void InitInfo(int lv, const EnergyInfo::Drinks& val);

    const std::vector<EnergyInfo>& GetInfos() const { return m_EnergyInfos; }
    const EnergyInfo* GetInfos(int lv) const;

    /// Today's value of that drink: 0 when it was not drawn, -1 when the saved list has no such entry.
    double GetEnergyVal(int drink) const;

private:
    std::vector<EnergyInfo> m_EnergyInfos;
};

} // namespace velmora
