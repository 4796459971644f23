/*
 * Registers the nodes of all tips and runs those that vanish by themselves. Awake looks the
 * children up by name and hides them, and GetTipsDic hands them out afterwards. Alerts and toasts
 * go through ShowCopyOf, which leaves the registered child hidden as a model, while Close hides
 * the registered nodes and touches no copies.
 */
#include "core/frame/TipsControl.h"

#include "core/audio/AudioSourceControl.h"
#include "core/frame/CurrencyInfoView.h"
#include "core/player/UserControl.h"
#include "platform/ui/Text.h"
#include "tables/TextConfig.h"
#include "toolkit/OutLog.h"

namespace velmora {
namespace {

constexpr ViewType kTips[] = {ViewType::ButtonBG,       ViewType::Alert,   ViewType::PopupDel, ViewType::CurrencyInfo,
                              ViewType::OfflineRewards, ViewType::Confirm, ViewType::ConfirmAD};

constexpr int kToastSlots = 5;
constexpr float kToastSpacing = 50;

/// By then a toast has long destroyed itself, unless its countdown was stopped.
constexpr float kLongestToast = 3.5f;

} // namespace

void TipsControl::Awake() {
    Instance = this;
    for (const ViewType type : kTips) {
        if (Node* go = GetNode().Find(NameOf(type))) {
            m_TipsDic.Add(type, {go});
            go->SetActive(false);
        } else {
            OutLog::LogErrorFormat("[TipsControl] 节点下未找到名为 [{0}] 的子物体，请检查 Hierarchy 结构！", type);
        }
    }
}

Node* TipsControl::GetTipsDic(ViewType type) const {
    if (const TipsManager* tip = m_TipsDic.Find(type))
        return tip->go;
    OutLog::LogErrorFormat("[TipsControl] 字典中未注册该类型的界面: {0}", type);
    return nullptr;
}

// Every call also asks the player to pay the offline reward, whichever tip was up.
void TipsControl::Close() {
    for (const auto& [type, tip] : m_TipsDic)
        tip.go->SetActive(false);
    if (UserControl::Instance)
        Player().PayOfflineReward();
}

Node* TipsControl::ShowCopyOf(ViewType type) {
    const Node* model = GetTipsDic(type);
    if (!model)
        return nullptr;
    Node& copy = GetNode().InstantiateCopyOf(*model);
    // The model was hidden in Awake, and CurrencyInfoView::Show ignores a toast that is not
    // active.
    copy.SetActive(true);
    return &copy;
}

void TipsControl::ShowAlert(const std::string& str, float timer) {
    PlaySound(AudioClipType::Alert);
    if (Node* alert = ShowCopyOf(ViewType::Alert)) {
        alert->At<Text>("Text").SetText(str);
        alert->DestroyAfter(timer);
    }
}

void TipsControl::ShowAlert(TextType textType, float timer) {
    ShowAlert(Def::Lc()->GetText(textType), timer);
}

void TipsControl::ShowCurrencyInfo(RewardType type, double val, int id) {
    // Zero, negative and NaN amounts all fail this test and show nothing.
    Node* toast = val > 0 ? ShowCopyOf(ViewType::CurrencyInfo) : nullptr;
    if (!toast)
        return;
    // The first five toasts sit at 0, -50, -100, -150 and -200. The count is then 5, which wraps
    // to 0 here, so the sixth is back at the top.
    m_CurrencyCount %= kToastSlots;
    toast->At("View").SetAnchoredPosition({0, m_CurrencyCount++ * -kToastSpacing});
    toast->At<CurrencyInfoView>().Show(true, type, val, id);
    toast->DestroyAfter(kLongestToast);
}

void Alert(const std::string& text) {
    if (TipsControl::Instance)
        TipsControl::Instance->ShowAlert(text, kAlertSeconds);
}

void Toast(RewardType type, double val, int id) {
    if (TipsControl::Instance)
        TipsControl::Instance->ShowCurrencyInfo(type, val, id);
}

} // namespace velmora
