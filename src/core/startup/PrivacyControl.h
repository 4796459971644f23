#pragma once

#include "platform/scene/Component.h"

namespace velmora {

/// The first scene: it asks, once, for consent to the user agreement and the privacy policy, and leads on to the login.
class PrivacyControl : public Component {
public:
    static bool HasConsent();

    void Show();
    void StartLogin();

    // Set in the scene. The last three start hidden.
    Node* m_Button1 = nullptr;     ///< Shows the agreement.
    Node* m_Button2 = nullptr;     ///< Shows the policy.
    Node* m_ButtonOK = nullptr;    ///< Closes either.
    Node* m_ButtonPlay1 = nullptr; ///< Disagrees, which quits.
    Node* m_ButtonPlay2 = nullptr; ///< Agrees.
    Node* m_Desc = nullptr;        ///< The panel of the two texts.
    Node* m_UserAgreement = nullptr;
    Node* m_PrivacyPolicy = nullptr;

private:
    void Start() override { Show(); }

    /// One of the two texts, or none.
    void ShowText(const Node* text);
    void Agree();
};

} // namespace velmora
