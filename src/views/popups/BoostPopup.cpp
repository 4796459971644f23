/*
 * Wires and fills the buttons that the boost popups share. BindButtons finds the ad and gold brick
 * buttons and must run before ShowButtons, which dereferences the pointers stored there. A press
 * is handled by the derived class, and the answer to an ad comes back through its ButtonCallBack.
 */
#include "views/popups/BoostPopup.h"

#include "core/frame/UIControl.h"
#include "core/player/UserControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tables/TextConfig.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {
namespace {

// With 3 allowed, the button still works at 2 used and is disabled at 3; an allowance of 0
// disables it from the start.
void ShowAllowance(Button& button, int used, int allowed) {
    button.SetInteractable(used < allowed);
    button.GetNode().At<Text>("Text").SetText(Def::Lc()->GetText(TextType::VMText1, used, allowed));
}

} // namespace

void BoostPopup::OnClose() {
    UIControl::Instance->Close();
}

void BoostPopup::BindButtons() {
    m_ButtonAD = &GetNode().At<Button>("Buttons/ButtonAD");
    m_ButtonGI = &GetNode().At<Button>("Buttons/ButtonGI");
    ToolsListener::BindClick(GetNode().At("ButtonX"), OnClose);
    ToolsListener::BindClick(m_ButtonAD->GetNode(), [this] { OnButtonAD(); });
    ToolsListener::BindClick(m_ButtonGI->GetNode(), [this] { OnButtonGI(); });
}

void BoostPopup::ShowButtons(int byAd, int byGoldBricks) const {
    ShowAllowance(*m_ButtonAD, byAd, m_ADUseCount);
    ShowAllowance(*m_ButtonGI, byGoldBricks, m_GIUseCount);
    m_ButtonGI->GetNode().At<Text>("Reward/Text").SetText(Def::Lc()->GetText(TextType::FontStyle1, m_GI));
}

void BoostPopup::ShowAD(ADType adType) {
    // The handler captures a raw this, so it tests the node reference first and drops the answer
    // when that is empty.
    Player().GetAdsManager()->ShowAD(adType,
                                     [this, popup = NodeRef(&GetNode())](CallbackType answer, ADType type, int val) {
                                         if (popup)
                                             ButtonCallBack(answer, type, val);
                                     });
}

} // namespace velmora
