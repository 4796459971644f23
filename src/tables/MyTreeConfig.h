#pragma once

#include "platform/base/OrderedMap.h"
#include "tables/BaseInfo.h"
#include "tables/EffectType.h"

namespace velmora {

struct MyTreeInfo : BaseInfo {
    const Sprite* sprite = nullptr;
    EffectType effectType = EffectType::Empty;
    std::vector<int> needID;                      ///< The nodes that must be bought first; a single 0 for none.
    EffectType effectTypeVal = EffectType::Empty; ///< The kind of its value.
    std::vector<std::string> descLvUp;

    void InitDescLvUp(std::string_view text);

    /// Whether the player has bought every node that this one needs.
    bool IsUnlocked() const;

    /// The description with the value at the player's level (`show` 0) or at the next (1).
    std::string GetDescEx(int show) const;

    /// The description with both of those values.
    std::string GetDescLvUp() const;
    std::string GetDescTimer(int seconds) const;
};

/// The nodes of the growth tree, each after those that it needs. Their values and prices are in MyTreeLevelConfig.
class MyTreeConfig {
public:
    struct Row;

    void Init();

    const OrderedMap<EffectType, MyTreeInfo>& GetInfos() const { return m_MyTreeInfos; }
    const MyTreeInfo* GetInfos(EffectType node) const;

private:
    void InitInfo(const Row& row);

    OrderedMap<EffectType, MyTreeInfo> m_MyTreeInfos;
};

} // namespace velmora
