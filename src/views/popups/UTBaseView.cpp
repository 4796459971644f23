/*
 * Shows the tree nodes of a timed boost and starts it for an ad or gold bricks. Show runs Init,
 * which reads the nodes and limits, before SetData, which dereferences what Init stored. Both
 * buttons first check that the boost is idle and then lead to ButtonCallBack: gold bricks at once,
 * an ad through its answer. There the start is paid for before its end time goes into the save.
 */
#include "views/popups/UTBaseView.h"

#include "core/frame/TipsControl.h"
#include "core/player/Field.h"
#include "core/player/UserControl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/AchievementConfig.h"
#include "tables/GameConfig.h"
#include "tables/MyTreeConfig.h"
#include "tables/MyTreeLevelConfig.h"
#include "tables/TextConfig.h"

namespace velmora {
namespace {

constexpr int kGoldBrickStartsPerDay = 1;

// The cast drops the fraction, so 90.7 becomes 90. Empty counts as 0, which lets a boost without
// an extension use the same sum as the others.
int WholeValue(EffectType node) {
    return node == EffectType::Empty ? 0 : static_cast<int>(Player().GetMyTreeValue(node));
}

} // namespace

void UTBaseInfo::Init(EffectType node) {
    const MyTreeLevelConfig& levels = *Tables().m_MyTreeLevelConfig;
    myTreeInfo = Tables().m_MyTreeConfig->GetInfos(node);
    // Read before the last line, which looks up the level's row by it.
    treeLv = Player().GetMyTreeLevel(node);
    maxlv = levels.GetMaxLevel(node);
    myTreeLevelInfo = levels.GetMyTreeLevel(node, treeLv);
}

void UTBaseView::Show() {
    Init();
    SetData();
}

void UTBaseView::Init() {
    m_uTBaseInfoID.Init(m_Boost.ability);
    m_uTBaseInfoTimer.Init(m_Boost.duration);
    m_uTBaseInfoVal.Init(m_Boost.value);
    m_uTBaseInfoAdCount.Init(m_Boost.dailyAds);

    // A duration of 60 and an extension of 15 make a start last 75 seconds, and the second row of
    // the grid shows that sum.
    m_Timer = WholeValue(m_Boost.duration) + WholeValue(m_Boost.extension);
    m_ADUseCount = WholeValue(m_Boost.dailyAds);
    m_GIUseCount = kGoldBrickStartsPerDay;
    m_GI = m_Boost.price;

    GetNode().At<Text>("Title/Text").SetText(m_uTBaseInfoID.myTreeInfo->GetName());
    BindButtons();
}

void UTBaseView::SetData() const {
    ShowButtons(GetSaved().AD, GetSaved().GI);
    ShowRow(1, m_uTBaseInfoID, m_uTBaseInfoID.myTreeInfo->GetDescEx(0));
    ShowRow(2, m_uTBaseInfoTimer, m_uTBaseInfoTimer.myTreeInfo->GetDescTimer(m_Timer));
    ShowRow(3, m_uTBaseInfoVal, m_uTBaseInfoVal.myTreeInfo->GetDescEx(0));
    ShowRow(4, m_uTBaseInfoAdCount, m_uTBaseInfoAdCount.myTreeInfo->GetDescEx(0));
}

void UTBaseView::ShowRow(int number, const UTBaseInfo& node, const std::string& desc) const {
    const Node& row = GetNode().At(Format("Grid/Item{0}", number));
    row.At<Image>("Icon").SetSprite(node.myTreeInfo->sprite);
    row.At<Text>("Desc").SetText(desc);
    row.At<Text>("Lv/Text").SetText(Def::Lc()->GetText(TextType::LV2, node.treeLv, node.maxlv));
}

void UTBaseView::OnButtonAD() {
    if (!CheckIdle())
        return;
    ShowAD(m_Boost.adType);
    OnClose();
}

void UTBaseView::OnButtonGI() {
    if (!CheckIdle())
        return;
    ButtonCallBack(CallbackType::Confirm, ADType::GI, 0);
    OnClose();
}

bool UTBaseView::IsTimer() const {
    return !Player().IsBoostRunning(m_Boost.ability);
}

bool UTBaseView::CheckIdle() const {
    const bool idle = IsTimer();
    if (!idle)
        Alert("正在进行中");
    return idle;
}

void UTBaseView::ButtonCallBack(CallbackType callbackType, ADType adType, int /*val*/) {
    if (callbackType == CallbackType::Cancel)
        return;
    // Checked ahead of Pay, so a refused start costs no gold bricks and uses up none of the day's
    // allowance.
    if (m_Boost.refusesNoDuration && m_Timer <= 0)
        return Alert(Format("持续时间:{0}", m_Timer));
    if (!Pay(adType))
        return;

    Tables().m_AchievementConfig->SetUnlockTypeValue(m_Boost.achievement, 1);
    // Holds the moment of the end, not a span: a start at 1000 for 75 seconds stores 1075. It is
    // set before SetUnit, so the field is called with the new value already in the save.
    GetSaved().Timer = Player().GetTime() + m_Timer;
    if (Field::Exists())
        Field::Get().SetUnit();
    OnClose();
}

// ReduceGI comes before its count, so a failed payment leaves the count as it was. An ad is merely
// counted.
bool UTBaseView::Pay(ADType adType) const {
    if (adType == m_Boost.adType)
        ++GetSaved().AD;
    else if (adType == ADType::GI && Player().ReduceGI(m_GI))
        ++GetSaved().GI;
    else
        return false;
    return true;
}

BoostData& UTBaseView::GetSaved() const {
    return Player().GetSData().GetBoost(m_Boost.ability);
}

} // namespace velmora
