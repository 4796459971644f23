#pragma once

#include "core/frame/Panel.h"
#include "toolkit/Callbacks.h"

namespace velmora {

/// The panel with the player's preferences, the gift codes and the deletion of the save. A choice is stored and takes
/// effect the moment that it is made. Building the panel applies the stored frame rate.
class SettingView final : public Panel {
public:
    /// The preference that holds the number of the chosen frame rate.
    static constexpr std::string_view kFrameRateKey = "SFpsUnits";

    /// Flip the switches for the music, the sound effects and the floating numbers.
    void CallbackAllSounds();
    void CallbackAllMusic();
    void CallbackBossEff();

    /// 0, 1 and 2 stand for 45, 30 and 60 frames a second.
    static void CallbackFpsUnits(int value);
    static void CallbackNumericalUnits(int value);

    /// Shows the player's id in place of its row's label, or the label again.
    void CallbackInformation();

    static void CallbackButtonDel();
    static void DelGame(CallbackType callbackType);
    static void QuitGame(CallbackType callbackType, double value);

    /// Sends the typed gift code. The reply is handled whenever it comes, also with the panel closed.
    void CDK();
    void GetSubmitCheck(const std::string& code);
    static void CallGetSubmitCheckUrl(bool isSuccess, const std::string& message, int value);

    void ShowCDK();
    void ShowGM();
    void GM() {}

private:
    void Init() override;
    void SetData() override;

    void InitVolume();
    Node& InitSwitch(std::string_view row, std::string_view key, void (SettingView::*flip)());
    void InitChoice(std::string_view row, int chosen, const MyDelegateFun1& choose);
    void InitLabels();

    Node* m_Content = nullptr;
    Node* m_Information = nullptr;
    Node* m_AllSounds = nullptr;
    Node* m_AllMusic = nullptr;
    Node* m_BossEff = nullptr;
};

} // namespace velmora
