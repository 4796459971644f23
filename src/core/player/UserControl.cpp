/*
 * Runs the player's session. Awake publishes the instance that Player() gives out; Init then loads
 * the record, brings it up to date and starts Tick, which counts play time and autosaves. Pause,
 * loss of focus and quit save as well. Days and countdowns are all derived from GetTime, so they
 * share one clock.
 */
#include "core/player/UserControl.h"

#include "core/player/Amounts.h"
#include "core/startup/LoginControl.h"
#include "core/startup/SceneNames.h"
#include "platform/system/Application.h"
#include "tables/GameConfig.h"
#include "tables/OthersConfig.h"
#include "toolkit/MyResources.h"
#include "toolkit/OutLog.h"
#include "toolkit/ToolsManager.h"

namespace velmora {

UserControl::UserControl(RewardedAds::Factory makeAds)
    : m_SData(std::make_unique<SavedData>()), m_MakeAds(std::move(makeAds)) {}

void UserControl::Awake() {
    Instance = this;
    GetNode().KeepAcrossScenes();
}

void UserControl::Init(const MyDelegateFun& func) {
    // Init runs for each load of the main scene. Entries left from the last one would keep their
    // types taken, since SetFunType does not replace an entry.
    m_FunType.clear();
    m_ClickDelayManager = {};
    LoadOrBeginRecord();
    m_SData->CheckData();

    // One tick at a time: a second would count every second of play twice.
    if (m_RoutineUpdata)
        OutLog::LogError("m_RoutineUpdata is not null");
    else
        m_RoutineUpdata = StartRoutine(Tick());

    InitAdsManager();
    ToolsManager::ClearDownloadCache();
    // `func` finds the record loaded and checked, and what it changes there is in place when
    // ColeEffectType runs.
    if (func)
        func();
    ColeEffectType();
}

// The autosave keeps time by the saved timer, so its phase carries over from one run to the next.
Routine UserControl::Tick() {
    const Seconds period(static_cast<float>(m_UpdataTimer));
    for (;;) {
        co_await period;
        if (!HasSData())
            continue;
        m_SData->GameTimer = CappedSum(m_SData->GameTimer, m_UpdataTimer);
        m_SData->MagicArrayTimer = CappedSum(m_SData->MagicArrayTimer, m_UpdataTimer);
        // With an interval of 30, a run that begins at 50 seconds of play saves after 10 more,
        // then every 30. The interval must not be 0, and a step longer than one second could jump
        // over its multiples.
        if (m_SData->GameTimer % Tables().m_OthersConfig->SavedInterval == 0)
            SavePlyaerData("autosave");
        m_ClickDelayManager.Update();
    }
}

void UserControl::OnApplicationPause(bool paused) {
    Application::Get().SetSleepTimeout(paused ? kSystemSleepSetting : kNeverSleep);
    // CheckData also counts a start, so a resume on the same day must not call it.
    if (paused)
        SavePlyaerData("pause");
    else if (HasSData() && GetDay() != m_SData->LoginDay)
        m_SData->CheckData();
}

void UserControl::OnApplicationFocus(bool focused) {
    if (!focused)
        SavePlyaerData("focus");
}

void UserControl::OnApplicationQuit() {
    SavePlyaerData("quit");
}

void UserControl::SetGameState(GameState state) {
    switch (state) {
    case GameState::StartGame: m_SData->IsGameState = state; break;
    // The state is set first so that the save contains it, and the save comes before the load
    // because Init reads the record back from the file.
    case GameState::ReStartGame:
        m_SData->IsGameState = state;
        SavePlyaerData("restart");
        MyResources::LoadScene(kMainScene);
        break;
    // Writing the new state is left to OnApplicationQuit.
    case GameState::OfflineGame:
        m_SData->IsGameState = state;
        Application::Get().Quit();
        break;
    // DeleteSave makes HasSData false, so the save on quitting writes nothing and the file stays
    // deleted.
    case GameState::DelReStartGame:
        DeleteSave();
        Application::Get().Quit();
        break;
    default: break;
    }
}

int UserControl::GetTime() const {
    const LoginControl* login = LoginControl::Instance;
    return login ? login->m_CheckAntiInfo.GetTime() : ToolsManager::GetTimestampToSeconds();
}

int UserControl::GetDay() const {
    return ToolsManager::GetDay(GetTime());
}

// An end at 1000 gives 60 when the time is 940, and 0 when it is 1060.
int UserControl::CheckUTStart(int endTime) {
    return std::max(ToCount(static_cast<double>(endTime) - GetTime()), 0);
}

std::string UserControl::GetSignInUrl() const {
    return LoginControl::Instance ? LoginControl::Instance->m_CheckAntiInfo.SignInUrl : "";
}

void UserControl::InitAdsManager() {
    if (m_AdsManager || !m_MakeAds)
        return;
    // Stored before its Init runs, so GetAdsManager already answers during that call.
    m_AdsManager = m_MakeAds();
    m_AdsManager->Init();
}

void UserControl::SDKCallbackAD(bool flag, RewardADType rewardADType) {
    StartRoutine(DeliverAdOutcome(flag, rewardADType));
}

// The parameters are taken by value because the routine outlives the call that started it.
Routine UserControl::DeliverAdOutcome(bool flag, RewardADType rewardADType) {
    co_await NextFrame();
    const Until focused([] { return Application::Get().HasFocus(); });
    co_await focused;
    if (m_AdsManager)
        m_AdsManager->CallbackAD(flag, rewardADType);
}

void UserControl::SetFunType(FunType funType, Node& go) {
    if (!m_FunType.emplace(funType, &go).second)
        OutLog::LogErrorFormat("funType:{0}", funType);
}

Node* UserControl::GetFunType(FunType funType, bool active) {
    const auto found = m_FunType.find(funType);
    // A type that was not registered and a node that has since gone both give null here, and are
    // logged alike.
    Node* go = found != m_FunType.end() ? found->second.Get() : nullptr;
    if (go)
        go->SetActive(active);
    else
        OutLog::LogErrorFormat("funType:{0}", funType);
    return go;
}

} // namespace velmora
