/*
 * Builds the achievements panel and fills in its figures. Init sizes the recycled list and makes
 * one line per statistic by copying a hidden template, keeping the lines in m_Obj; SetData later
 * writes only their texts. CheckRedDot does both and then updates the dot on the bottom bar.
 */
#include "views/panels/AchievementView.h"

#include "core/frame/BaseControl.h"
#include "core/player/UserControl.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "tables/AchievementConfig.h"
#include "tables/GameConfig.h"
#include "tables/TextConfig.h"
#include "toolkit/MyResources.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {
namespace {

constexpr int kFamilies = static_cast<int>(UnlockType::A13);
// A_Start and A_End only mark the bounds: with values of 20 and 23, the statistics are 21 and 22.
constexpr int kFirstStatistic = static_cast<int>(UnlockType::A_Start) + 1;
constexpr int kEndOfStatistics = static_cast<int>(UnlockType::A_End);

} // namespace

void AchievementView::Init() {
    m_View->At<Text>("Title/Text").SetText(Def::Lc()->GetText(TextType::VMText31));
    m_Num = &m_View->At<Text>("Num");
    ToolsListener::BindClick(m_View->At("ButtonX"), [this] { OnClose(); });

    scrollView = &m_View->At<RecycledList>("Vertical Scroll View");
    scrollView->SetTotalCount(kFamilies);

    m_Content = &m_View->At("Scroll View/Viewport/Content");
    m_Item = &m_Content->At("Item");
    m_Item->SetActive(false);
    for (int value = kFirstStatistic; value < kEndOfStatistics; ++value) {
        const auto statistic = static_cast<UnlockType>(value);
        Node& line = m_Content->InstantiateCopyOf(*m_Item);
        // The name comes first, because the sprite's path is built from it.
        line.SetName(NameOf(statistic));
        line.At<Image>("Image").SetSprite(MyResources::LoadSprite("Art/Statistics/" + line.GetName()));
        line.SetActive(true);
        m_Obj.Add(statistic, &line);
    }
}

void AchievementView::SetData() {
    const AchievementConfig& table = *Tables().m_AchievementConfig;
    m_Num->SetText(Def::Lc()->GetText(TextType::Symbol2, Player().GetAchievementDatasCount(), table.GetCount()));
    for (const auto& [statistic, line] : m_Obj)
        if (const AchievementConfig::Family* rows = table.GetAchievementInfos(statistic))
            line->At<Text>("Text").SetText(rows->At(0).second.GetDescEx2());
}

void AchievementView::CheckRedDot() {
    // SetData writes through m_Num, which is null until Init has set it.
    Build();
    SetData();
    ButtonBar* bar = FindBar(&BaseControl::GetButtonBarView);
    // Without the bar or the UT131 effect the dot is left as it is.
    if (bar && Player().GetMyTreeValue(EffectType::UT131) > 0)
        bar->SetRedDot(FunType::ButtonAchievement, Tables().m_AchievementConfig->CheckAchievementUnlock() > 0);
}

} // namespace velmora
