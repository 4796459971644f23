/*
 * Shows a daily boost and sells further draws of it, with what differs between the boosts read
 * from the DailyBoost row. Purchases by ad, gold bricks or coins meet in ButtonCallBack, which
 * changes the save and charges nothing itself: gold bricks and coins are taken before it is
 * called. SetData then reads the save again, so the cells, the button states and the redraw price
 * follow from it.
 */
#include "views/popups/DailyBoostView.h"

#include "core/frame/BaseControl.h"
#include "core/player/UserControl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/GameConfig.h"
#include "tables/TalentConfig.h"
#include "tables/TextConfig.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {

DailyBoostView::DailyBoostView(const DailyBoost& boost) : m_Boost(boost) {
    m_ADUseCount = boost.adsPerDay;
    m_GIUseCount = boost.goldBrickDrawsPerDay;
    m_GI = boost.price;
}

void DailyBoostView::Init() {
    BindButtons();
    m_ButtonGC = &GetNode().At("Buttons/ButtonGC");
    // Without a redraw the coin button stays hidden, since SetData then skips ShowRedraw, the one
    // place that could show it again.
    if (m_Boost.redraw)
        ToolsListener::BindClick(
            m_ButtonGC, [this] { OnButtonGC(); }, AudioClipType::purchase);
    else
        m_ButtonGC->SetActive(false);
    GetNode().At<Text>("Desc").SetText(Def::Lc()->GetText(m_Boost.help));
}

void DailyBoostView::SetData() {
    Init();
    const SavedData& save = Player().GetSData();
    const int level = Player().CheckTalent(m_Boost.talent);
    ShowTalent(level);
    ShowCells(level);
    ShowButtons(save.*m_Boost.byAd, save.*m_Boost.byGoldBricks);
    if (m_Boost.redraw)
        ShowRedraw(level);
}

void DailyBoostView::ShowTalent(int level) const {
    const TalentInfo& talent = *Tables().m_TalentConfig->GetInfos(m_Boost.talent);
    const Node& view = GetNode();
    view.At<Text>("Title/Text").SetText(talent.GetName());
    view.At<Text>("Icon/Name").SetText(talent.GetName());
    view.At<Image>("Icon/Icon").SetSprite(talent.sprite);
    view.At<Text>("Icon/Desc").SetText(talent.GetDescEx(level));
    view.At<Text>("Icon/Lv/Text").SetText(Def::Lc()->GetText(TextType::LV2, level, talent.maxlv));
}

void DailyBoostView::ShowCells(int level) const {
    // The children are numbered on from firstCell: the dice start at Item0, the candle at Item1.
    int number = m_Boost.firstCell;
    for (const auto [percent, won] : m_Boost.cells(Player().GetSData(), level)) {
        Node& cell = GetNode().At(Format("Grid/Item{0}", number++));
        cell.SetActive(true);
        cell.At<Text>("Num/Text").SetText(Def::Lc()->GetText(TextType::Percentage, percent));
        cell.At("EdgeGlow").SetActive(won);
    }
}

void DailyBoostView::ShowRedraw(int level) {
    const SavedData& save = Player().GetSData();
    // Kept in m_GC so that a press charges the price written on the button, not one worked out
    // anew.
    m_GC = m_Boost.redraw->price(save);
    m_ButtonGC->At<Text>("Reward/Text").SetText(Def::Lc()->GetText(TextType::FontStyle1, m_GC));
    m_ButtonGC->SetActive(m_Boost.redraw->canImprove(save, level));
}

void DailyBoostView::OnButtonGI() {
    if (Player().ReduceGI(m_GI))
        ButtonCallBack(CallbackType::Confirm, ADType::GI, 0);
}

void DailyBoostView::OnButtonGC() {
    if (Player().ReduceGC(m_GC))
        ButtonCallBack(CallbackType::Confirm, ADType::GC, 0);
}

void DailyBoostView::ButtonCallBack(CallbackType callbackType, ADType adType, int /*val*/) {
    if (callbackType == CallbackType::Cancel)
        return;

    SavedData& save = Player().GetSData();
    if (adType == ADType::GI || adType == m_Boost.adType) {
        // The member pointers pick the counter in the save that ShowButtons compares with the
        // day's allowance. For the candle this step is the gain itself, since its draw leaves the
        // save alone.
        ++(save.*(adType == ADType::GI ? m_Boost.byGoldBricks : m_Boost.byAd));
        m_Boost.draw(save);
    } else if (adType == ADType::GC && m_Boost.redraw) {
        m_Boost.redraw->apply(save);
    } else {
        return;
    }

    SetData();
    if (LeftBar* bar = FindBar(&BaseControl::GetLeftBarView))
        bar->Refresh();
}

} // namespace velmora
