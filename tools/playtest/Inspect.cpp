/*
 * Searches the running scene by path, lists what is visible and reports what looks wrong on the
 * screen. Searches and lists walk the tree from each parent down through its children, so results
 * come in tree order. FindNode gathers the matches for a path, then picks one; FindScreenFaults
 * refreshes the layout and runs its checks over the visible nodes. Nothing is kept between calls,
 * but a search may scroll a recycled list.
 */
#include "playtest/Inspect.h"

#include "core/field/BattleControl.h"
#include "core/field/UnitBase.h"
#include "platform/render/Screen.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace velmora {
namespace {

/// In pixels: what rounding may add to a rectangle.
constexpr float kSlack = 1;

// "A/B/C" gives "A" and "B/C". For a last name such as "A" the rest would start at 2, past the
// end, where substr throws, so the start is held to 1 and the rest is empty.
std::pair<std::string_view, std::string_view> SplitFirstName(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    return {first, path.substr(std::min(first.size() + 1, path.size()))};
}

// "Item12" reveals index 12. This has to come before the children are compared, or the row may not
// be there to match.
void RevealRow(const Node& content, std::string_view name) {
    constexpr std::string_view kRow = "Item";
    RecycledList* list = content.GetName() == "Content" ? content.GetInParents<RecycledList>() : nullptr;
    if (list && list->IsLive() && name.starts_with(kRow) && name.size() > kRow.size())
        list->Reveal(std::atoi(std::string(name.substr(kRow.size())).c_str()));
}

/// Siblings may share a name, as alerts do, so there can be several.
void MatchUnder(Node& node, std::string_view path, std::vector<Node*>& matches) {
    if (path.empty()) {
        matches.push_back(&node);
        return;
    }
    const auto [name, rest] = SplitFirstName(path);
    RevealRow(node, name);
    for (const auto& child : node.GetChildren())
        if (child->GetName() == name)
            MatchUnder(*child, rest, matches);
}

// A match does not end the search, as nodes below it may match too. The first name is only
// compared, not revealed: "Content/Item12" can bring up a missing row, "Item12" alone cannot.
void MatchAnywhere(Node& node, std::string_view name, std::string_view rest, std::vector<Node*>& matches) {
    if (node.GetName() == name)
        MatchUnder(node, rest, matches);
    for (const auto& child : node.GetChildren())
        MatchAnywhere(*child, name, rest, matches);
}

// An inactive node ends its branch. Below a canvas, every active node counts as being on it.
void CollectVisible(Node& node, bool onCanvas, std::vector<Node*>& nodes) {
    if (!node.IsActiveInHierarchy())
        return;
    onCanvas = onCanvas || node.Get<Canvas>();
    if (onCanvas)
        nodes.push_back(&node);
    for (const auto& child : node.GetChildren())
        CollectVisible(*child, onCanvas, nodes);
}

// With an outer span of 0 to 100, grown to -1 to 101, an inner span ending at 101 is left whole
// and passes; one ending at 102 is clipped, so it differs and fails.
bool LiesWithin(const Rect& inner, const Rect& outer) {
    return inner.Intersection(outer.Inset(-kSlack)) == inner;
}

// What is in a scroll view is exempt, since it can be scrolled into sight.
bool IsCutOffByScreen(const Node& node) {
    return !node.GetInParents<ScrollView>() && !LiesWithin(Canvas::ScreenRectOf(node), Screen::Get().GetViewport());
}

/// Only floating nodes and the contents of a viewport are meant to.
bool SticksOutOfItsParents(const Node& start) {
    // Each step compares a node with its own parent, not the starting node with every ancestor.
    // The climb ends below the root, so the start must have a parent.
    for (const Node* node = &start; node->GetParent()->GetParent(); node = node->GetParent()) {
        const Node& parent = *node->GetParent();
        if (node->GetLayout().floating || parent.GetLayout().viewport || node->GetAnchoredPosition() != Vec2{})
            return false;
        if (!LiesWithin(Rect::Around(node->GetPosition(), node->GetSize()), parent.GetRect()))
            return true;
    }
    return false;
}

// Gives the first fault that applies, or null when there is none, so a text is reported once at
// most.
const char* FaultOfText(const Text& text) {
    const std::string& shown = text.GetText();
    if (!text.IsEnabled() || shown.empty())
        return nullptr;
    if (text.Overflows())
        return "does not fit or lacks a glyph";
    if (text.GetFittedSize() < Text::kMinSize)
        return "is too small to read";
    if (text.GetStyle().rich && shown.find_first_of("{`") != shown.npos)
        return "shows a placeholder or more than one language";
    if (SticksOutOfItsParents(text.GetNode()))
        return "sticks out of what it lies on";
    return IsCutOffByScreen(text.GetNode()) ? "is cut off by the screen" : nullptr;
}

} // namespace

Node* FindNode(std::string_view path) {
    const auto [name, rest] = SplitFirstName(path);
    std::vector<Node*> matches;
    if (!name.empty())
        MatchAnywhere(Stage::Get().GetRoot(), name, rest, matches);
    // Without a visible match the first hidden one is returned, so callers must not take a result
    // as visible.
    const auto visible = std::ranges::find_if(matches, &Node::IsActiveInHierarchy);
    return visible != matches.end() ? *visible : matches.empty() ? nullptr : matches.front();
}

std::vector<Node*> VisibleNodes(Node& top) {
    std::vector<Node*> nodes;
    CollectVisible(top, top.GetInParents<Canvas>(), nodes);
    return nodes;
}

// Crops come before units. Without a battle the list is empty.
std::vector<UnitBase*> ActiveUnits() {
    std::vector<UnitBase*> units;
    if (const BattleControl* field = BattleControl::Instance)
        for (const Node* pool : {field->m_Crops, field->m_Units})
            for (const auto& node : pool->GetChildren())
                if (UnitBase* unit = node->IsActiveInHierarchy() ? node->Get<UnitBase>() : nullptr)
                    units.push_back(unit);
    return units;
}

std::vector<std::string> FindScreenFaults() {
    // Must come first: the checks below compare sizes and positions, which could otherwise be out
    // of date.
    Ui::Get().UpdateLayout();
    std::vector<std::string> faults;
    for (const Node* node : VisibleNodes(Stage::Get().GetRoot())) {
        if (const Text* text = node->Get<Text>())
            if (const char* fault = FaultOfText(*text))
                faults.push_back(node->GetPath() + " " + fault + ": " + text->GetText());

        if (const Image* image = node->Get<Image>(); image && image->IsEnabled() && !image->GetSprite())
            faults.push_back(node->GetPath() + " shows nothing");

        if (const Control* control = node->Get<Control>()) {
            // The shorter side decides, so a wide but flat control is reported too.
            const Vec2 hit = control->GetHitRect().Size();
            if (std::min(hit.x, hit.y) < Control::kMinHitSize || IsCutOffByScreen(*node))
                faults.push_back(node->GetPath() + " is hard to tap");
        }
    }
    return faults;
}

} // namespace velmora
