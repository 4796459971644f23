#include "standins/StandInStore.h"

#include "platform/system/Application.h"

namespace velmora {

void StandInStore::StartCompliance(const std::string& userId) {
    m_CheckedUserId = userId;
    Application::Get().Post([registered = std::weak_ptr(m_Callback), code = m_Code] {
        // A copy, since the callback may replace itself.
        if (const auto held = registered.lock(); held && *held)
            ComplianceCallback{*held}(code, "");
    });
}

} // namespace velmora
