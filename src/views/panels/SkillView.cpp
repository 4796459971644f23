/*
 * Fills one card per skill and sells unlocks and attribute levels for skill stones. SetData walks
 * the skill table: a locked skill gets an unlock button, an open one has its attributes listed by
 * ShowAttributes, and Offer sets price and click for both. OnLvUpButton checks the level and price
 * again, spends the stones and calls SetData, since every other button's price may now be out of
 * reach. Skills and attributes share one id space and one map of levels in the player's data.
 */
#include "views/panels/SkillView.h"

#include "core/frame/BaseControl.h"
#include "core/player/UserControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/GameConfig.h"
#include "tables/Ids.h"
#include "tables/SkillConfig.h"
#include "tables/SkillLevelConfig.h"
#include "tables/TextConfig.h"
#include "toolkit/OutLog.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {
namespace {

/// The ids up to this one are kept for skills; those above are attributes.
constexpr int kLastSkillId = 90005;

// Fills the description with the values of the first six attributes, so a skill needs at least six
// ids. An attribute without a level row leaves its place empty.
std::string Describe(const SkillInfo& skill) {
    const auto value = [&skill](std::size_t slot) {
        const SkillLevelInfo* row = Player().GetSkillLevelInfo(skill.ids.at(slot));
        return row ? row->descVal : std::string();
    };
    return FillPlaceholders(skill.GetDesc(), {value(0), value(1), value(2), value(3), value(4), value(5)});
}

std::optional<double> PriceOf(int id, int level) {
    // The range decides which table holds the price: 90005 is a skill and costs its unlock price
    // at any level, while 90006 is looked up in the level table. No row means no price.
    if (id >= skills::kAbsorb && id <= kLastSkillId) {
        const SkillInfo* skill = Tables().m_SkillConfig->GetInfos(id);
        return skill ? std::optional(skill->ulockCoin) : std::nullopt;
    }
    const SkillLevelInfo* row = Tables().m_SkillLevelConfig->GetSkillLevel(id, level);
    return row ? std::optional(row->lvUpCoin) : std::nullopt;
}

} // namespace

void SkillView::Init() {
    m_View->At<Text>("Title/Text").SetText(Def::Lc()->GetText(TextType::VMText3));
    ToolsListener::BindClick(m_View->At("ButtonX"), [this] { OnClose(); });
}

void SkillView::SetData() {
    for (const auto& [id, skill] : Tables().m_SkillConfig->GetInfos()) {
        // Level 0 and below both count as locked here.
        const bool locked = Player().GetSkillDatas(id) <= 0;
        const Node* card = m_View->Find(Format("Scroll View/Viewport/Content/{0}", id));
        if (!card) {
            OutLog::LogErrorFormat("unitInfo.id:{0}", id);
            continue;
        }
        card->At<Image>("Image/Reward/Image").SetSprite(skill.sprite);
        card->At<Text>("Image/Reward/Text").SetText(skill.GetName());
        card->At<Text>("Image/Desc").SetText(Describe(skill));
        card->At("Image/Button").SetActive(locked);
        card->At("Skills").SetActive(!locked);

        if (locked)
            Offer(card->At("Image/Button"), id, skill.ulockCoin);
        else if (!ShowAttributes(*card, skill))
            return;
    }
}

bool SkillView::ShowAttributes(const Node& card, const SkillInfo& skill) {
    const SkillLevelConfig& levels = *Tables().m_SkillLevelConfig;
    for (std::size_t slot = 0; slot < skill.ids.size(); ++slot) {
        const int id = skill.ids[slot];
        const int level = Player().GetSkillDatas(id);
        // A negative level marks an attribute that is not offered; its row is left untouched.
        if (level < 0)
            continue;
        const int maxLevel = levels.GetMaxLevel(id);
        const SkillLevelInfo* info = levels.GetSkillLevel(id, level);
        if (!info)
            return false;

        const std::string path = Format("Skills/{0}", slot);
        const Node* row = card.Find(path);
        if (!row) {
            OutLog::LogError(path);
            continue;
        }
        row->At<Text>("Text").SetText(Def::Lc()->GetText(TextType::LV2, level, maxLevel) + " " + info->GetDesc());
        row->At("Button").SetActive(level < maxLevel);
        row->At("Max").SetActive(level >= maxLevel);
        // Also set at the maximum level, where the button has just been hidden.
        Offer(row->At("Button"), id, info->lvUpCoin);
    }
    return true;
}

void SkillView::Offer(Node& button, int id, double price) {
    // The exact amount is enough: a price of 50 with 50 stones can be paid.
    const bool affordable = price <= Player().GetSkillStone();
    ToolsListener::BindClick(button, [this, id] { OnLvUpButton(id); });
    button.At<Button>().SetInteractable(affordable);
    button.At<Text>("Reward/Text")
        .SetText(affordable ? ToolsManager::NumFormat(price) : Def::Lc()->GetText(TextType::NumHong, price));
}

void SkillView::OnLvUpButton(int id) {
    const SkillData* data = Player().GetSData().SkillDatas.Find(id);
    if (!data)
        return OutLog::LogErrorFormat("id:{0}", id);
    const std::optional<double> price = data->l >= 0 ? PriceOf(id, data->l) : std::nullopt;
    // ReduceSkillStone stands last because it spends: a missing price or a reached maximum stops
    // the chain before stones are taken. An unlock passes here too, so a skill at level 0 needs a
    // maximum of at least 1 in the level table.
    if (!price || data->l >= Tables().m_SkillLevelConfig->GetMaxLevel(id) || !Player().ReduceSkillStone(*price))
        return;

    // The level is raised only after the payment, and SetData below then draws the new level and
    // prices.
    Player().SetSkillDatas(id);
    if (TopBar* bar = FindBar(&BaseControl::GetTopBarView))
        bar->RefreshSkillStone();
    SetData();
}

} // namespace velmora
