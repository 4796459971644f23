#pragma once

#include "tables/BaseInfo.h"

#include <array>

namespace velmora {

struct DiceInfo : BaseInfo {
    using Faces = std::array<float, 6>;

    Faces val{}; ///< The percent of coins that each face adds.

    /// With the growth tree's bonus. Faces count from 0; one that does not exist gives 0.
    float GetVal(int face) const;
};

/// The daily dice, by the level of their talent.
class DiceConfig {
public:
    void Init();
    void InitInfo(int lv, const DiceInfo::Faces& val);

    const std::vector<DiceInfo>& GetInfos() const { return m_DiceInfos; }
    const DiceInfo* GetInfos(int lv) const;

    /// The percent of coins that today's faces add together.
    double GetDiceVal() const;

private:
    std::vector<DiceInfo> m_DiceInfos;
};

} // namespace velmora
