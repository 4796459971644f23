#pragma once

#include "platform/scene/Component.h"

namespace velmora {

class Text;

/// The popup of the positive-energy medal and its perks, the daily gift, the sign-in page and the players' community.
///
/// Children: "Title/Text" and "ButtonX"; the gift "Image1" and the sign-in "Image2", each with "Buttons/Button/RedDot";
/// the medal "Image3" with "Lv/Text", "Desc", and "Desc1" to "Desc4" with "Reward/Text" and "Reward/Image"; and the
/// community "Image4" with "Text" and "Buttons/Button1" to "Buttons/Button10".
class PositiveEnergyView final : public Component {
public:
    static constexpr int kGiftGoldBricks = 2;

    void Show();
    static void OnClose();

private:
    void OnEnable() override { Show(); }
    void Init();
    void SetData() const;
    void ShowMedal() const;

    void OnButtonPaperDay() const;
    void OnButtonSignDay() const;

    Text* m_Title = nullptr; ///< Null until the popup is built.
    Node* m_ButtonPaperDay = nullptr;
    Node* m_ButtonSignDay = nullptr;
};

} // namespace velmora
