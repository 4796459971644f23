/*
 * Keeps the achievement counters, the achievement tiers and the tutorial steps of the player's
 * record. The lookups hand out pointers into the record itself, so a caller can change an entry in
 * place, but must not keep the pointer past the next Init.
 */
#include "core/player/UserControl.h"
#include "tables/Lookup.h"

namespace velmora {

double UserControl::GetAchievementDataVals(UnlockType type) {
    const double* counter = FindRow(m_SData->AchievementDataVals, type, "type:");
    return counter ? *counter : 0;
}

void UserControl::SetAchievementDataVals(UnlockType type, double val) {
    // `val` is a step, not the new figure: 5 on a counter of 10 leaves 15.
    m_SData->AchievementDataVals[type] += val;
}

SavedData::AchievementTiers* UserControl::GetAchievementDatasByType(UnlockType type) {
    return FindRow(m_SData->AchievementDatas, type, "type:");
}

AchievementData* UserControl::GetAchievementDatasByID(UnlockType type, int id) {
    SavedData::AchievementTiers* tiers = GetAchievementDatasByType(type);
    return tiers ? FindRow(*tiers, id, "id:") : nullptr;
}

int UserControl::GetAchievementDatasCount() const {
    int claimed = 0;
    // The comparison adds 1 for a tier whose reward type is E, else 0.
    for (const auto& [type, tiers] : m_SData->AchievementDatas)
        for (const auto& [id, tier] : tiers)
            claimed += tier.T == RewardType::E;
    return claimed;
}

NoviceData* UserControl::GetNoviceStep(NoviceType noviceType) {
    return FindRow(m_SData->NoviceStep, noviceType, "noviceType:");
}

void UserControl::SetNoviceStep(NoviceType noviceType, InfoState infoState) {
    // Looked up directly, so that a failure is logged together with the state that was asked for.
    if (NoviceData* step = m_SData->NoviceStep.Find(noviceType))
        step->S = infoState;
    else
        OutLog::LogErrorFormat("noviceType:{0},infoState:{1}", noviceType, infoState);
}

} // namespace velmora
