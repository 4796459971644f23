/*
 * Builds the skill list from the skill table: SkillPanel adds one card per entry, in the table's
 * order. SkillCard puts a Summary with the unlock button on top and an AttributeRow below it for
 * each of the skill's ids. Prices and effect texts are left blank, in nodes under the group that
 * carries SkillView. The table must be ready before the call.
 */
#include "platform/ui/Text.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/GrowthPanels.h"
#include "tables/GameConfig.h"
#include "tables/SkillConfig.h"
#include "views/panels/SkillView.h"

namespace velmora {
namespace {

using namespace kit;

constexpr float kButtonWidth = 280;
constexpr std::string_view kStone = "Art/Common/S";
constexpr TextStyle kEffect = theme::Body.Sized(Text::kMinSize);

Blueprint Summary() {
    const Blueprint unlock = SkinnedButton("Button", theme::skin::Premium,
                                           Column{Label("Text", theme::Number, "解锁"), Amount("Reward", kStone)})
                                 .Gap(0)
                                 .Width(220);
    return Group("Image", Row{IconWithCaption("Reward").Width(140), Label("Desc", kEffect).Grow(), unlock});
}

// The slot names the row and the id only picks the icon, so an attribute that occurs twice in a
// skill still gets two distinct rows. The price button and the "MAX" mark are equally wide, so
// showing one in place of the other leaves the text its width.
Blueprint AttributeRow(std::size_t slot, int id) {
    const Blueprint mastered = Group("Max", Row{Icon("Image", "Textures/8/CheckGreen", 52),
                                                Label("Text", theme::Number.Colored(theme::Gold), "MAX")})
                                   .Gap(8)
                                   .Width(kButtonWidth);
    return Well(std::to_string(slot),
                Row{Icon("Icon", "Art/Attributes/" + std::to_string(id), 84), Label("Text", kEffect).Grow(),
                    PriceButton("Button", theme::skin::Confirm, kStone).Width(kButtonWidth), mastered})
        .Padding({18, 12, 10, 8})
        .MinSize(0, theme::ButtonHeight + 20);
}

Blueprint SkillCard(const SkillInfo& skill) {
    Blueprint attributes = Group("Skills", Column{}).Gap(8);
    for (std::size_t slot = 0; slot < skill.ids.size(); ++slot)
        attributes.Add(AttributeRow(slot, skill.ids[slot]));
    return Card(std::to_string(skill.Id), Column{Summary(), attributes});
}

} // namespace

Blueprint SkillPanel() {
    Column cards{};
    for (const auto& [id, skill] : Tables().m_SkillConfig->GetInfos())
        cards.children.push_back(SkillCard(skill));
    return Group("SkillView", {PanelView(Column{ScrollList("Scroll View", cards)})}).With<SkillView>();
}

} // namespace velmora
