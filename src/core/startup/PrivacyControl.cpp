/*
 * Binds the buttons of the consent screen and loads the login once consent is stored. If it was
 * stored on an earlier run, Show goes to the login without waiting for a tap.
 */
#include "core/startup/PrivacyControl.h"

#include "core/startup/SceneNames.h"
#include "platform/scene/Node.h"
#include "platform/system/Application.h"
#include "platform/system/Preferences.h"
#include "toolkit/MyResources.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {
namespace {

/// The preference, and also the value that it holds after consent.
constexpr std::string_view kConsent = "PrivacyState";

} // namespace

// Consent is the key's own name stored as its value, so a missing or different value counts as
// none.
bool PrivacyControl::HasConsent() {
    return Preferences::Get().GetString(kConsent) == kConsent;
}

void PrivacyControl::Show() {
    if (HasConsent())
        StartLogin();
    ToolsListener::BindClick(m_Button1, [this] { ShowText(m_UserAgreement); });
    ToolsListener::BindClick(m_Button2, [this] { ShowText(m_PrivacyPolicy); });
    ToolsListener::BindClick(m_ButtonOK, [this] { ShowText(nullptr); });
    ToolsListener::BindClick(m_ButtonPlay1, [] { Application::Get().Quit(); });
    ToolsListener::BindClick(m_ButtonPlay2, [this] { Agree(); });
}

void PrivacyControl::StartLogin() {
    MyResources::LoadScene(kLoginScene);
}

// Null hides the panel and both texts, as neither text equals it.
void PrivacyControl::ShowText(const Node* text) {
    m_Desc->SetActive(text != nullptr);
    for (Node* each : {m_UserAgreement, m_PrivacyPolicy})
        each->SetActive(each == text);
}

void PrivacyControl::Agree() {
    Preferences::Get().SetString(kConsent, kConsent);
    StartLogin();
}

} // namespace velmora
