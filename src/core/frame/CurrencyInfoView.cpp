/*
 * Fills in one reward toast and runs it down. Show writes the amount, icon and caption under
 * "View", binds the button and then starts CountDown, which rewrites the button's text each second
 * and destroys the node at the end.
 */
#include "core/frame/CurrencyInfoView.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/GameConfig.h"
#include "tables/GemConfig.h"
#include "tables/IconConfig.h"
#include "tables/TextConfig.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {
namespace {

constexpr int kSecondsShown = 3;

constexpr std::pair<RewardType, TextType> kNames[] = {{RewardType::GC, TextType::VMText12},
                                                      {RewardType::GI, TextType::VMText13},
                                                      {RewardType::S, TextType::VMText14},
                                                      {RewardType::G, TextType::VMText4},
                                                      {RewardType::T, TextType::VMText29}};

// A type without a row in kNames falls through to the last return and is not logged.
std::string CaptionOf(RewardType type) {
    for (const auto& [named, name] : kNames)
        if (named == type)
            return Def::Lc()->GetText(name);
    return "";
}

// Only G looks at `id`. A gem that the table lacks falls back to the icon filed under the type's
// name, so the names of RewardType members double as keys of the icon table.
const Sprite* IconOf(RewardType type, int id) {
    const GemInfo* gem = type == RewardType::G ? Tables().m_GemConfig->GetInfos(id) : nullptr;
    return gem ? gem->sprite : Tables().m_IconConfig->GetIconsByKey(NameOf(type));
}

} // namespace

void CurrencyInfoView::Show(bool active, RewardType type, double val, int id) {
    Node& toast = GetNode();
    if (!toast.IsActive())
        return;
    toast.SetActive(active);

    const Node& view = toast.At("View");
    ToolsListener::BindClick(view.At("Buttons/Button"), [&toast] { toast.Destroy(); });
    view.At<Text>("Desc").SetText(Def::Lc()->GetText(TextType::VMText11, val));
    view.At<Image>("Item/Icon").SetSprite(IconOf(type, id));
    view.At<Text>("Name").SetText(CaptionOf(type));
    // With `active` false the toast is filled in but hidden, and no countdown runs to destroy it.
    if (active)
        StartRoutine(CountDown());
}

// Shows 3, 2 and 1 for a second each, so the node goes after three seconds.
Routine CurrencyInfoView::CountDown() {
    Text& label = GetNode().At<Text>("View/Buttons/Button/Text");
    for (int left = kSecondsShown; left > 0; --left) {
        label.SetText(Format("确认 {0}s", left));
        co_await Seconds(1);
    }
    GetNode().Destroy();
}

} // namespace velmora
