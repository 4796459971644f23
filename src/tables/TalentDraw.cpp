// TalentConfig's pool and its draw of three cards.

#include "tables/Formulas.h"
#include "tables/Lookup.h"
#include "tables/TalentConfig.h"
#include "toolkit/ToolsManager.h"

#include <algorithm>

namespace velmora {

using namespace formulas;

namespace {

using namespace talents;

constexpr int kCardCount = 3;

// Grows by 0.01 per learned talent and then jumps: 0 learned gives 0.3, 29 gives 0.59, and 30 or
// more put the whole pool in reach.
float ShareInReach(int learned) {
    return learned >= 30 ? 1.0f : static_cast<float>(learned) / 100 + 0.3f;
}

/// Whether the prerequisites hold for raising a talent from level `lv`.
bool MayOffer(int id, int lv) {
    const auto bought = [](EffectType node) { return level(node) >= 1; };
    const auto unlocked = [](int skillId) { return skillLevel(skillId) >= 1; };

    // One more level opens with every `ratio` levels of the leading talent.
    const auto keepsPace = [lv](int leader, int ratio) {
        const TalentData* data = PlayerValues::Get().GetTalentDatas(leader);
        // With ratio 10, a leader at level 9 lets through level 0 alone, and at level 10 also
        // level 1. A leader without a record blocks the talent.
        return data && lv <= data->l / ratio;
    };
    // Level 0 keeps pace even with a leader at level 0, so the leader must also have been learned.
    const auto follows = [&](int leader, int ratio) { return keepsPace(leader, ratio) && talentLevel(leader) >= 1; };

    switch (id) {
    case kChest: return bought(UT029);
    case kDice: return saved().PlayerLevel >= 20 * (lv + 1LL);
    case kFewerSideAngels: return bought(UT105);
    case kSideAngelCoins: return lv > 5 || follows(kFewerSideAngels, 2);
    case kRipeCarrot: return follows(kRobotArea, 10);
    case kRipeCabbage: return bought(UT007) && keepsPace(kCropValue, 10);
    case kRipePumpkin: return bought(UT042) && keepsPace(kCropExp, 10);
    case kDoubleCoins: return follows(kHundredthCoins, 3);
    case kDoubleExp: return follows(kHundredthExp, 3);
    case kInstantHarvest: return follows(kAreaBoost, 2);
    case kRipeCollector: return follows(kChest, 2);
    case kGemChance: return bought(UT040) && keepsPace(kChest, 2);
    case kAbsorbChance: return unlocked(skills::kAbsorb) && keepsPace(kDoubleCoins, 1);
    case kWateringChance: return unlocked(skills::kWatering) && keepsPace(kDoubleExp, 1);
    case kLightningChance: return unlocked(skills::kLightning) && keepsPace(kInstantHarvest, 1);
    case kWaveChance: return unlocked(skills::kWave) && keepsPace(kRipeCollector, 1);
    case kAutoSkill10: return bought(UT010);
    case kAutoSkill20: return bought(UT022);
    case kAutoSkill30: return bought(UT031);
    case kAutoSkill40: return bought(UT057);
    case kTreePrice: return bought(UT289);
    case kCropValue2: return saved().PlayerLevel >= lv;
    default: return true;
    }
}

} // namespace

void TalentConfig::SetPoints(int id, float points) {
    // Updating in place keeps ids unique, so a talent takes up one slot of the window that
    // GetItemPoint draws from.
    const auto entry = std::ranges::find(m_TalentPoints, id, &PoolEntry::id);
    if (entry != m_TalentPoints.end())
        entry->points = points;
    else
        m_TalentPoints.push_back({id, points});
}

void TalentConfig::DelPoints(int id) {
    if (std::erase_if(m_TalentPoints, [id](const PoolEntry& entry) { return entry.id == id; }) == 0)
        LogMiss("id:", id);
}

void TalentConfig::PointsOrderBy() {
    // Lowest points come first, which is where GetItemPoint's window starts. Being stable, the
    // sort leaves talents with equal points in their present order.
    std::ranges::stable_sort(m_TalentPoints, {}, &PoolEntry::points);
}

// The cards are rolled independently under one share. The result points into m_TalentTmp, which
// the next call clears; a failed card ends the draw, with the earlier ones still in there.
const std::vector<int>* TalentConfig::GetDrop() {
    const float share = ShareInReach(PlayerValues::Get().GetTalentDatasCount());
    m_TalentTmp.clear();
    for (int i = 0; i < kCardCount; ++i) {
        const int card = GetItemPoint(share);
        if (card == 0) {
            OutLog::LogError("id error");
            return nullptr;
        }
        m_TalentTmp.push_back(card);
    }
    return &m_TalentTmp;
}

int TalentConfig::GetItemPoint(float n) const {
    const int count = static_cast<int>(m_TalentPoints.size());
    // The fraction is cut off: 12 entries at 0.3 give a window of 3, while 3 entries give 0 and
    // fail, as an empty pool does.
    const int window = static_cast<int>(static_cast<float>(count) * n);
    if (window <= 0 || window > count) {
        OutLog::LogErrorFormat("count:{0},n:{1},{2}", window, n, count);
        return 0;
    }
    // At a share of 1 the window equals the pool's size, so GetRandom must leave out its upper
    // bound.
    return CheckDorpItem(m_TalentPoints[ToolsManager::GetRandom(0, window)].id);
}

int TalentConfig::CheckDorpItem(int id) const {
    const TalentData* data = PlayerValues::Get().GetTalentDatas(id);
    const TalentInfo* info = GetInfos(id);
    if (!data || !info)
        return 0;
    // A talent at its top level or with unmet prerequisites is replaced instead of failing the
    // draw.
    return data->l < info->maxlv && MayOffer(id, data->l) ? id : GetItemDefs();
}

int TalentConfig::GetItemDefs() const {
    const int rolled = ToolsManager::GetRandom(1, 101);
    // The values are running upper bounds: with 40 and 100, a roll of 40 takes the first id and 41
    // the second. They must therefore rise in the map's order; a roll above them all, or an empty
    // map, ends at kOfflineIncome.
    for (const auto& [id, upTo] : m_TalentDefs) {
        if (upTo >= rolled)
            return id;
    }
    return kOfflineIncome;
}

} // namespace velmora
