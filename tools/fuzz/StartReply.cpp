#include "core/player/UserControl.h"
#include "core/startup/LoginControl.h"
#include "fuzz/Fuzz.h"
#include "platform/system/Application.h"
#include "toolkit/save/ToolsJson.h"

namespace velmora {

void Fuzz(Harness&, std::string_view input) {
    const auto reply = ToolsJson::JsonDecode<CheckAntiInfo>(input);
    if (!reply)
        return;
    reply->Anchor();
    LoginControl::Instance->m_CheckAntiInfo = *reply;

    // The game's clock and the sign-in page come from it.
    Player().GetSData().CheckData();
    OfflineReward::Compute();
    Application::Get().OpenUrl(Player().GetSignInUrl());
}

} // namespace velmora
