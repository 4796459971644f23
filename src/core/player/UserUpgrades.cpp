/*
 * Reads and raises the saved levels of tree nodes, talents, gems and skills, and turns them into
 * values through the config tables. Most readers look up the saved row first and the table's row
 * second, and give a default when either is missing. The methods that raise a tree node, a talent
 * or a gem write the new level to m_SData before they call ColeEffectType, so whatever that call
 * works out starts from the new level. The field and the bars are optional throughout and are
 * passed over when they do not exist.
 */
#include "core/frame/BaseControl.h"
#include "core/frame/TipsControl.h"
#include "core/player/Amounts.h"
#include "core/player/Field.h"
#include "core/player/UserControl.h"
#include "tables/AchievementConfig.h"
#include "tables/GameConfig.h"
#include "tables/GemConfig.h"
#include "tables/Ids.h"
#include "tables/Lookup.h"
#include "tables/MyTreeConfig.h"
#include "tables/MyTreeLevelConfig.h"
#include "tables/SkillLevelConfig.h"
#include "tables/TalentConfig.h"
#include "tables/UnitConfig.h"

namespace velmora {
namespace {

/// Each level of its node adds this bonus to one more slot of the mini-game.
constexpr double kSlotBonus = 0.5;
constexpr int kBonusSlots = 5;

/// What a talent or a gem that the game does not know is worth.
constexpr double kUnknownValue = 1;

// A template because talent and gem rows both offer GetVal and effectType. Level 0 or below takes
// the default of the effect type, so GetVal is asked for levels from 1 up only.
template <class Info>
double ValueAt(const Info& info, int level) {
    return level > 0 ? info.GetVal(level) : EffectTypeDef(info.effectType);
}

/// The fewest gems that make that level, from level 1000 on.
int GemsForLevel(int level) {
    // Level 1000 takes 1000 gems and each further level 10 more, so level 1200 takes 3000. The
    // formula does not hold for low levels: 900 would already give 0.
    return level * 10 - 9000;
}

} // namespace

MyTreeData* UserControl::GetMyTreeDatas(EffectType node) {
    return FindRow(m_SData->MyTreeDatas, node, "effectType:");
}

int UserControl::GetMyTreeLevel(EffectType node) {
    const MyTreeData* saved = GetMyTreeDatas(node);
    return saved ? saved->l : m_SData->MyTreeDatas[node].l;
}

// Finds the node's row for its current level, or for the previewed one if show is set, and turns
// its val into the effect's value. A node without a config row gives 0, because there is no
// effectTypeVal from which to take a default.
double UserControl::GetMyTreeValue(EffectType node, bool show) {
    const MyTreeInfo* info = Tables().m_MyTreeConfig->GetInfos(node);
    if (!info) {
        OutLog::LogErrorFormat("effectType:{0}", node);
        return 0;
    }

    // The preview is that of the next level, or of the highest for a level beyond it.
    const MyTreeLevelConfig& levels = *Tables().m_MyTreeLevelConfig;
    int lv = GetMyTreeLevel(node);
    const MyTreeLevelInfo* row = levels.GetMyTreeLevel(node, lv);
    if (show) {
        // With a highest level of 10, level 9 previews 10, and level 10 previews 10 again.
        lv = std::min(CappedSum(lv, 1), levels.GetMaxLevel(node));
        row = levels.GetMyTreeLevel(node, lv);
    }
    if (row)
        return EffectTypeVal(info->effectTypeVal, row->val);
    // Reached when the level has no row. The level logged is the previewed one if show is set.
    OutLog::LogErrorFormat("effectType:{0},lv:{1}", node, lv);
    return EffectTypeDef(info->effectTypeVal);
}

// At level 3, slots 1 to 3 get 0.5 each and slot 4 gets 0.
double UserControl::GetMyTreeValueUT306(int idx) {
    const int lv = GetMyTreeLevel(EffectType::UT306);
    return idx <= lv && lv <= kBonusSlots ? kSlotBonus : 0;
}

// Adds lv levels but stops at the node's highest: with a highest of 10, level 8 plus 5 gives 10.
// The result is negative only if the sum or the highest level is, and then nothing is written.
bool UserControl::AddMyTree(EffectType node, int lv) {
    const int level = std::min(CappedSum(GetMyTreeLevel(node), lv), Tables().m_MyTreeLevelConfig->GetMaxLevel(node));
    if (level < 0) {
        OutLog::LogErrorFormat("effectType:{0},tmp:{1}", node, level);
        return false;
    }
    m_SData->MyTreeDatas[node].l = level;
    ColeEffectType();
    RefreshFunction();
    return true;
}

// Logs the nodes worth more than 0 on one line. Each entry brings its own comma, so the line
// starts with one.
void UserControl::DebugTreeValue() {
    std::string line;
    for (const auto& [node, info] : Tables().m_MyTreeConfig->GetInfos())
        if (const double value = GetMyTreeValue(node); value > 0)
            line += Format(",{0}=>{1}", node, value);
    OutLog::LogError(line);
}

TalentData* UserControl::GetTalentDatas(int id) {
    return FindRow(m_SData->TalentDatas, id, "id:");
}

// A missing row and a negative level both count as 0, that is, as not learned.
int UserControl::CheckTalent(int id) {
    const TalentData* saved = GetTalentDatas(id);
    return saved ? std::max(saved->l, 0) : 0;
}

// Two defaults meet here: an id without a saved row or a config row gives kUnknownValue, while a
// known talent at level 0 gives the default of its effect type.
double UserControl::GetTalentValue(int id) {
    const TalentData* saved = GetTalentDatas(id);
    const TalentInfo* info = saved ? Tables().m_TalentConfig->GetInfos(id) : nullptr;
    return info ? ValueAt(*info, saved->l) : kUnknownValue;
}

int UserControl::GetTalentDatasCount() {
    const auto isLearned = [](const auto& entry) { return entry.second.l > 0; };
    return static_cast<int>(std::ranges::count_if(m_SData->TalentDatas, isLearned));
}

bool UserControl::AddTalent(int id, int lv) {
    TalentData* saved = GetTalentDatas(id);
    const TalentInfo* info = saved ? Tables().m_TalentConfig->GetInfos(id) : nullptr;
    if (!info)
        return false;

    // A negative saved level counts as 0 before lv is added. With a maxlv of 5, level 4 plus 3
    // gives 5.
    saved->l = std::min(CappedSum(std::max(saved->l, 0), lv), info->maxlv);
    info->CalcPoints(saved->l);
    // Only the three talents named in DrawFirstDailyBonus draw anything; for other ids the call
    // does nothing.
    if (saved->l == 1)
        DrawFirstDailyBonus(id);
    Tables().m_TalentConfig->PointsOrderBy();
    if (LeftBar* bar = FindBar(&BaseControl::GetLeftBarView))
        bar->Refresh();
    ColeEffectType();
    return true;
}

void UserControl::DrawFirstDailyBonus(int talent) {
    if (talent == talents::kDice)
        m_SData->SetDiceVal(talent);
    else if (talent == talents::kCandle)
        m_SData->SetFlowerVal(ADType::GC, talent);
    else if (talent == talents::kEnergyDrink)
        m_SData->SetEnergyVal(talent);
}

GemData* UserControl::GetGemDatas(int id) {
    return FindRow(m_SData->GemDatas, id, "id:");
}

double UserControl::GetGemValue(int id) {
    const GemData* saved = GetGemDatas(id);
    const GemInfo* info = saved ? Tables().m_GemConfig->GetInfos(id) : nullptr;
    return info ? ValueAt(*info, saved->GetLv()) : kUnknownValue;
}

// Adds gems to a saved row, whose level GetLv works out from the count in l. An id without a
// config row or a saved row, or an amount that AcceptAmount refuses, changes nothing.
void UserControl::AddGemDatas(int id, int val, bool isShow) {
    const GemInfo* info = Tables().m_GemConfig->GetInfos(id);
    GemData* saved = info ? GetGemDatas(id) : nullptr;
    if (!saved || !AcceptAmount("val", val))
        return;

    // The achievement gets the whole val, even if the cap below then cuts some of the gems off.
    Tables().m_AchievementConfig->SetUnlockTypeValue(UnlockType::A_13, val);
    saved->l = CappedSum(saved->l, val);
    // Gems beyond the highest level are dropped: with a maxlv of 1200 the count goes back to 3000.
    // GemsForLevel needs a maxlv of at least 1000 for this.
    if (saved->GetLv() > info->maxlv)
        saved->l = GemsForLevel(info->maxlv);
    if (isShow)
        Toast(RewardType::G, val, id);
    ColeEffectType();
}

int UserControl::GetSkillDatas(int id) {
    const SkillData* saved = FindRow(m_SData->SkillDatas, id, "id:");
    return saved ? saved->l : 0;
}

// A skill without a saved row is looked up at level 0.
const SkillLevelInfo* UserControl::GetSkillLevelInfo(int id) {
    return Tables().m_SkillLevelConfig->GetSkillLevel(id, GetSkillDatas(id));
}

bool UserControl::SetSkillDatas(int id) {
    SkillData* saved = FindRow(m_SData->SkillDatas, id, "id:");
    if (!saved)
        return false;
    saved->l = CappedSum(saved->l, 1);
    if (Field::Exists())
        Field::Get().SetUnit();
    return true;
}

void UserControl::ColeEffectType() {
    Tables().m_UnitConfig->SetCrops10001();
}

// Brings the field and the four bars up to date after a tree node was raised. Each is tested on
// its own, so one that is absent does not keep the others from their refresh.
void UserControl::RefreshFunction() {
    if (Field::Exists()) {
        Field& field = Field::Get();
        field.SetAreaScale();
        field.SetAtkSpeed();
        field.SetMoveSpeed();
        field.SetUnit();
    }
    // RefreshGC is given the amount that was moved, which is 0 here because the balance did not
    // change.
    if (TopBar* bar = FindBar(&BaseControl::GetTopBarView))
        bar->RefreshGC(0);
    if (ButtonBar* bar = FindBar(&BaseControl::GetButtonBarView))
        bar->ShowButton();
    if (LeftBar* bar = FindBar(&BaseControl::GetLeftBarView))
        bar->Refresh();
    if (RightBar* bar = FindBar(&BaseControl::GetRightBarView))
        bar->Refresh();
}

} // namespace velmora
