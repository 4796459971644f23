#pragma once

#include "core/frame/Bars.h"
#include "core/frame/ViewType.h"
#include "tables/AchievementRedDot.h"
#include "toolkit/TextType.h"

#include <vector>

namespace velmora {

class Panel;
class Toggle;

/// The bottom bar: one toggle for each panel, shown once the growth tree has unlocked it, and on for as long as that
/// panel is open. The toggles are the children of "View", named after their FunType, with a "Text" and a "RedDot".
class ButtonBarView final : public ButtonBar, public Singleton<ButtonBarView>, public AchievementRedDot {
public:
    void ShowButton() override;

    /// Also shows the toggle.
    void SetRedDot(FunType funType, bool flag) override;
    static void ButtonClick(ViewType viewType);

private:
    struct Tab {
        Toggle* toggle;
        const Panel* panel; ///< Null when the scene lacks it.
    };

    void Awake() override { Instance = this; }
    void Start() override;
    void LateUpdate() override;
    void SetAchievementRedDot(bool claimable) override { SetRedDot(FunType::ButtonAchievement, claimable); }
    void Init(FunType funType, ViewType viewType, TextType label);

    Node* m_View = nullptr;
    std::vector<Tab> m_Tabs;
};

} // namespace velmora
