#pragma once

#include "core/frame/ViewType.h"
#include "core/player/ADType.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"
#include "tables/RewardType.h"
#include "toolkit/Callbacks.h"
#include "toolkit/Providers.h"
#include "toolkit/TextType.h"

namespace velmora {

/// Holds the node of one tip.
struct TipsManager {
    Node* go = nullptr;
};

/// The topmost layer of the main screen, for all that is short-lived: alerts, reward toasts and dialogs. Alerts and
/// toasts are copies of their child, and any number can be up; a dialog is the child itself.
///
/// Children, from back to front; one that is missing is logged and never shown. Names ending in Text, Title or Timer
/// carry a Text, those starting with Button a Button. Nodes are moved by their anchored position.
/// - "ButtonBG", the dimmer; it may have a "ButtonX".
/// - "Alert": "Text".
/// - "CurrencyInfo": see CurrencyInfoView.
/// - "Confirm": "Title", "Buttons/ButtonConfirm/Text", "Buttons/ButtonCancel/Text".
/// - "ConfirmAD": "Title", "Buttons/ButtonConfirm/Reward/Text", "Buttons/ButtonCancel/Text".
/// - "PopupDel", under its "View": "Title", "Text", "Buttons/ButtonConfirm/Text", "Buttons/ButtonCancel/Text".
/// - "OfflineRewards", under its "View": the texts "GridText/Text5", "TextTimer", "Grid/Coin/Text", "Grid/Talent/Text"
///   and "Grid/SkillStore/Text", and "Buttons/Button". It is shown without the dimmer.
class TipsControl final : public Component, public Singleton<TipsControl>, public Alerts {
public:
    void ShowAlert(const std::string& str, float timer) override;
    void ShowAlert(TextType textType, float timer);

    /// A reward toast, in the next of five slots. `id` is that of a gem.
    void ShowCurrencyInfo(RewardType type, double val, int id);

    /// Answers Confirm or Cancel; a tap on the dimmer closes it with no answer.
    void ShowConfirm(const std::string& title, const std::string& confirmText, const std::string& cancelText,
                     SystemCommandHandler call);

    /// Offers what an ad would have given for `gi` gold bricks. Answers only once they are paid.
    void ShowConfirmAD(const std::string& title, AdStatusHandler call, ADType adType, int id, double gi);

    /// Asks whether to delete the save, and jumps away under the finger. Answers only the third confirmation.
    void ShowPopupDel(SystemCommandHandler call);

    /// Offers what was earned while the player was away, if anything. Whatever closes the dialog pays it.
    void ShowOfflineRewards();

    /// Hides the dimmer and the dialogs. Alerts and toasts run out by themselves.
    void Close();

    Node* GetTipsDic(ViewType type) const;

    /// Shows the dimmer behind a dialog.
    void InitButtonBG(Node& go);

private:
    static constexpr int kDeleteConfirmations = 3;

    void Awake() override;
    Node* ShowCopyOf(ViewType type);
    Node* OpenQuestion(ViewType type, const std::string& title);
    void ShowDeleteCount(Node& view) const;

    OrderedMap<ViewType, TipsManager> m_TipsDic;
    int m_PopupDelCount = kDeleteConfirmations; ///< Confirmations still needed.
    int m_CurrencyCount = 0;                    ///< The slot of the next toast.
};

/// How long the game's alerts stay.
inline constexpr float kAlertSeconds = 1.5f;

/// An alert of the usual length, and a reward toast. Nothing happens without the main screen.
void Alert(const std::string& text);
void Toast(RewardType type, double val, int id = 0);

} // namespace velmora
