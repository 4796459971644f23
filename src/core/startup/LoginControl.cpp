/*
 * Runs the login as a chain of callbacks. Awake sends the request; its reply fills m_CheckAntiInfo
 * and leads through Init to StartLogin, which sets the store up and shows Play. A tap starts the
 * compliance check, and the store's answer loads the next scene, offers Play again or is at most
 * logged. Play stays hidden until OpenID is set and the callback is registered, since the check
 * needs both.
 */
#include "core/startup/LoginControl.h"

#include "core/startup/SceneNames.h"
#include "platform/system/Preferences.h"
#include "platform/system/Store.h"
#include "platform/ui/Text.h"
#include "toolkit/BuildSettings.h"
#include "toolkit/MyResources.h"
#include "toolkit/OutLog.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/UtilsManager.h"
#include "toolkit/save/ToolsJson.h"
#include "toolkit/ui/ToolsListener.h"

#include <algorithm>

namespace velmora {
namespace {

/// The preference, and also the value that it holds once a check was passed.
constexpr std::string_view kLoggedIn = "LoginState";

/// Seconds from the tap on Play to the store's check.
constexpr float kCheckDelay = 0.2f;

// The store's answers.
constexpr int kPassed = 500;
// These bring Play back and log the player out of the store, so that another try starts afresh.
constexpr int kRefusals[] = {1000, 1001, 9002};
// These are dropped without a log entry, unlike codes that are in none of the lists.
constexpr int kIgnored[] = {1100, 1200};

StoreOptions OptionsFor(const BuildSettings& build, bool enableLog) {
    return {.clientId = build.StoreClientId,
            .clientToken = build.StoreClientToken,
            .clientPublicKey = build.StoreClientPublicKey,
            .region = StoreRegion::MainlandChina,
            .screenOrientation = 0,
            .enableLog = enableLog,
            .gameVersion = build.AppVersion,
            .channel = "TapTap",
            .collectAdvertiserId = true,
            .showSwitchAccount = true,
            .useAgeRange = false};
}

} // namespace

void LoginControl::Awake() {
    Instance = this;
    GetNode().KeepAcrossScenes();
    ToolsListener::BindClick(m_ButtonPlay.Get(), [this] { OnButtonPlay(); });
    ShowPlay(false);
    ShowStatus("");
    GetCheckAnti();
}

// The registered callback is bound to this object, so an empty one replaces it before the object
// goes. The store itself may already be gone.
void LoginControl::OnDestroy() {
    if (Store::Exists())
        Store::Get().RegisterComplianceCallback({});
}

void LoginControl::GetCheckAnti() {
    const BuildSettings& build = BuildSettings::Get();
    const std::string url = build.ServerBaseUrl + Format("/api/CheckAnti.php?b={0}", build.AppVersion);
    StartRoutine(ToolsManager::GetRequest(url, std::bind_front(&LoginControl::CallGetCheckAnti, this), 0));
}

// On a failed request or an unreadable reply the chain ends here: the status line says so and Play
// stays hidden.
void LoginControl::CallGetCheckAnti(bool isSuccess, const std::string& message, int /*resultCode*/) {
    if (!isSuccess)
        return ShowStatus("请检查网络设置");
    const auto reply = ToolsJson::JsonDecode<CheckAntiInfo>(message);
    if (!reply)
        return ShowStatus("数据初始化失败");
    m_CheckAntiInfo = *reply;
    // Has to follow the copy, which would overwrite RunTimer.
    m_CheckAntiInfo.Anchor();
    Init();
}

void LoginControl::Init() {
    OpenID = UtilsManager::GetGUID();
    UserName = "Velmora";
    StartLogin();
}

void LoginControl::StartLogin() {
    Store& store = Store::Get();
    store.Init(OptionsFor(BuildSettings::Get(), m_EnableLog));
    store.RegisterComplianceCallback(std::bind_front(&LoginControl::OnComplianceResult, this));
    store.SetAnalyticsUserId(OpenID);
    ShowPlay(true);
}

// Hiding the button first keeps a second tap from starting a second check.
void LoginControl::OnButtonPlay() {
    ShowPlay(false);
    StartRoutine(CheckCompliance());
}

Routine LoginControl::CheckCompliance() {
    co_await Seconds(kCheckDelay);
    Store::Get().StartCompliance(OpenID);
}

void LoginControl::OnComplianceResult(int code, const std::string& /*errorMsg*/) {
    if (code == kPassed) {
        OnStartClicked();
    } else if (std::ranges::count(kRefusals, code)) {
        ShowPlay(true);
        Store::Get().Logout();
    } else if (!std::ranges::count(kIgnored, code)) {
        OutLog::LogErrorFormat("其他可选回调:{0}", code);
    }
}

void LoginControl::OnStartClicked() {
    Preferences::Get().SetString(kLoggedIn, kLoggedIn);
    MyResources::LoadScene(kStartGameScene);
}

void LoginControl::Exit() {
    Store::Get().ExitCompliance();
}

// The store may answer again when the login's screen is long gone.
void LoginControl::ShowPlay(bool shown) {
    if (m_ButtonPlay)
        m_ButtonPlay->SetActive(shown);
}

void LoginControl::ShowStatus(std::string_view status) {
    if (m_Text)
        m_Text->At<Text>().SetText(status);
}

} // namespace velmora
