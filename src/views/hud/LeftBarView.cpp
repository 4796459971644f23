/*
 * Wires the left bar's five buttons and keeps their counts and red dots up to date. Awake finds
 * the dots, Start registers each button with Player() under its FunType and binds its click, and
 * Refresh then reaches the buttons through that registration. Four clicks open a view through
 * UIControl; the offline button asks for confirmation first and changes the game state in the
 * callback.
 */
#include "views/hud/LeftBarView.h"

#include "core/frame/TipsControl.h"
#include "core/frame/UIControl.h"
#include "core/player/UserControl.h"
#include "platform/ui/Text.h"
#include "tables/Ids.h"
#include "tables/TextConfig.h"
#include "toolkit/ui/ToolsListener.h"

#include <algorithm>

namespace velmora {
namespace {

/// `drawn` has a 1 for each part of the boost that the player has today. The count takes the place of the label.
void ShowDailyBoost(FunType funType, int talent, const std::vector<int>& drawn) {
    // An unlearned talent hides the button and leaves its text alone. Otherwise only entries equal
    // to 1 are counted, against the length of the list: {1, 0, 1} reads "2/3", and an empty list
    // "0/0".
    const bool learned = Player().CheckTalent(talent) > 0;
    if (const Node* button = Player().GetFunType(funType, learned); button && learned)
        button->At<Text>("Text").SetText(Format("{0}/{1}", std::ranges::count(drawn, 1), drawn.size()));
}

} // namespace

void LeftBarView::Awake() {
    m_PositiveEnergyRedDot = &GetNode().At("ButtonPositiveEnergy/RedDot");
    m_FlowerRedDot = &GetNode().At("ButtonFlower/RedDot");
    m_DiceRedDot = &GetNode().At("ButtonDice/RedDot");
    m_EnergyRedDot = &GetNode().At("ButtonEnergy/RedDot");
    m_OfflineRedDot = &GetNode().At("ButtonOffline/RedDot");
}

void LeftBarView::Start() {
    Init(FunType::ButtonPositiveEnergy, OnButtonPositiveEnergy, TextType::BText52);
    Init(FunType::ButtonFlower, OnButtonFlower, TextType::VMText7);
    Init(FunType::ButtonDice, OnButtonDice, TextType::VMText8);
    Init(FunType::ButtonEnergy, OnButtonEnergy, TextType::VMText10);
    Init(FunType::ButtonOffline, OnButtonOffline, TextType::VMText32);
    // The fifth dot, that of ButtonPositiveEnergy, is left out because RefreshPositiveEnergy sets
    // it from the days on record.
    for (Node* dot : {m_FlowerRedDot, m_DiceRedDot, m_EnergyRedDot, m_OfflineRedDot})
        dot->SetActive(false);
    // Comes after the Init calls, which register the buttons it looks up and write the plain
    // labels that the counts replace.
    Refresh();
}

void LeftBarView::Init(FunType funType, MyDelegateFun handler, TextType label) {
    Node& button = GetNode().At(NameOf(funType));
    button.At<Text>("Text").SetText(Def::Lc()->GetText(label));
    Player().SetFunType(funType, button);
    ToolsListener::BindClick(button, std::move(handler));
}

void LeftBarView::Refresh() {
    const SavedData& record = Player().GetSData();
    ShowDailyBoost(FunType::ButtonEnergy, talents::kEnergyDrink, record.EnergyVal);
    // Three separate fields make up this list. Each comparison turns into 1 or 0, so a value such
    // as 5 still counts as one part.
    ShowDailyBoost(FunType::ButtonFlower, talents::kCandle,
                   {record.FlowerVal > 0, record.FlowerAD > 0, record.FlowerGI > 0});
    ShowDailyBoost(FunType::ButtonDice, talents::kDice, record.DiceVal);
    Player().GetFunType(FunType::ButtonPositiveEnergy, record.PlayerLevel > 0);
}

void LeftBarView::RefreshPositiveEnergy() {
    const int today = Player().GetDay();
    // Both days must be today's for the dot to go out. With today 12, sign day 12 and paper day 11
    // it stays on.
    m_PositiveEnergyRedDot->SetActive(today != Player().GetSignDay() || today != Player().GetPaperDay());
}

void LeftBarView::OnButtonPositiveEnergy() {
    UIControl::Instance->ShowView(ViewType::PositiveEnergyView, true);
}

void LeftBarView::OnButtonFlower() {
    UIControl::Instance->ShowView(ViewType::FlowerView, true);
}

void LeftBarView::OnButtonDice() {
    UIControl::Instance->ShowView(ViewType::DiceView, true);
}

void LeftBarView::OnButtonEnergy() {
    UIControl::Instance->ShowView(ViewType::EnergyView, true);
}

void LeftBarView::OnButtonOffline() {
    const TextConfig& texts = *Def::Lc();
    // Without a TipsControl the click does nothing, since the switch to offline play happens only
    // in the callback.
    if (TipsControl::Instance)
        TipsControl::Instance->ShowConfirm(texts.GetText(TextType::VMText33), texts.GetText(TextType::QueDing),
                                           texts.GetText(TextType::WoZaiXiangXiang), CallbackButtonOffline);
}

void LeftBarView::CallbackButtonOffline(CallbackType type) {
    // Cancel is the only answer that stops here; any other callback type saves and switches the
    // state.
    if (type == CallbackType::Cancel)
        return;
    Player().SavePlyaerData("离线");
    Player().SetGameState(GameState::OfflineGame);
}

} // namespace velmora
