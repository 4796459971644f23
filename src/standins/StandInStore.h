#pragma once

#include "platform/system/Store.h"

#include <memory>
#include <optional>

namespace velmora {

/// Stands in for the game store's SDK. It shows nothing, answers each compliance check in the next frame, and remembers
/// what it was told. It may end before or after the engine; an answer that is still on its way is then dropped.
class StandInStore : public Store {
public:
    static constexpr int kPassed = 500;

    void Init(const StoreOptions& options) override { m_Options = options; }
    void RegisterComplianceCallback(ComplianceCallback callback) override { *m_Callback = std::move(callback); }
    void StartCompliance(const std::string& userId) override;
    void ExitCompliance() override { m_CheckedUserId.clear(); }
    void SetAnalyticsUserId(const std::string& userId) override { m_AnalyticsUserId = userId; }
    void Logout() override { ++m_Logouts; }

    /// The answer to the checks that start from now on.
    void SetComplianceCode(int code) { m_Code = code; }

    const std::optional<StoreOptions>& GetOptions() const { return m_Options; }
    const std::string& GetCheckedUserId() const { return m_CheckedUserId; }
    const std::string& GetAnalyticsUserId() const { return m_AnalyticsUserId; }
    int GetLogoutCount() const { return m_Logouts; }

private:
    std::shared_ptr<ComplianceCallback> m_Callback = std::make_shared<ComplianceCallback>();
    int m_Code = kPassed;
    std::optional<StoreOptions> m_Options;
    std::string m_CheckedUserId;
    std::string m_AnalyticsUserId;
    int m_Logouts = 0;
};

} // namespace velmora
