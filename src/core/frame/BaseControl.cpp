/*
 * Finds the bars and panels under the frame by name, and switches between the panels. Awake fills
 * the bar pointers and m_ViewDic, the register that Show and Close work from, so it has to run
 * before either can reach a panel. Show by type decides what opens and what closes; the overload
 * that takes a node passes that decision to the Panel.
 */
#include "core/frame/BaseControl.h"

#include "core/frame/Panel.h"
#include "platform/scene/Node.h"
#include "toolkit/OutLog.h"

#include <algorithm>

namespace velmora {
namespace {

// Both the register and PanelOn go by this list, so a type that is not in it can be neither
// registered nor shown.
constexpr ViewType kPanels[] = {ViewType::MyTreeView,  ViewType::SettingView, ViewType::AchievementView,
                                ViewType::TalentView,  ViewType::SkillView,   ViewType::GemView,
                                ViewType::CollectView, ViewType::ActivityView};

Panel* PanelOn(Node& go, ViewType viewType) {
    return std::ranges::count(kPanels, viewType) ? go.Get<Panel>() : nullptr;
}

template <class Bar>
Bar* BarUnder(const Node& frame, ViewType viewType) {
    // A bar that is not there gives null without a log entry, so its pointer has to be checked
    // before use; a missing panel is logged in Awake.
    const Node* child = frame.Find(NameOf(viewType));
    return child ? child->Get<Bar>() : nullptr;
}

} // namespace

void BaseControl::Awake() {
    Instance = this;
    const Node& frame = GetNode();
    m_TopBarView = BarUnder<TopBar>(frame, ViewType::TopBarView);
    m_LeftBarView = BarUnder<LeftBar>(frame, ViewType::LeftBarView);
    m_RightBarView = BarUnder<RightBar>(frame, ViewType::RightBarView);
    m_FloatingView = BarUnder<FlyingIcons>(frame, ViewType::FloatingView);
    m_ButtonBarView = BarUnder<ButtonBar>(frame, ViewType::ButtonBarView);

    for (const ViewType viewType : kPanels) {
        if (Node* panel = frame.Find(NameOf(viewType))) {
            m_ViewDic.Add(viewType, panel);
            // Switches on the node that holds the panel, not the panel's view; Show goes by the
            // view to judge whether a panel is open.
            panel->SetActive(true);
        } else {
            OutLog::LogErrorFormat("type:{0}", viewType);
        }
    }
}

void BaseControl::Show(ViewType viewType) {
    Node* const* registered = m_ViewDic.Find(viewType);
    if (!registered)
        return OutLog::LogErrorFormat("ViewType: {0} has not been registered.", viewType);

    Node& go = **registered;
    // A second request for an open panel closes it and leaves the others alone.
    if (const Node* view = GetShowView(go, viewType); view && view->IsActive())
        return Show(go, viewType, false);

    // The others are told to close whether they are open or not, so a panel's Show(false) has to
    // bear being called on a closed one. The requested panel opens last.
    for (const auto& [otherType, other] : m_ViewDic)
        if (otherType != viewType)
            Show(*other, otherType, false);
    Show(go, viewType, true);
}

void BaseControl::Show(Node& go, ViewType viewType, bool active) {
    // Null means either a type outside kPanels or a node without a Panel; both end in the log.
    if (Panel* panel = PanelOn(go, viewType))
        panel->Show(active);
    else
        OutLog::LogError(NameOf(viewType));
}

void BaseControl::Close() {
    for (const auto& [viewType, go] : m_ViewDic)
        Show(*go, viewType, false);
}

Node* BaseControl::GetShowView(Node& go, ViewType viewType) const {
    // ActivityView counts as having no view, so a repeated request shows it again and does not
    // close it.
    const Panel* panel = viewType != ViewType::ActivityView ? PanelOn(go, viewType) : nullptr;
    return panel ? panel->GetView() : nullptr;
}

void BaseControl::SetAchievementRedDot(bool claimable) {
    // Without a button bar the request is dropped, not kept for later.
    if (m_ButtonBarView)
        m_ButtonBarView->SetRedDot(FunType::ButtonAchievement, claimable);
}

} // namespace velmora
