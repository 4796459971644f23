/*
 * Shows the stored preferences and writes every choice back as it is made. Init builds the rows,
 * binds their clicks and applies the frame rate and the sound settings; the callbacks then store a
 * value first and apply it afterwards. Preferences are the state shared with the sound, the
 * floating numbers and the number format. Gift codes take another path: CDK cleans the input,
 * GetSubmitCheck sends it, and a static callback decodes the reply and redeems it.
 */
#include "views/panels/SettingView.h"

#include "core/audio/AudioSourceControl.h"
#include "core/field/DamageNumberControl.h"
#include "core/frame/BaseControl.h"
#include "core/frame/TipsControl.h"
#include "core/player/Field.h"
#include "core/player/UserControl.h"
#include "platform/system/Application.h"
#include "platform/system/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tables/TextConfig.h"
#include "toolkit/BuildSettings.h"
#include "toolkit/OutLog.h"
#include "toolkit/save/ToolsJson.h"
#include "toolkit/ui/ToolsListener.h"
#include "views/panels/GiftCode.h"

namespace velmora {
namespace {

// The stored preference is an index into this table, so reordering it would change what players
// have already chosen. An index of 0 gives 45.
constexpr int kFrameRates[] = {45, 30, 60};
constexpr int kGiftCodeCoolDown = 3;
constexpr const char* kGiftCodeRequest = "/api/SubmitCheck.php?o=submit_check&id={0}&v={1}&t={2}&e={3}";

constexpr std::pair<std::string_view, TextType> kLabels[] = {
    {"Information/Text", TextType::BText53},
    {"Volume/Text", TextType::BText14},
    {"AllSounds/Text", TextType::BText15},
    {"AllMusic/Text", TextType::BText16},
    {"NumericalUnits/Text", TextType::BText17},
    {"NumericalUnits/RadioButtonHolder/RadioButton0/Text", TextType::BText18},
    {"NumericalUnits/RadioButtonHolder/RadioButton1/Text", TextType::BText19},
    {"Language/Text", TextType::BText20}};

void ApplyAudioSettings() {
    // The sound control may not exist; the choice then stays in the preferences alone.
    if (AudioSourceControl::Instance)
        AudioSourceControl::Instance->ResetAudioSourceState();
}

/// A switch is on while its preference is 0, so that all of them are on for a new player.
bool IsOn(std::string_view key) {
    return Preferences::Get().GetInt(key) == 0;
}

void ShowSwitch(const Node& toggle, std::string_view key) {
    toggle.At("ToggleOn").SetActive(IsOn(key));
    toggle.At("ToggleOff").SetActive(!IsOn(key));
}

void FlipSwitch(const Node& toggle, std::string_view key) {
    // Stored before it is shown, because ShowSwitch reads the preference back. On is 0 and off is
    // 1, so a stored 0 turns into 1 here.
    Preferences::Get().SetInt(key, IsOn(key) ? 1 : 0);
    ShowSwitch(toggle, key);
}

} // namespace

void SettingView::Init() {
    m_Content = &m_View->At("Scroll View/Viewport/Content");
    m_Information = &m_Content->At("Information");
    m_Information->SetActive(false);
    ToolsListener::BindClick(m_Information, [this] { CallbackInformation(); });
    ToolsListener::BindClick(m_View->At("ButtonX"), [this] { OnClose(); });

    InitVolume();
    // The row names do not match the keys: AllSounds works on the music key and AllMusic on the
    // effects key. Each callback has to flip the same key that its switch is shown with here.
    m_AllSounds = &InitSwitch("AllSounds", AudioSourceControl::kMuteMusicKey, &SettingView::CallbackAllSounds);
    m_AllMusic = &InitSwitch("AllMusic", AudioSourceControl::kMuteEffectsKey, &SettingView::CallbackAllMusic);
    m_BossEff = &InitSwitch("BossEff", DamageNumberControl::kHiddenKey, &SettingView::CallbackBossEff);

    const int frameRate = Preferences::Get().GetInt(kFrameRateKey);
    InitChoice("FpsUnits", frameRate, CallbackFpsUnits);
    // Showing the choice does not apply it, so the callback is run once by hand. It stores the
    // same number again.
    CallbackFpsUnits(frameRate);
    // Stored 0 picks button 0, and any other value picks button 1.
    InitChoice("NumericalUnits", IsOn(ToolsManager::kNotationKey) ? 0 : 1, CallbackNumericalUnits);

    ToolsListener::BindClick(m_Content->At("ButtonDel/Button"), CallbackButtonDel);
    ToolsListener::BindClick(m_Content->At("CDK/InputField/ButtonCheck"), [this] { CDK(); });
    InitLabels();
    ShowCDK();
    ApplyAudioSettings();
    ShowGM();
}

void SettingView::InitVolume() {
    Slider& slider = m_Content->At<Slider>("Volume/Slider");
    slider.onValueChanged.AddListener([](float volume) {
        // ApplyAudioSettings passes no volume along, so the new value has to be stored before it
        // is called.
        Preferences::Get().SetFloat(AudioSourceControl::kVolumeKey, volume);
        ApplyAudioSettings();
    });
    slider.SetValue(Preferences::Get().GetFloat(AudioSourceControl::kVolumeKey));
}

// Binds the row's toggle to a member function, shows its stored state and returns the node, which
// the caller keeps so that the callback can redraw it.
Node& SettingView::InitSwitch(std::string_view row, std::string_view key, void (SettingView::*flip)()) {
    Node& toggle = m_Content->At(row).At("ToggleOnOff");
    ToolsListener::BindClick(toggle, [this, flip] { (this->*flip)(); });
    ShowSwitch(toggle, key);
    return toggle;
}

void SettingView::InitChoice(std::string_view row, int chosen, const MyDelegateFun1& choose) {
    const Node& holder = m_Content->At(row).At("RadioButtonHolder");
    // The search stops at the first number without a button, so buttons have to be numbered from 0
    // without gaps: with 0, 1 and 3, the last would never be bound.
    for (int value = 0; Node* button = holder.Find(Format("RadioButton{0}", value)); ++value) {
        // The state is set before the listener is added, so displaying the stored choice does not
        // count as making it. A stored number without a button leaves all of them off.
        button->At<Toggle>().SetOnSilently(value == chosen);
        ToolsListener::OnClickToggleAddListener(button, choose, value);
    }
}

void SettingView::InitLabels() {
    const TextConfig& texts = *Def::Lc();
    m_View->At<Text>("Title/Text").SetText(texts.GetText(TextType::BText6));
    m_View->At<Text>("Version").SetText(texts.GetText(TextType::Version, BuildSettings::Get().AppVersion));
    for (const auto& [path, label] : kLabels)
        m_Content->At<Text>(path).SetText(texts.GetText(label));
}

void SettingView::SetData() {
    Player().DebugTreeValue();
    // The panel can be open while there is no field, hence the test before Get.
    if (Field::Exists())
        Field::Get().SetUnit();
}

void SettingView::CallbackAllSounds() {
    FlipSwitch(*m_AllSounds, AudioSourceControl::kMuteMusicKey);
    ApplyAudioSettings();
}

void SettingView::CallbackAllMusic() {
    FlipSwitch(*m_AllMusic, AudioSourceControl::kMuteEffectsKey);
    ApplyAudioSettings();
}

void SettingView::CallbackBossEff() {
    FlipSwitch(*m_BossEff, DamageNumberControl::kHiddenKey);
}

void SettingView::CallbackFpsUnits(int value) {
    Preferences::Get().SetInt(kFrameRateKey, value);
    // Values outside 0 to 2 leave the frame rate as it is. std::ssize keeps the comparison signed.
    if (value >= 0 && value < std::ssize(kFrameRates))
        Application::Get().GetRunSettings().targetFrameRate = kFrameRates[value];
}

void SettingView::CallbackNumericalUnits(int value) {
    Preferences::Get().SetInt(ToolsManager::kNotationKey, value);

    // Its numbers are in sight, and would keep the old notation until they next change.
    if (TopBar* bar = FindBar(&BaseControl::GetTopBarView)) {
        bar->RefreshGC(0);
        bar->RefreshGI();
        bar->RefreshTalentPoint();
        bar->RefreshSkillStone();
        bar->RefreshPlayerLevel();
    }
}

void SettingView::CallbackInformation() {
    Text& text = m_Information->At<Text>("Text");
    const std::string label = Def::Lc()->GetText(TextType::BText53);
    // The text itself is the state: while it equals the label the id is shown, and anything else
    // is replaced by the label. No flag has to be kept in step.
    text.SetText(text.GetText() == label ? Player().GetOpenID() : label);
}

void SettingView::CallbackButtonDel() {
    TipsControl::Instance->ShowPopupDel(DelGame);
}

void SettingView::DelGame(CallbackType callbackType) {
    // Every answer but Cancel goes on to the deletion, which is only requested here by changing
    // the game state.
    if (callbackType != CallbackType::Cancel)
        Player().SetGameState(GameState::DelReStartGame);
}

void SettingView::QuitGame(CallbackType callbackType, double /*value*/) {
    if (callbackType == CallbackType::Cancel)
        return;
    // The save has to come before Quit, which ends the program.
    Player().SavePlyaerData("Quit");
    Application::Get().Quit();
}

void SettingView::CDK() {
    // The delay is checked before the input is read, so it holds back clicks on an empty field as
    // well.
    if (Player().CheckClickDelayManager("CDK", kGiftCodeCoolDown))
        return;
    // Nothing is sent for a code that is empty after cleaning, such as one made of spaces alone.
    if (const std::string code = CleanGiftCode(m_Content->At<Text>("CDK/InputField/Text").GetText()); !code.empty())
        GetSubmitCheck(code);
}

void SettingView::GetSubmitCheck(const std::string& code) {
    const std::string url = BuildSettings::Get().ServerBaseUrl + ToolsManager::GetUrl(kGiftCodeRequest, code);
    // The callback is a static function and holds no pointer to this panel, so the reply can be
    // handled without it.
    StartRoutine(ToolsManager::GetRequest(url, CallGetSubmitCheckUrl, 0));
}

void SettingView::CallGetSubmitCheckUrl(bool isSuccess, const std::string& message, int /*value*/) {
    // The save may have been deleted while the reply was on its way.
    if (!Player().HasSData())
        return;
    // A failed request is logged and the player gets no message.
    if (!isSuccess)
        return OutLog::LogError(message);

    const auto reply = ToolsJson::JsonDecode<RetInfoSubmitCheck>(message);
    if (!message.empty())
        OutLog::LogError("str:" + message);
    // A reply that cannot be decoded gets the same text as the refusal "submit_check_not".
    if (reply)
        reply->Redeem();
    else
        Alert(Def::Lc()->GetText(TextType::BText36));
}

void SettingView::ShowCDK() {
    m_Content->At("CDK").SetActive(true);
}

void SettingView::ShowGM() {
    // Find gives null for a layout without this row; where it exists, it is hidden.
    if (Node* tools = m_Content->Find("GM"))
        tools->SetActive(false);
}

} // namespace velmora
