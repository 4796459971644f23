/*
 * Fills the panel's row for each gem in the save with its icon, name, effect and level. SetData
 * pairs the saved gem with its table row and scene node by id, and LevelText words the level.
 */
#include "views/panels/GemView.h"

#include "core/player/UserControl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/GameConfig.h"
#include "tables/GemConfig.h"
#include "tables/TextConfig.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {
namespace {

std::string LevelText(const GemInfo& info, const GemData& data) {
    const int level = data.GetLv();
    const std::string text = Def::Lc()->GetText(TextType::LV, ToText(level));
    // Checked first, so that a gem at its top level shows no progress.
    if (level >= info.maxlv)
        return text + "(最大)";
    if (level <= GemData::kQuickLevels)
        return text;
    // Counts the gems gathered towards the next slow level. If there were 10 quick levels and 5
    // gems per slow one, an l of 23 would show 3 of 5.
    const int collected = (data.l - GemData::kQuickLevels) % GemData::kGemsPerSlowLevel;
    return text + Def::Lc()->GetText(TextType::Symbol8, collected, GemData::kGemsPerSlowLevel);
}

} // namespace

void GemView::Init() {
    m_View->At<Text>("Title/Text").SetText(Def::Lc()->GetText(TextType::VMText4));
    ToolsListener::BindClick(m_View->At("ButtonX"), [this] { OnClose(); });
}

void GemView::SetData() {
    for (const auto& [id, data] : Player().GetSData().GemDatas) {
        const GemInfo* info = Tables().m_GemConfig->GetInfos(id);
        const Node* row = m_View->Find(Format("Scroll View/Viewport/Content/{0}", id));
        // A gem that lacks a table row or a node in the scene is passed over, and the rest still
        // show.
        if (!info || !row)
            continue;
        row->At<Image>("Image/Reward/Image").SetSprite(info->sprite);
        row->At<Text>("Image/Reward/Text").SetText(info->GetName());
        row->At<Text>("Desc").SetText(info->GetDescEx(data.GetLv()));
        row->At<Text>("Lv").SetText(LevelText(*info, data));
    }
}

} // namespace velmora
