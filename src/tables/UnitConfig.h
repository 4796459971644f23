#pragma once

#include "platform/base/OrderedMap.h"
#include "tables/BaseInfo.h"
#include "tables/UnitRecord.h"

namespace velmora {

class Blueprint;

struct UnitInfo : BaseInfo {
    const Blueprint* p = nullptr;
    std::vector<const Blueprint*> p1; ///< The three forms of Skill3 and Skill4.
    UnitType unitType = UnitType::Empty;
};

/// The units of the field and its rule book: what a crop is worth, and when and what each kind of unit spawns.
class UnitConfig {
public:
    void Init();
    void InitInfo(int id, UnitType type);

    const OrderedMap<int, UnitInfo>& GetInfos() const { return m_UnitInfo; }
    const UnitInfo* GetInfos(int id) const;

    /// Works the carrot's value out anew. To be called after every change that can alter it.
    void SetCrops10001();

    /// The coins of a carrot, a cabbage and a pumpkin.
    double GetCrops10001();
    double GetCrops10002();
    double GetCrops10003();

    /// The coins of that crop in its zone; those of a plain carrot for null.
    double GetCropsCoin(const UnitRecord* record = nullptr);
    double GetCropsExp() const;

    /// Only the question ID draws from chance.
    double GetUnitCommon(UnitCommon question, UnitType type) const;

    /// Each rolls the id of the next unit of its kind; 0 for none.
    static int GetCrops();
    static int GetChest();
    static int GetMarkers();
    static int GetSack();
    static int GetStatues();
    static int GetGems();
    static int GetSkillStone();

private:
    double m_Crops10001Coin = 0;
    OrderedMap<int, UnitInfo> m_UnitInfo;
};

} // namespace velmora
