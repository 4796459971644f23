/*
 * Works out the medal's bonuses and the coins of an offline trade from the saved record and other
 * tables.
 */
#include "tables/OthersConfig.h"

#include "tables/CollectConfig.h"
#include "tables/DiceConfig.h"
#include "tables/Formulas.h"
#include "tables/GameConfig.h"
#include "tables/Lookup.h"
#include "tables/UnitConfig.h"

namespace velmora {

using namespace formulas;

double OthersConfig::GetPositiveEnergyPro(PositiveEnergyType type, bool show) const {
    // With `show` the record is not read at all. Without it, medal level 2 gives 5 for COUNT and
    // 1.2 for GC, while EXP stays at the neutral 1.
    const auto from = [show](int medalLevel) { return show || saved().PositiveEnergyLv >= medalLevel; };
    switch (type) {
    case PositiveEnergyType::COUNT: return from(1) ? 5 : 0;
    case PositiveEnergyType::GC: return from(2) ? 1.2 : 1;
    case PositiveEnergyType::EXP: return from(3) ? 1.2 : 1;
    case PositiveEnergyType::CHESTPRO: return from(4) ? 500 : 0;
    }
    return 1;
}

double OthersConfig::GetOfflineRewards() const {
    const int lv = saved().CollectLv;
    const CollectInfo* sale = Tables().m_CollectConfig->GetInfos(lv);
    if (!sale) {
        LogMiss("lv:", lv);
        return 0;
    }
    double crop = Tables().m_UnitConfig->GetCrops10001();
    // The dice value is a percentage on top: 100 doubles the crop.
    if (level(UT304) >= 1)
        crop *= Tables().m_DiceConfig->GetDiceVal() / 100 + 1;
    return t(UT305) * (talent(talents::kOfflineIncome) * (crop * sale->num));
}

} // namespace velmora
