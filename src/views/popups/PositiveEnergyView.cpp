/*
 * Fills the popup from the save and handles its presses. Show builds it once and calls SetData on
 * every opening; the gift and sign-in buttons call SetData again after a press. Each of these two
 * stores the day of its last use, which SetData compares with today to set the red dots. SetData
 * also refreshes the left bar when there is one.
 */
#include "views/popups/PositiveEnergyView.h"

#include "core/frame/BaseControl.h"
#include "core/frame/TipsControl.h"
#include "core/frame/UIControl.h"
#include "core/player/UserControl.h"
#include "platform/system/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/GameConfig.h"
#include "tables/IconConfig.h"
#include "tables/OthersConfig.h"
#include "tables/TextConfig.h"
#include "toolkit/BuildSettings.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {
namespace {

// medalLevel is both the level from which the perk gets its green check and the number in its
// row's name, so 3 means the child Desc3.
struct Perk {
    int medalLevel;
    TextType text;
    PositiveEnergyType type;
    // The raw value is divided by this for display: with 100, a value of 250 appears as 2.5.
    double perShownUnit = 1;
};

constexpr Perk kPerks[] = {{1, TextType::VMText23, PositiveEnergyType::COUNT},
                           {2, TextType::VMText24, PositiveEnergyType::GC},
                           {3, TextType::VMText25, PositiveEnergyType::EXP},
                           {4, TextType::VMText30, PositiveEnergyType::CHESTPRO, 100}};

} // namespace

void PositiveEnergyView::Show() {
    // m_Title doubles as the sign that Init has run. SetData relies on the button pointers that
    // Init stores, so it has to come second.
    if (!m_Title)
        Init();
    SetData();
}

void PositiveEnergyView::OnClose() {
    UIControl::Instance->Close();
}

void PositiveEnergyView::Init() {
    const Node& view = GetNode();
    m_Title = &view.At<Text>("Title/Text");
    m_ButtonPaperDay = &view.At("Image1/Buttons/Button");
    m_ButtonSignDay = &view.At("Image2/Buttons/Button");

    m_Title->SetText(Def::Lc()->GetText(TextType::BText52));
    ToolsListener::BindClick(view.At("ButtonX"), OnClose);
    ToolsListener::BindClick(m_ButtonPaperDay, [this] { OnButtonPaperDay(); });
    ToolsListener::BindClick(m_ButtonSignDay, [this] { OnButtonSignDay(); });

    int number = 1;
    // Links go to buttons by position, the first to Button1, so each link needs a child of that
    // number. The handler keeps its own copy of the link, as it outlives the loop.
    for (const std::string& link : BuildSettings::Get().CommunityLinks)
        ToolsListener::BindClick(view.At(Format("Image4/Buttons/Button{0}", number++)),
                                 [link] { Application::Get().OpenUrl(link); });
}

void PositiveEnergyView::SetData() const {
    GetNode().At<Text>("Image4/Text").SetText(Def::Lc()->GetText(TextType::BText77));
    ShowMedal();

    const int today = Player().GetDay();
    m_ButtonPaperDay->At("RedDot").SetActive(today != Player().GetPaperDay());
    m_ButtonSignDay->At("RedDot").SetActive(today != Player().GetSignDay());
    if (LeftBar* bar = FindBar(&BaseControl::GetLeftBarView))
        bar->RefreshPositiveEnergy();
    GetNode().At("Image2").SetActive(!Player().GetSignInUrl().empty());
}

void PositiveEnergyView::ShowMedal() const {
    const SavedData& save = Player().GetSData();
    const TextConfig& texts = *Def::Lc();
    // This goes by the player's level, the marks below by the medal's: under kFirstMedalLevel the
    // rows are hidden whatever PositiveEnergyLv is.
    const bool earned = save.PlayerLevel >= OthersConfig::kFirstMedalLevel;

    const Node& medal = GetNode().At("Image3");
    medal.At<Text>("Lv/Text").SetText(texts.GetText(TextType::LV, save.PositiveEnergyLv));
    medal.At<Text>("Desc").SetText(texts.GetText(earned ? TextType::VMText22 : TextType::VMText34));

    for (const Perk& perk : kPerks) {
        const double value = Tables().m_OthersConfig->GetPositiveEnergyPro(perk.type, true) / perk.perShownUnit;
        const char* mark = save.PositiveEnergyLv >= perk.medalLevel ? "CheckGreen" : "XRed";
        Node& row = medal.At(Format("Desc{0}", perk.medalLevel));
        row.SetActive(earned);
        row.At<Text>("Reward/Text").SetText(texts.GetText(perk.text, value));
        row.At<Image>("Reward/Image").SetSprite(Tables().m_IconConfig->GetIconsByKey(mark));
    }
}

void PositiveEnergyView::OnButtonPaperDay() const {
    const int today = Player().GetDay();
    // The stored day is what bars a second gift: another press on the same day brings an alert and
    // no gold bricks.
    if (today == Player().GetPaperDay()) {
        Alert(Def::Lc()->GetText(TextType::BText103));
    } else {
        Player().AddGI(kGiftGoldBricks, true);
        Player().SetPaperDay(today);
    }
    SetData();
}

void PositiveEnergyView::OnButtonSignDay() const {
    Application::Get().OpenUrl(Player().GetSignInUrl());
    // Asking for the page to open is enough to mark the day; no answer from it is awaited.
    Player().SetSignDay(Player().GetDay());
    SetData();
}

} // namespace velmora
