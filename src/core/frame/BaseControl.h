#pragma once

#include "core/frame/Bars.h"
#include "core/frame/ViewType.h"
#include "platform/base/OrderedMap.h"
#include "tables/AchievementRedDot.h"

namespace velmora {

class Camera;
class Canvas;

/// The frame of the main screen: it knows the HUD's bars, and keeps at most one of the eight panels open.
///
/// Its children are named after their ViewType: the bars "TopBarView", "LeftBarView", "RightBarView", "FloatingView"
/// and "ButtonBarView", and the panels "MyTreeView" to "ActivityView", each with a Panel. Any of them may be missing.
class BaseControl final : public Component, public Singleton<BaseControl>, public AchievementRedDot {
public:
    /// Closes the panel if it is open; otherwise closes the others and opens it.
    void Show(ViewType viewType);
    void Show(Node& go, ViewType viewType, bool active);
    void Close();

    /// The inner view of the panel on `go`. Null before that is built, and always for the entertainment panel, which
    /// its button therefore never closes.
    Node* GetShowView(Node& go, ViewType viewType) const;

    TopBar* GetTopBarView() const { return m_TopBarView; }
    LeftBar* GetLeftBarView() const { return m_LeftBarView; }
    RightBar* GetRightBarView() const { return m_RightBarView; }
    FlyingIcons* GetFloatingView() const { return m_FloatingView; }
    ButtonBar* GetButtonBarView() const { return m_ButtonBarView; }

    // Set in the scene.
    Camera* m_Camera = nullptr;
    Canvas* m_Canvas = nullptr;

private:
    void Awake() override;
    void SetAchievementRedDot(bool claimable) override;

    OrderedMap<ViewType, Node*> m_ViewDic;
    TopBar* m_TopBarView = nullptr;
    LeftBar* m_LeftBarView = nullptr;
    RightBar* m_RightBarView = nullptr;
    FlyingIcons* m_FloatingView = nullptr;
    ButtonBar* m_ButtonBarView = nullptr;
};

/// One of the HUD's bars, or null when it or the whole main screen is missing:
/// `if (TopBar* bar = FindBar(&BaseControl::GetTopBarView))`.
template <class Bar>
Bar* FindBar(Bar* (BaseControl::*get)() const) {
    return BaseControl::Instance ? (BaseControl::Instance->*get)() : nullptr;
}

} // namespace velmora
