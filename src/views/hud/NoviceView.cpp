/*
 * Fills the tutorial card from the step's entry in NoviceConfig and passes a click on its main
 * button to the novice manager. The manager's Check is called once from Start; ShowNovice and
 * CloseNovice then show and hide the card.
 */
#include "views/hud/NoviceView.h"

#include "core/frame/UIControl.h"
#include "core/player/UserControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/GameConfig.h"
#include "tables/NoviceConfig.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {

void NoviceView::Start() {
    Instance = this;
    m_View = &GetNode().At("View");
    m_View->SetActive(false);
    // Comes last: if the check leads to ShowNovice, Instance and m_View are already set, and the
    // card it shows is not hidden again.
    Player().GetNoviceManager().Check();
}

void NoviceView::ShowNovice(NoviceType noviceType, bool done) {
    const NoviceInfo* step = Tables().m_NoviceConfig->GetInfos(noviceType);
    if (!step)
        return;

    m_View->SetActive(true);
    m_View->At<Text>("Name").SetText(step->GetName());
    m_View->At<Text>("Desc").SetText(step->GetDesc());
    m_View->At<Image>("Icon").SetSprite(step->sprite);
    m_View->At<Button>("Button").SetInteractable(done);
    // A hint left open for the step before would show the wrong picture, so each step starts with
    // it closed.
    m_View->At("Image").SetActive(false);

    Bind("Button", [noviceType] { Player().GetNoviceManager().OnButton(noviceType); });
    Bind("Stroke", [this, noviceType] { ToggleHint(noviceType); });
    Bind("Image/ButtonX", [this] { m_View->At("Image").SetActive(false); });
}

// The card's buttons make no sound.
void NoviceView::Bind(std::string_view button, std::function<void()> handler) {
    ToolsListener::PrepareButton(m_View->At(button))->onClick.AddListener(std::move(handler));
}

void NoviceView::ToggleHint(NoviceType noviceType) {
    if (const NoviceInfo* step = Tables().m_NoviceConfig->GetInfos(noviceType)) {
        Node& hint = m_View->At("Image");
        hint.At<Image>().SetSprite(step->sprite2);
        hint.SetActive(!hint.IsActive());
    }
}

void NoviceView::CloseNovice() {
    m_View->SetActive(false);
    // The record is a reference, so the flag lands in the save data itself, and later calls only
    // hide the card.
    if (SavedData& record = Player().GetSData(); record.NoviceEnd == 0) {
        UIControl::Instance->ShowView(ViewType::NoviceEndView, false);
        record.NoviceEnd = 1;
    }
}

} // namespace velmora
