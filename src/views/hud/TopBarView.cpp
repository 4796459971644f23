/*
 * Writes the player's balances and level progress into the top bar. Awake registers the four
 * counters with Player() under their FunType, and Start fills everything in once. Each refresh
 * reads the current value from Player() and keeps no copy, so it can be repeated at any time after
 * a change.
 */
#include "views/hud/TopBarView.h"

#include "core/player/UserControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tables/GameConfig.h"
#include "tables/PlayerLevelConfig.h"
#include "tables/TextConfig.h"
#include "toolkit/text/NumberText.h"

namespace velmora {
namespace {

// At zero the counter is hidden and its text left as it was; the text is written again when there
// is an amount to show.
void ShowIfAny(Node& counter, Text& text, double amount) {
    counter.SetActive(amount > 0);
    if (amount > 0)
        text.SetText(ToolsManager::NumFormat(amount));
}

std::string WholeText(double number) {
    return GroupThousands(FixedText(number, 0));
}

} // namespace

void TopBarView::Awake() {
    for (const FunType counter : {FunType::TopGC, FunType::TopGI, FunType::TopTalentPoint, FunType::TopSkillStone})
        Player().SetFunType(counter, GetNode().At("Gred/" + NameOf(counter)));
    RefreshAutoPlay(false);
}

void TopBarView::Start() {
    RefreshGI();
    RefreshTalentPoint();
    RefreshGC(0);
    RefreshSkillStone();
    RefreshPlayerLevel();
}

// The argument is ignored and the balance read afresh, which is why Start can pass 0. Unlike the
// other three counters, this one stays visible at zero.
void TopBarView::RefreshGC(double) {
    m_GCText->SetText(ToolsManager::NumFormat(Player().GetGC()));
}

void TopBarView::RefreshGI() {
    ShowIfAny(*m_TopGI, *m_GIText, Player().GetGI());
}

void TopBarView::RefreshTalentPoint() {
    ShowIfAny(*m_TopTalentPoint, *m_TalentPointText, Player().GetTalentPoint());
}

void TopBarView::RefreshSkillStone() {
    ShowIfAny(*m_TopSkillStone, *m_SkillStoneText, Player().GetSkillStone());
}

void TopBarView::RefreshPlayerLevel() {
    const PlayerLevelConfig& levels = *Tables().m_PlayerLevelConfig;
    const TextConfig& texts = *Def::Lc();
    const SavedData& record = Player().GetSData();
    const int level = record.PlayerLevel;
    m_AvatarText->SetText(texts.GetText(TextType::LV, ToText(level)));

    const bool atTop = level >= levels.GetPlayerLevelMax();
    // Also null when a level below the top has no entry. The badge is then hidden, and the bar and
    // its text keep what they showed before.
    const PlayerLevelInfo* next = atTop ? nullptr : levels.GetInfo(level + 1);
    m_TalentPointReward->SetActive(next != nullptr);
    if (atTop) {
        m_ExpBar->SetValue(1);
        m_ExpBarText->SetText(texts.GetText(TextType::Symbol6));
    } else if (next) {
        // The experience figures are running totals, so the level's own start is taken off both.
        // With a start of 100, the next level at 250 and 160 gained so far, the text shows 60 and
        // 150 and the bar stands at 0.4.
        const double base = levels.GetPlayerExp(level);
        const double gained = record.PlayerExp - base;
        const double needed = next->exp - base;
        m_ExpBar->SetValue(static_cast<float>(gained / needed));
        m_ExpBarText->SetText(texts.GetText(TextType::Symbol2, WholeText(gained), WholeText(needed)));
        m_TalentPointRewardText->SetText(texts.GetText(TextType::FontStyle, next->value));
    }
}

void TopBarView::RefreshAutoPlay(bool flag) {
    m_AutoPlay->SetActive(flag);
}

} // namespace velmora
