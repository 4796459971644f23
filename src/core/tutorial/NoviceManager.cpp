/*
 * Counts the player's actions towards tutorial steps, shows the current step and pays out its
 * reward. State B marks a claimed step. SetNovice and OnButton change the record first and end in
 * Check, which picks the step for the card anew from the record.
 */
#include "core/tutorial/NoviceManager.h"

#include "core/frame/BaseControl.h"
#include "core/frame/TipsControl.h"
#include "core/player/UserControl.h"
#include "core/tutorial/NoviceCard.h"
#include "tables/GameConfig.h"
#include "tables/NoviceConfig.h"
#include "toolkit/OutLog.h"

namespace velmora {
namespace {

const NoviceInfo* RowOf(NoviceType noviceType) {
    return Tables().m_NoviceConfig->GetInfos(noviceType);
}

bool IsDone(const NoviceData& step, const NoviceInfo& row) {
    return step.v >= row.value;
}

} // namespace

// An action counts only if the step is unclaimed, its targetid matches and its goal is not yet
// reached. Progress may overshoot: 9 of 10 plus 5 is kept as 14, and later actions are ignored.
void NoviceManager::SetNovice(NoviceType noviceType, int targetid, double val) {
    NoviceData* step = Player().GetNoviceStep(noviceType);
    const NoviceInfo* row = step && step->S != InfoState::B ? RowOf(noviceType) : nullptr;
    if (!row || row->targetid != targetid || IsDone(*step, *row))
        return;
    step->v += val;
    Check();
}

void NoviceManager::Check() {
    // The first unclaimed step in the container's order is the current one.
    for (const auto& [noviceType, step] : Player().GetSData().NoviceStep)
        if (step.S != InfoState::B)
            return ShowStep(noviceType, step);
    if (NoviceCard::Instance)
        NoviceCard::Instance->CloseNovice();
}

void NoviceManager::ShowStep(NoviceType noviceType, const NoviceData& noviceData) {
    if (!BaseControl::Instance)
        OutLog::LogErrorFormat("noviceType:{0}", noviceType);
    else if (const NoviceInfo* row = RowOf(noviceType); row && NoviceCard::Instance)
        NoviceCard::Instance->ShowNovice(noviceType, IsDone(noviceData, *row));
}

void NoviceManager::OnButton(NoviceType noviceType) {
    const NoviceData* step = Player().GetNoviceStep(noviceType);
    const NoviceInfo* row = step ? RowOf(noviceType) : nullptr;
    if (!row)
        return;
    if (step->S == InfoState::B)
        return Alert("已经完成任务");
    if (!IsDone(*step, *row))
        return Alert("未完成任务");

    // The step is marked before the reward is paid, so a claim made during the payment is turned
    // away.
    Player().SetNoviceStep(noviceType, InfoState::B);
    Player().ReceiveRewards(row->rewardType, row->rewardID, row->rewardValue, ADType::Empty, true);
    Check();
}

} // namespace velmora
