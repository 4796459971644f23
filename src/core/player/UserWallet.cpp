/*
 * Adds to and takes from the player's balances, which are kept in m_SData. An amount has to pass
 * AcceptAmount first; a spend then goes through Spend, which compares and subtracts in one place,
 * so a false result means that nothing was taken. The balance is changed before the top bar is
 * refreshed, so the bar never shows the old one.
 */
#include "core/frame/BaseControl.h"
#include "core/frame/TipsControl.h"
#include "core/player/Amounts.h"
#include "core/player/UserControl.h"
#include "tables/TextConfig.h"
#include "toolkit/ToolsManager.h"

namespace velmora {
namespace {

// Args is deduced from the method and from the arguments alike, so their types must match exactly:
// an int passed for a double does not compile.
template <class... Args>
void RefreshTopBar(void (TopBar::*refresh)(Args...), Args... args) {
    if (TopBar* bar = FindBar(&BaseControl::GetTopBarView))
        (bar->*refresh)(args...);
}

// A price equal to the balance is accepted and leaves 0. Otherwise the balance stays as it was and
// the player is told.
template <class Amount>
bool Spend(Amount& balance, Amount price, const std::string& shortfall) {
    if (price > balance) {
        Alert(shortfall);
        return false;
    }
    balance -= price;
    return true;
}

} // namespace

void UserControl::AddGC(double val, bool isShow) {
    if (!AcceptAmount("AddGC val", val))
        return;
    m_SData->GainGC(val);
    if (isShow)
        Toast(RewardType::GC, val);
    RefreshTopBar(&TopBar::RefreshGC, val);
}

bool UserControl::ReduceGC(double val) {
    if (!AcceptAmount("ReduceGC val", val) || !Spend(m_SData->GC, val, "金币不足"))
        return false;
    RefreshTopBar(&TopBar::RefreshGC, val);
    return true;
}

// The player is told either way: isShow only chooses the toast over the alert.
void UserControl::AddGI(int val, bool isShow) {
    if (!AcceptAmount("val", val))
        return;
    m_SData->GainGI(val);
    if (isShow)
        Toast(RewardType::GI, val);
    else
        Alert("恭喜您获得金砖:" + ToolsManager::NumFormat(val));
    RefreshTopBar(&TopBar::RefreshGI);
}

bool UserControl::ReduceGI(int val) {
    if (!AcceptAmount("val", val) || !Spend(m_SData->GI, val, Def::Lc()->GetText(TextType::BText4)))
        return false;
    RefreshTopBar(&TopBar::RefreshGI);
    return true;
}

// A negative balance is mended in the record too, not just in the result: -5 is stored and
// returned as 0.
int UserControl::GetGI() const {
    return m_SData->GI = std::max(m_SData->GI, 0);
}

void UserControl::AddTalentPoint(int val, bool isShow) {
    if (!AcceptAmount("TalentPoint val", val))
        return;
    m_SData->GainTalentPoint(val);
    RefreshTopBar(&TopBar::RefreshTalentPoint);
    if (isShow)
        Toast(RewardType::T, val);
}

bool UserControl::ReduceTalentPoint(int val) {
    if (!AcceptAmount("ReduceTalentPoint val", val) || !Spend(m_SData->TalentPoint, val, "天赋点不足"))
        return false;
    RefreshTopBar(&TopBar::RefreshTalentPoint);
    return true;
}

void UserControl::AddSkillStone(int val, bool isShow) {
    if (!AcceptAmount("SkillStone val", val))
        return;
    m_SData->GainSkillStone(val);
    RefreshTopBar(&TopBar::RefreshSkillStone);
    if (isShow)
        Toast(RewardType::S, val);
}

bool UserControl::ReduceSkillStone(double val) {
    return AcceptAmount("ReduceSkillStone val", val) && Spend(m_SData->SkillStone, val, "技能石不足");
}

} // namespace velmora
