#pragma once

#include "core/player/ADType.h"
#include "platform/scene/Component.h"
#include "toolkit/Callbacks.h"

namespace velmora {

class Button;

/// Base of the popups that sell a boost for an ad or for gold bricks, each so many times a day. Only the state of the
/// two buttons keeps those limits. The popup fills itself every time it opens.
///
/// Children: "ButtonX", "Buttons/ButtonAD/Text", and "Buttons/ButtonGI" with "Text" and "Reward/Text".
class BoostPopup : public Component {
public:
    virtual void Show() = 0;

    /// The outcome of an ad, or with ADType::GI or GC of a press on that button.
    virtual void ButtonCallBack(CallbackType callbackType, ADType adType, int val) = 0;

    static void OnClose();

protected:
    void BindButtons();

    /// With what has been bought each way today.
    void ShowButtons(int byAd, int byGoldBricks) const;

    /// ButtonCallBack gets the answer, whether or not the popup is still open by then.
    void ShowAD(ADType adType);

    int m_ADUseCount = 0; ///< A day's allowance of each.
    int m_GIUseCount = 0;
    int m_GI = 0; ///< The price in gold bricks.

private:
    void OnEnable() override { Show(); }

    virtual void OnButtonAD() = 0;
    virtual void OnButtonGI() = 0;

    Button* m_ButtonAD = nullptr;
    Button* m_ButtonGI = nullptr;
};

} // namespace velmora
