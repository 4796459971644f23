/*
 * Fills a panel with entries that open popups. Init finds the list and hides the template, Start
 * copies it once per popup, and m_ALL keeps each copy under its view type so that ShowALL can
 * switch it later. SetData offers either the mini-game's entry or the teaser, by the level of
 * UT300.
 */
#include "views/panels/ActivityView.h"

#include "core/frame/UIControl.h"
#include "core/player/UserControl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/GameConfig.h"
#include "tables/IconConfig.h"
#include "tables/TextConfig.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {

void ActivityView::Init() {
    m_List = &m_View->At("Scroll View/Viewport/Content");
    m_Image = &m_List->At("Image");
    m_Image->SetActive(false);
    m_View->At<Text>("Title/Text").SetText(Def::Lc()->GetText(TextType::VMText36));
    ToolsListener::BindClick(m_View->At("ButtonX"), [this] { OnClose(); });
}

void ActivityView::Start() {
    // The copies need m_List and m_Image, so Init must have run by now.
    AddActivityView(ViewType::GameBGMusicView, Def::Lc()->GetText(TextType::BText15), "bgmusic");
    AddActivityView(ViewType::GameGCMergeView, Def::Lc()->GetText(TextType::VMText41), "gcmerge");
}

Node& ActivityView::AddActivityView(ViewType viewType, const std::string& name, const std::string& icon) {
    Node& entry = m_List->InstantiateCopyOf(*m_Image);
    entry.SetName(NameOf(viewType) + "Entry");
    entry.At<Text>("Text").SetText(name);
    entry.At<Image>("Background").SetSprite(Tables().m_IconConfig->GetIconsByKey(icon));
    // The poster is optional; an entry without one just shows its text and background.
    if (Node* poster = entry.At("Posters").Find(NameOf(viewType) + "Poster"))
        poster->SetActive(true);
    entry.SetActive(true);
    // viewType is captured by value, as the click comes long after this call has returned.
    ToolsListener::BindClick(entry, [this, viewType] { OnButton(viewType); });
    m_ALL[viewType] = &entry;
    return entry;
}

void ActivityView::SetData() {
    const bool hasMiniGame = Player().GetMyTreeLevel(EffectType::UT300) > 0;
    ShowALL(ViewType::GameGCMergeView, hasMiniGame);
    m_View->At("Teaser").SetActive(!hasMiniGame);
}

void ActivityView::ShowALL(ViewType viewType, bool active) {
    // A view type that has no entry is ignored.
    if (Node** entry = m_ALL.Find(viewType))
        (*entry)->SetActive(active);
}

// A stray tap beside the board must not end a drop.
void ActivityView::OnButton(ViewType viewType) {
    UIControl::Instance->ShowView(viewType, viewType != ViewType::GameGCMergeView);
}

} // namespace velmora
