/*
 * Lays out the gem list from the gem table. GemPanel goes through kQualities in order, puts down a
 * coloured heading for each, and below it a GemRow for each table entry of that quality. A row is
 * named by the gem's id; its picture, name, description and level stay blank here, in nodes under
 * the one that carries GemView. The table has to be built before GemPanel is called.
 */
#include "scenes/kit/Kit.h"
#include "scenes/panels/GrowthPanels.h"
#include "tables/GameConfig.h"
#include "tables/GemConfig.h"
#include "views/panels/GemView.h"

namespace velmora {
namespace {

using namespace kit;

constexpr float kSettingSize = 116;
constexpr float kGemInset = 10;
// Where the description starts: 116 + 20 = 136, so 20 clear of the setting.
constexpr float kIndent = kSettingSize + 20;

struct Quality {
    GemQuality quality;
    const char* name;
    Color color;
};

constexpr Quality kQualities[] = {{GemQuality::Ordinary, "普通宝石", Color::Hex(0xbfe6a3)},
                                  {GemQuality::Prestige, "珍稀宝石", Color::Hex(0xd3bdfa)},
                                  {GemQuality::Mythology, "传说宝石", Color::Hex(0xffc877)}};

Blueprint GemRow(int id, Color setting) {
    // The margin gives back what the size takes off, 96 + 2 * 10 = 116, which centres the gem on
    // its setting.
    const Blueprint gem = Icon("Image", {}, kSettingSize - 2 * kGemInset).Margin(kGemInset);
    const Blueprint name = Label("Text", theme::Heading).Aligned(Align::Start, Align::Start);
    return Card(std::to_string(id), {Picture("Setting", "Ui/Rounded", Image::Fit::Auto, setting)
                                         .Size(kSettingSize)
                                         .Aligned(Align::Start, Align::Centre),
                                     Group("Image", {Group("Reward", Row{gem, name}).Gap(kIndent - kSettingSize)})
                                         .Aligned(Align::Start, Align::Centre),
                                     Label("Desc", theme::Body).Fill().Margin({kIndent, 60, 0, 0}),
                                     Label("Lv", theme::Heading.Sized(38).Colored(theme::Leaf).Wrapping(false))
                                         .Aligned(Align::End, Align::Start)
                                         .Margin({0, 4, 4, 0})})
        .Padding({16, 16, 24, 22});
}

} // namespace

Blueprint GemPanel() {
    Column rows{};
    for (const Quality& quality : kQualities) {
        rows.children.push_back(SectionHeading(NameOf(quality.quality), quality.name, quality.color));
        // The table is walked once per quality, so gems keep the table's order within their
        // section. A quality missing from kQualities would leave its gems without a row.
        for (const auto& [id, gem] : Tables().m_GemConfig->GetInfos())
            if (gem.gemQuality == quality.quality)
                rows.children.push_back(GemRow(id, quality.color));
    }
    return Group("GemView", {PanelView(Column{ScrollList("Scroll View", rows)})}).With<GemView>();
}

} // namespace velmora
