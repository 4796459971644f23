#pragma once

#include "core/startup/CheckAntiInfo.h"
#include "platform/base/Service.h"
#include "platform/scene/Node.h"

namespace velmora {

/// The login: it asks the server for its settings and its time, sets the store up and offers Play, which leads on once
/// the store's compliance check is passed. A failed request is not tried again. It outlives all scenes for the sake of
/// the game clock, so it sits on a top node of its own, apart from the screen that it works on.
class LoginControl : public Component, public Singleton<LoginControl> {
public:
    void GetCheckAnti();
    void CallGetCheckAnti(bool isSuccess, const std::string& message, int resultCode);

    /// Takes the device's id as the player's, and goes on to StartLogin.
    void Init();
    void StartLogin();

    void OnButtonPlay();
    void OnComplianceResult(int code, const std::string& errorMsg);
    void OnStartClicked();

    /// Leaves the store's compliance state.
    void Exit();

    std::string OpenID;
    std::string UserName;
    CheckAntiInfo m_CheckAntiInfo;

    // Set in the scene.
    NodeRef m_ButtonPlay;
    NodeRef m_Text;           ///< The status line, with a Text.
    bool m_EnableLog = false; ///< For the store.

private:
    void Awake() override;
    void OnDestroy() override;

    Routine CheckCompliance();
    void ShowPlay(bool shown);
    void ShowStatus(std::string_view status);
};

} // namespace velmora
