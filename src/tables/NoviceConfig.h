#pragma once

#include "platform/base/OrderedMap.h"
#include "tables/BaseInfo.h"
#include "tables/NoviceType.h"
#include "tables/RewardType.h"

namespace velmora {

struct NoviceInfo : BaseInfo {
    const Sprite* sprite = nullptr;
    const Sprite* sprite2 = nullptr; ///< The hint.
    NoviceType noviceType = NoviceType::Empty;
    int targetid = 0; ///< The node to buy or the unit to harvest.
    double value = 0; ///< How often.
    int star = 0;
    RewardType rewardType = RewardType::GC;
    int rewardID = 0;
    int rewardValue = 0;
};

/// The steps of the tutorial, in their order.
class NoviceConfig {
public:
    struct Row;

    void Init();

    const OrderedMap<NoviceType, NoviceInfo>& GetInfos() const { return m_NoviceInfos; }
    const NoviceInfo* GetInfos(NoviceType type) const;

private:
    void InitInfo(const Row& row);

    OrderedMap<NoviceType, NoviceInfo> m_NoviceInfos;
};

} // namespace velmora
