/*
 * Runs a crop from planting to harvest. InitControl picks the kind from the id and the first stage
 * by a talent, and Atk then either moves it one stage on or harvests it. A harvest pays coins and
 * experience, frees the cell and, if the robot made it by an ordinary hit, may call collectors.
 * The stage is stored nowhere but in which child node is shown.
 */
#include "core/field/UnitCropsControl.h"

#include "core/field/BattleControl.h"
#include "core/field/FieldFormulas.h"
#include "platform/scene/Node.h"
#include "toolkit/OutLog.h"

namespace velmora {
namespace {

using namespace formulas;

constexpr int kSeedling = 0;
constexpr int kRipe = 2;

/// In the order of the crops' ids.
constexpr int kRipeTalents[] = {talents::kRipeCarrot, talents::kRipeCabbage, talents::kRipePumpkin};

} // namespace

void UnitCropsControl::Awake() {
    const Node& node = GetNode();
    m_Kinds = Looks({&node.At("CropsCarrot"), &node.At("CropsCabbage"), &node.At("CropsPumpkin")});
    for (int kind = 0; kind < m_Kinds.GetCount(); ++kind)
        m_Stages[kind] = Looks(m_Kinds[kind], "{0}", kRipe + 1);
}

void UnitCropsControl::InitControl() {
    // The ids of the three kinds follow each other from the carrot's, so the difference is an
    // index into the looks, the stages and the talents. Any other id hides all kinds and leaves no
    // stages.
    const int kind = m_UnitRecord.id - units::kCarrot;
    m_Kinds.Show(kind);
    m_PTmp = kind >= 0 && kind < m_Kinds.GetCount() ? &m_Stages[kind] : nullptr;
    if (!m_PTmp) {
        OutLog::LogErrorFormat("m_UnitRecord.id:{0}", m_UnitRecord.id);
        return;
    }
    m_PTmp->Show(talent(kRipeTalents[kind]) >= roll() ? kRipe : kSeedling);
    GetNode().SetActive(true);
    // The harvest that ended the earlier life switched the trigger off.
    SetTrigger(true);
    GetNode().SetScale(kRestScale);
}

// The two kinds of harvest count themselves at different moments, which decides who gets the hundredth's bonus.
bool UnitCropsControl::Atk(bool absorb, UnitType attacker) {
    if (!GetNode().IsActive() || m_UnitRecord.id == 0)
        return true;

    const int stage = m_PTmp ? m_PTmp->GetShown() : Looks::kNone;
    if (absorb) {
        // Paid before it is counted. With A_1 at 99 this harvest gets no bonus, while a ripe one,
        // counted first, is paid at 100 and does.
        Harvest(attacker);
        count(UnlockType::A_38);
        count(UnlockType::A_1);
    } else if (stage == kRipe) {
        count(UnlockType::A_1);
        Harvest(attacker);
        // The crop is inactive by now, so a collector cannot choose its cell.
        AddCollect(attacker);
    } else if (stage == Looks::kNone) {
        OutLog::LogErrorFormat("id:{0}", m_UnitRecord.id);
    } else {
        Pulse(kRestScale);
        m_PTmp->Show(stage + 1);
        return false;
    }
    return true;
}

void UnitCropsControl::Harvest(UnitType attacker) {
    // Payment reads the record and the node, so it has to come before MySetActive clears them.
    CalculateGC(attacker);
    CalculateEXP(attacker);
    MySetActive();
}

// The record is cleared last, since leaving a zone writes to it.
void UnitCropsControl::MySetActive() {
    SetTrigger(false);
    GetNode().SetActive(false);
    m_UnitRecord.Init();
}

void UnitCropsControl::AddCollect(UnitType attacker) {
    if (attacker != UnitType::Player)
        return;
    const struct {
        double chance;
        UnitType collector;
        int number;
        UnlockType counter;
    } tiers[] = {{sum(UT006, UT259, UT260, UT261, UT262, UT263), UnitType::Collect1, 1, UnlockType::A_30},
                 {sum(UT013, UT244, UT245, UT246), UnitType::Collect2, 2, UnlockType::A_31},
                 {sum(UT019, UT229, UT230), UnitType::Collect3, 3, UnlockType::A_32},
                 {sum(UT065, UT216), UnitType::Collect4, 4, UnlockType::A_33}};

    // One roll serves all four tiers, whose chances are stacked. With chances of 5, 3, 2 and 1 the
    // bounds are 5, 8, 10 and 11, so a roll of 6 calls two Collect2. The strict comparison keeps a
    // tier with no chance from winning.
    const int drawn = roll();
    double bound = 0;
    for (const auto& tier : tiers) {
        bound += tier.chance;
        if (bound > drawn) {
            for (int i = 0; i < tier.number; ++i)
                BattleControl::Instance->AddUnits(tier.collector);
            count(tier.counter);
            return;
        }
    }
}

} // namespace velmora
