#pragma once

#include "platform/base/OrderedMap.h"
#include "tables/BaseInfo.h"

namespace velmora {

/// The description's {0} to {5} stand for the `descVal` of the six attributes.
struct SkillInfo : BaseInfo {
    const Sprite* sprite = nullptr;
    double ulockCoin = 0; ///< Skill stones to unlock it.
    std::vector<int> ids; ///< Its attributes, in the order of their slots.
};

/// The four skills of the field.
class SkillConfig {
public:
    struct Row;

    void Init();

    const OrderedMap<int, SkillInfo>& GetInfos() const { return m_SkillInfos; }
    const SkillInfo* GetInfos(int id) const;

private:
    void InitInfo(const Row& row);

    OrderedMap<int, SkillInfo> m_SkillInfos;
};

} // namespace velmora
