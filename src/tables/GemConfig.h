#pragma once

#include "platform/base/OrderedMap.h"
#include "tables/BaseInfo.h"
#include "tables/EffectType.h"

namespace velmora {

VELMORA_ENUM(GemQuality, Ordinary = 0, Prestige, Mythology);

struct GemInfo : BaseInfo {
    const Sprite* sprite = nullptr;
    EffectType effectType = EffectType::Empty;
    GemQuality gemQuality = GemQuality::Ordinary;
    double val = 0; ///< What each level adds.
    int maxlv = 0;

    double GetVal(int lv) const { return EffectTypeVal(effectType, GetShowVal(lv)); }
    double GetShowVal(int lv) const { return val * lv; }
    std::string GetDescEx(int lv) const;
};

/// The ten gems. Collecting one kind raises its level, which improves one number of the game.
class GemConfig {
public:
    struct Row;

    void Init();

    const OrderedMap<int, GemInfo>& GetInfos() const { return m_GemInfos; }
    const GemInfo* GetInfos(int id) const;

private:
    void InitInfo(const Row& row);

    OrderedMap<int, GemInfo> m_GemInfos;
};

} // namespace velmora
