/*
 * Starts the main scene once the player's state is ready. Awake only hands InitCallBack to the
 * player's Init; the callback then switches the nodes on, starts the music and offers offline
 * rewards.
 */
#include "core/startup/MainControl.h"

#include "core/audio/AudioSourceControl.h"
#include "core/frame/TipsControl.h"
#include "core/player/UserControl.h"
#include "toolkit/OutLog.h"

namespace velmora {

void MainControl::Awake() {
    Instance = this;
    if (UserControl::Instance)
        Player().Init([this] { InitCallBack(); });
    else
        OutLog::LogError("[MainControl] 致命错误：未能在场景中找到 UserControl 实例！游戏无法初始化。");
}

void MainControl::InitCallBack() {
    SetControlsActive(true);
    const SavedData& record = Player().GetSData();
    if (AudioSourceControl::Instance)
        AudioSourceControl::Instance->SetBackgroundMusic(record.GetBackgroundTrack());
    // The saved state has to be tested before SetGameState below sets a new one.
    if (record.IsGameState != GameState::Empty && TipsControl::Instance)
        TipsControl::Instance->ShowOfflineRewards();
    Player().SetGameState(GameState::StartGame);
}

void MainControl::Clear() {
    SetControlsActive(false);
}

// Empty entries in the list are skipped.
void MainControl::SetControlsActive(bool active) {
    for (Node* control : m_Control)
        if (control)
            control->SetActive(active);
}

} // namespace velmora
