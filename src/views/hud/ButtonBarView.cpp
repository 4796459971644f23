/*
 * Builds the bottom bar from one table that ties each toggle to its label, its panel and the test
 * that unlocks it. Start wires the toggles and then runs the tests. A click asks BaseControl to
 * show the panel, and LateUpdate copies the panels' state back onto the toggles, so the panel and
 * not the click decides what is lit.
 */
#include "views/hud/ButtonBarView.h"

#include "core/frame/BaseControl.h"
#include "core/frame/Panel.h"
#include "core/player/UserControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tables/TextConfig.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {
namespace {

bool Always() {
    return true;
}

// The node is a template argument because the table holds bare function pointers, which cannot
// carry a captured value.
template <EffectType kNode>
bool HasValue() {
    return Player().GetMyTreeValue(kNode) > 0;
}

template <EffectType kNode>
bool HasLevel() {
    return Player().GetMyTreeLevel(kNode) > 0;
}

struct Feature {
    FunType button;
    TextType label;
    ViewType panel;
    bool (*isUnlocked)();
};

constexpr Feature kFeatures[] = {
    {FunType::ButtonMyTree, TextType::BText9, ViewType::MyTreeView, Always},
    {FunType::ButtonSetting, TextType::BText6, ViewType::SettingView, Always},
    {FunType::ButtonAchievement, TextType::BText118, ViewType::AchievementView, HasValue<EffectType::UT131>},
    {FunType::ButtonTalent, TextType::VMText2, ViewType::TalentView, HasValue<EffectType::UT025>},
    {FunType::ButtonSkill, TextType::VMText3, ViewType::SkillView, HasValue<EffectType::UT028>},
    {FunType::ButtonGem, TextType::VMText4, ViewType::GemView, HasValue<EffectType::UT040>},
    {FunType::ButtonCollect, TextType::VMText6, ViewType::CollectView, HasValue<EffectType::UT132>},
    {FunType::ButtonActivity, TextType::VMText36, ViewType::ActivityView, HasLevel<EffectType::UT296>},
};

} // namespace

void ButtonBarView::Start() {
    m_View = &GetNode().At("View");
    for (const Feature& feature : kFeatures)
        Init(feature.button, feature.panel, feature.label);
    // Has to follow the loop: it looks the toggles up by the FunType under which Init registers
    // them.
    ShowButton();
}

void ButtonBarView::Init(FunType funType, ViewType viewType, TextType label) {
    Node& button = m_View->At(NameOf(funType));
    button.At<Text>("Text").SetText(Def::Lc()->GetText(label));
    button.At("RedDot").SetActive(false);
    Player().SetFunType(funType, button);
    ToolsListener::OnClickToggleAddListener(button, ButtonClick, viewType);

    // Panels are looked up beside the bar, under its parent, by the name of their ViewType. For
    // one that is not found the tab keeps null, and its toggle stays off.
    const Node* panel = GetNode().GetParent()->Find(NameOf(viewType));
    m_Tabs.push_back({&button.At<Toggle>(), panel ? panel->Get<Panel>() : nullptr});
}

// A panel can close itself, and tells nobody.
void ButtonBarView::LateUpdate() {
    for (const Tab& tab : m_Tabs)
        tab.toggle->SetOnSilently(tab.panel && tab.panel->IsShown());
}

void ButtonBarView::ButtonClick(ViewType viewType) {
    BaseControl::Instance->Show(viewType);
}

void ButtonBarView::ShowButton() {
    for (const Feature& feature : kFeatures)
        Player().GetFunType(feature.button, feature.isUnlocked());
}

void ButtonBarView::SetRedDot(FunType funType, bool flag) {
    // A missing UserControl, button or dot each ends in a null pointer here, and the call then
    // does nothing.
    const Node* button = UserControl::Instance ? Player().GetFunType(funType, true) : nullptr;
    if (Node* dot = button ? button->Find("RedDot") : nullptr)
        dot->SetActive(flag);
}

} // namespace velmora
