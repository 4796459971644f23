#pragma once

#include "tables/BaseInfo.h"

namespace velmora {

/// The range from which the day's bonus is drawn, in percent of experience.
struct FlowerInfo : BaseInfo {
    float val1 = 0;
    float val2 = 0;
};

/// The wish candle, by the level of its talent.
class FlowerConfig {
public:
    void Init();
    void InitInfo(int lv, float low, float high);

    const std::vector<FlowerInfo>& GetInfos() const { return m_FlowerInfos; }
    const FlowerInfo* GetInfos(int lv) const;

private:
    std::vector<FlowerInfo> m_FlowerInfos;
};

} // namespace velmora
