#pragma once

#include "platform/base/OrderedMap.h"
#include "tables/BaseInfo.h"
#include "tables/EffectType.h"

namespace velmora {

struct TalentInfo : BaseInfo {
    const Sprite* sprite = nullptr;
    EffectType effectType = EffectType::Empty;
    float val = 0; ///< What each level adds.
    int maxlv = 0;
    float a = 0;              ///< How many draw points it starts with.
    float b = 0;              ///< How fast they grow with its level.
    mutable float points = 0; ///< As last calculated; the one part of a row that changes in play.

    double GetVal(int lv) const { return EffectTypeVal(effectType, GetShowVal(lv)); }
    double GetShowVal(int lv) const;
    std::string GetDescEx(int lv) const;

    /// Gives the talent its draw points for that level, here and in the pool.
    void CalcPoints(int lv) const;
    void DelPoints() const;
};

/// The talents and the draw of three cards that hands them out. Cards come from the front of a pool in which talents
/// move back as they gain levels; the more talents are learned, the more of the pool is in reach.
class TalentConfig {
public:
    struct Row;

    struct PoolEntry {
        int id;
        float points;
    };

    void Init();

    const OrderedMap<int, TalentInfo>& GetInfos() const { return m_TalentInfos; }
    const TalentInfo* GetInfos(int id) const;
    int GetCount() const { return static_cast<int>(m_TalentInfos.size()); }

    /// A new entry goes to the end of the pool; only PointsOrderBy moves entries.
    void SetPoints(int id, float points);
    void DelPoints(int id);
    void PointsOrderBy();
    const std::vector<PoolEntry>& GetPool() const { return m_TalentPoints; }

    /// Three talents, not always different ones, good until the next draw. Null when the draw fails.
    const std::vector<int>* GetDrop();

    /// One card from the share `n` of the pool, or 0.
    int GetItemPoint(float n) const;

    /// `id` if that talent may be offered, else a default talent; 0 when it has no record or no row.
    int CheckDorpItem(int id) const;
    int GetItemDefs() const;

private:
    void InitInfo(const Row& row);

    OrderedMap<int, TalentInfo> m_TalentInfos;
    OrderedMap<int, int> m_TalentDefs;
    std::vector<PoolEntry> m_TalentPoints;
    std::vector<int> m_TalentTmp;
};

} // namespace velmora
