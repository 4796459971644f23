/*
 * Opens the dialogs of the tips layer and turns their buttons into answers. Each opener fetches
 * its registered node, gives up if that is missing, fills in the texts and binds the buttons anew
 * with the handler of this call. Confirm and ConfirmAD share OpenQuestion; the other two keep
 * their texts under "View" and set themselves up. Cancel buttons and the dimmer all end in Close,
 * which also pays a held offline reward.
 */
#include "core/audio/AudioSourceControl.h"
#include "core/frame/TipsControl.h"
#include "core/player/Amounts.h"
#include "core/player/UserControl.h"
#include "platform/ui/Text.h"
#include "tables/TextConfig.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {
namespace {

constexpr std::string_view kConfirmButton = "Buttons/ButtonConfirm";
constexpr std::string_view kCancelButton = "Buttons/ButtonCancel";
constexpr AudioClipType kSilent = AudioClipType::Empty;

/// How far down and up the deletion dialog may jump.
constexpr float kLowestJump = -100;
constexpr float kHighestJump = 300;

// Needs a "Text" directly under the button. The confirm button of ConfirmAD has its text under
// "Reward" and is therefore bound by hand.
void SetButton(Node& button, const std::string& label, AudioClipType sound, MyDelegateFun onClick) {
    button.At<Text>("Text").SetText(label);
    ToolsListener::BindClick(button, std::move(onClick), sound);
}

// An empty handler is allowed, and its answer is dropped.
template <class Call, class... Args>
void Answer(const Call& call, Args... args) {
    if (call)
        call(args...);
}

} // namespace

void TipsControl::InitButtonBG(Node& /*go*/) {
    Node* dimmer = GetTipsDic(ViewType::ButtonBG);
    if (!dimmer)
        return;
    dimmer->SetActive(true);
    // "ButtonX" is optional, hence Find, where At is used for children that must exist.
    for (Node* button : {dimmer, dimmer->Find("ButtonX")})
        ToolsListener::BindClick(button, [this] { Close(); });
}

Node* TipsControl::OpenQuestion(ViewType type, const std::string& title) {
    Node* dialog = GetTipsDic(type);
    if (!dialog)
        return nullptr;
    InitButtonBG(*dialog);
    dialog->SetActive(true);
    dialog->SetAnchoredPosition({});
    dialog->At<Text>("Title").SetText(title);
    return dialog;
}

void TipsControl::ShowConfirm(const std::string& title, const std::string& confirmText, const std::string& cancelText,
                              SystemCommandHandler call) {
    Node* dialog = OpenQuestion(ViewType::Confirm, title);
    if (!dialog)
        return;
    // The outer lambda may capture by reference because it is used up before ShowConfirm returns.
    // The inner one is kept by the button and so holds its own copies of the handler and the
    // answer.
    const auto answering = [&](CallbackType answer) {
        return [this, call, answer] {
            // Closing comes first, so that a tip opened by the handler is not hidden again.
            Close();
            Answer(call, answer);
        };
    };
    SetButton(dialog->At(kConfirmButton), confirmText, kSilent, answering(CallbackType::Confirm));
    SetButton(dialog->At(kCancelButton), cancelText, kSilent, answering(CallbackType::Cancel));
}

void TipsControl::ShowConfirmAD(const std::string& title, AdStatusHandler call, ADType adType, int id, double gi) {
    Node* dialog = OpenQuestion(ViewType::ConfirmAD, title);
    if (!dialog)
        return;
    const auto pay = [this, call, adType, id, gi] {
        Close();
        // The dialog is already closed here whether or not the payment succeeds; a refused payment
        // just gives no answer.
        if (Player().ReduceGI(ToCount(gi)))
            Answer(call, CallbackType::Confirm, adType, id);
    };
    Node& confirm = dialog->At(kConfirmButton);
    confirm.At<Text>("Reward/Text").SetText(Def::Lc()->GetText(TextType::FontStyle1, gi));
    ToolsListener::BindClick(confirm, pay, kSilent);
    SetButton(dialog->At(kCancelButton), Def::Lc()->GetText(TextType::WoZaiXiangXiang), kSilent, [this] { Close(); });
}

void TipsControl::ShowPopupDel(SystemCommandHandler call) {
    // Each opening starts from three again, so confirmations from a cancelled attempt do not
    // count.
    m_PopupDelCount = kDeleteConfirmations;
    Node* dialog = GetTipsDic(ViewType::PopupDel);
    if (!dialog)
        return;
    dialog->SetActive(true);
    PlaySound(AudioClipType::Pop);
    InitButtonBG(*dialog);

    Node& view = dialog->At("View");
    view.At<Text>("Title").SetText(Def::Lc()->GetText(TextType::BText55));
    ShowDeleteCount(view);

    // The count goes 3, 2, 1: the first two taps move the view and lower it, and the third finds 1
    // and answers. Only the height changes, between -100 and 300.
    const auto confirm = [this, &view, call] {
        if (m_PopupDelCount <= 1)
            return Answer(call, CallbackType::Confirm);
        view.SetAnchoredPosition({0, ToolsManager::GetRandom(kLowestJump, kHighestJump)});
        --m_PopupDelCount;
        ShowDeleteCount(view);
    };
    constexpr AudioClipType kClick = AudioClipType::DefaultButton;
    SetButton(view.At(kConfirmButton), Def::Lc()->GetText(TextType::QueDingShanChu), kClick, confirm);
    SetButton(view.At(kCancelButton), Def::Lc()->GetText(TextType::WoZaiXiangXiang), kClick, [this] { Close(); });
}

void TipsControl::ShowDeleteCount(Node& view) const {
    view.At<Text>("Text").SetText(Def::Lc()->GetText(TextType::BText56, m_PopupDelCount));
}

void TipsControl::ShowOfflineRewards() {
    const std::optional<OfflineReward> reward = OfflineReward::Compute();
    // The dialog is looked up before the reward is held, because only closing a tip pays it;
    // without a dialog nothing is held.
    Node* dialog = reward ? GetTipsDic(ViewType::OfflineRewards) : nullptr;
    if (!dialog)
        return;
    // Must come before the button can be tapped, as Close pays what is held here.
    Player().HoldOfflineReward(*reward);
    dialog->SetActive(true);

    const Node& view = dialog->At("View");
    view.At<Text>("GridText/Text5")
        .SetText(Def::Lc()->GetText(TextType::VMText40, ToolsManager::SecondToHour2(reward->cap)));
    view.At<Text>("TextTimer")
        .SetText(Def::Lc()->GetText(TextType::BText13, ToolsManager::SecondToHour2(reward->seconds)));
    view.At<Text>("Grid/Coin/Text").SetText(ToolsManager::NumFormat(reward->coins));
    view.At<Text>("Grid/Talent/Text").SetText(ToolsManager::NumFormat(reward->talentPoints));
    view.At<Text>("Grid/SkillStore/Text").SetText(ToolsManager::NumFormat(reward->skillStones));
    ToolsListener::BindClick(view.At("Buttons/Button"), [this] { Close(); });
}

} // namespace velmora
