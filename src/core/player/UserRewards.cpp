/*
 * Pays out experience, rewards and what was earned offline. ReceiveRewards turns each kind of
 * reward into a call of the matching Add method, while AddPlayerExp may raise the level, which
 * brings talent points and, at one level, the first medal through ReceiveRewards again. Bars and
 * field are looked up at each use, since they may be missing.
 */
#include "core/audio/AudioSourceControl.h"
#include "core/frame/BaseControl.h"
#include "core/frame/TipsControl.h"
#include "core/player/Amounts.h"
#include "core/player/Field.h"
#include "core/player/UserControl.h"
#include "tables/GameConfig.h"
#include "tables/GemConfig.h"
#include "tables/OthersConfig.h"
#include "tables/PlayerLevelConfig.h"
#include "tables/TextConfig.h"
#include "tables/UnitConfig.h"
#include "toolkit/ToolsManager.h"

namespace velmora {
namespace {

/// Experience is kept to one decimal.
constexpr double kExpParts = 10;

constexpr double kMostTalentPointsInOneReward = 10;

// Draws a position in the table, not an id, and gives the id found there. The table must have at
// least one gem.
int AnyGem() {
    const auto& gems = Tables().m_GemConfig->GetInfos();
    return gems.At(ToolsManager::GetRandom(0, static_cast<int>(gems.size()))).first;
}

} // namespace

void UserControl::AddPlayerExp(double exp, Node* tr) {
    const PlayerLevelConfig& levels = *Tables().m_PlayerLevelConfig;
    // At the highest level further experience is dropped, not stored.
    if (!AcceptAmount("AddPlayerExp", exp) || m_SData->PlayerLevel >= levels.GetPlayerLevelMax())
        return;

    // PlayerExp is a running total that a new level does not reset; the level is looked up from
    // it. 12.3 + 0.54 is stored as 12.8.
    m_SData->PlayerExp = RoundToParts(m_SData->PlayerExp + exp, kExpParts);
    // Only a higher level counts, so a gain within the same level does not pay its talent points
    // again.
    if (const PlayerLevelInfo* row = levels.GetPlayerLevelInfo(m_SData->PlayerExp);
        row && row->lv > m_SData->PlayerLevel)
        ReachLevel(row->lv, row->value);

    // Refreshed after ReachLevel, so that the bar shows the new level.
    if (TopBar* bar = FindBar(&BaseControl::GetTopBarView))
        bar->RefreshPlayerLevel();
    if (!tr)
        Alert(Def::Lc()->GetText(TextType::VMText43, exp));
    else if (Field::Exists())
        Field::Get().ShowExperience(*tr, exp);
}

// Levels that a gain jumps over grant nothing.
void UserControl::ReachLevel(int level, int talentPoints) {
    AddTalentPoint(talentPoints);
    m_SData->PlayerLevel = level;
    if (level == OthersConfig::kFirstMedalLevel)
        ReceiveRewards(RewardType::PE, 0, 0, ADType::Empty, true);
    if (LeftBar* bar = FindBar(&BaseControl::GetLeftBarView))
        bar->Refresh();
}

bool UserControl::ReceiveRewards(RewardType type, int id, double value, ADType adType, bool isShow) {
    PlaySound(AudioClipType::receive);
    const double factor = adType == ADType::Empty ? 1 : 2;
    switch (type) {
    case RewardType::GC:
    // At 2 coins a carrot, a value of 50 pays 100, or 200 when doubled.
    case RewardType::GC2: AddGC(Tables().m_UnitConfig->GetCrops10001() * value * factor, isShow); return true;
    case RewardType::GI: AddGI(ToCount(value * factor), isShow); return true;
    case RewardType::S: AddSkillStone(ToCount(value * factor), isShow); return true;
    case RewardType::G: AddGemDatas(id != 0 ? id : AnyGem(), ToCount(value * factor), isShow); return true;
    case RewardType::PE: return RaiseMedal();
    case RewardType::T:
        // Too large a value is refused whole, not cut down: 11 pays nothing.
        if (value > kMostTalentPointsInOneReward)
            return false;
        AddTalentPoint(ToCount(value), isShow);
        return true;
    default: OutLog::LogErrorFormat("RewardType:{0},Value:{1}", type, value); return false;
    }
}

bool UserControl::RaiseMedal() {
    // A reference, so the correction below reaches the record: a saved level of 12 with a highest
    // of 10 becomes 10.
    int& level = m_SData->PositiveEnergyLv;
    if (const int highest = Tables().m_OthersConfig->m_PositiveEnergyLv; level >= highest) {
        level = highest;
        return false;
    }
    // The level rises inside this call, so ColeEffectType after it works with the new one.
    Alert("恭喜你获得正能量 Lv." + ToText(++level));
    ColeEffectType();
    return true;
}

void UserControl::PayOfflineReward() {
    // Emptied before anything is paid: a second call finds nothing, and a save made during the
    // payment does not add the reward on top.
    const std::optional<OfflineReward> reward = std::exchange(m_OfflineReward, std::nullopt);
    if (!reward)
        return;
    AddGC(reward->coins);
    // Points and stones stay 0 without UT298 and UT299, and are then skipped.
    if (reward->talentPoints > 0)
        AddTalentPoint(reward->talentPoints);
    if (reward->skillStones > 0)
        AddSkillStone(reward->skillStones);
}

} // namespace velmora
