/*
 * Turns drags, wheel notches and requests into a scroll, and has Move alone write it to the
 * content's position, limited by the range and the leash. Once a frame LateUpdate learns the speed
 * of a drag or lets a fling run out, then fits the scrollbar. The recycled list builds on this: it
 * reads the scroll each frame and rebinds the rows whose position changed, so a row has no lasting
 * tie to an item.
 */
#include "platform/ui/ScrollView.h"

#include "platform/system/Clock.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace velmora {
namespace {

/// The share of its speed that a flung view still has after a second.
constexpr float kSpeedKept = 0.05f;
// Decay alone never brings the speed to zero, so slower views are stopped.
constexpr float kRestSpeed = 10;

/// How quickly, per second, the speed of a drag forgets its past.
constexpr float kDragResponse = 20;
constexpr float kWheelNotch = 160;
constexpr float kMinScrollbarLength = 80;

} // namespace

Vec2 ScrollView::GetScroll() const {
    const Vec2 offset = GetContent().GetAnchoredPosition();
    return {-offset.x, offset.y};
}

void ScrollView::ScrollTo(Vec2 scroll) {
    // The range depends on current sizes, so pending layout comes first.
    Ui::Get().UpdateLayout();
    m_Velocity = {};
    Move(scroll);
}

void ScrollView::CentreOn(const Node& node) {
    const Vec2 centre = RectInViewport(node).Centre();
    ScrollTo(GetScroll() + Vec2{centre.x, -centre.y});
}

void ScrollView::Reveal(const Node& node) {
    const Rect rect = RectInViewport(node);
    if (rect.Intersection(GetViewport().GetRect()) != rect)
        CentreOn(node);
}

void ScrollView::OnDrag(Vec2, Vec2 moved) {
    const Vec2 scroll{-moved.x, moved.y};
    m_Dragging = true;
    m_Dragged += scroll;
    Move(GetScroll() + scroll);
}

bool ScrollView::OnWheel(Vec2 notches) {
    ScrollTo(GetScroll() + Vec2{notches.x, -notches.y} * kWheelNotch);
    return true;
}

void ScrollView::OnDisable() {
    m_Velocity = m_Dragged = {};
    m_Dragging = false;
}

void ScrollView::LateUpdate() {
    const float delta = Clock::Get().GetUnscaledDelta();
    const Vec2 dragged = std::exchange(m_Dragged, {});
    if (m_Dragging && delta > 0) {
        // A drag of 8 in 0.02 seconds is a speed of 400 and counts for 0.4, so from rest the speed
        // becomes 160. A finger held still feeds in zeros, so lifting it after a pause gives
        // little or no fling.
        m_Velocity = Lerp(m_Velocity, dragged / delta, std::min(delta * kDragResponse, 1.0f));
    } else {
        m_Velocity = m_Velocity.Length() > kRestSpeed ? m_Velocity * std::pow(kSpeedKept, delta) : Vec2{};

        // Also at rest: the content may have become smaller.
        Move(GetScroll() + m_Velocity * delta);
    }
    ShowScrollbar();
}

Vec2 ScrollView::GetRange() const {
    const Vec2 hidden = GetContent().GetSize() - GetViewport().GetSize();
    return {m_Axes == Axes::Vertical ? 0 : std::max(hidden.x, 0.0f),
            m_Axes == Axes::Horizontal ? 0 : std::max(hidden.y, 0.0f)};
}

Rect ScrollView::RectInViewport(const Node& node) const {
    Ui::Get().UpdateLayout();
    return (GetViewport().GetWorldTransform().Inverse() * node.GetWorldTransform()).Apply(node.GetRect());
}

void ScrollView::Move(Vec2 scroll) {
    const Vec2 range = GetRange();
    // A scroll of half the range puts the content's middle in the middle of the view. With a range
    // of 600 and a leash from -100 to 100, x stays within 200 to 400; for y the ends swap, because
    // scroll runs downwards. The range is applied last, so the content's edges win over the leash.
    if (const Vec2 centred = range / 2; m_Leash)
        scroll = {std::clamp(scroll.x, centred.x + m_Leash->min.x, centred.x + m_Leash->max.x),
                  std::clamp(scroll.y, centred.y - m_Leash->max.y, centred.y - m_Leash->min.y)};
    GetContent().SetAnchoredPosition({-std::clamp(scroll.x, 0.0f, range.x), std::clamp(scroll.y, 0.0f, range.y)});
}

void ScrollView::ShowScrollbar() {
    Node* bar = GetNode().Find("Scrollbar");
    if (!bar)
        return;
    const float range = GetRange().y;
    // Leaving when the range is below 1 also keeps the division by it at the end from meeting
    // zero.
    bar->SetActive(range >= 1);
    if (!bar->IsActive())
        return;

    const float track = GetNode().GetSize().y - bar->GetLayout().margin.Total().y;
    const float length = std::max(track * GetViewport().GetSize().y / GetContent().GetSize().y, kMinScrollbarLength);
    if (bar->GetLayout().height != length)
        bar->EditLayout().height = length;
    bar->SetAnchoredPosition({0, -(track - length) * GetScroll().y / range});
}

void RecycledList::SetTotalCount(int count) {
    m_TotalCount = count;
    GetNode().At<ScrollView>().GetContent().EditLayout().height = count * m_RowPitch;
    // No item has position -1, so rows in use are bound again even where their position stays the
    // same.
    for (Row& row : m_Rows)
        row.position = -1;
}

Node* RecycledList::Reveal(int position) {
    if (position < 0 || position >= m_TotalCount)
        return nullptr;
    const auto isBound = [position](const Row& row) { return row.position == position; };
    if (std::ranges::none_of(m_Rows, isBound)) {
        GetNode().At<ScrollView>().ScrollTo({0, position * m_RowPitch});
        Bind();
    }
    return std::ranges::find_if(m_Rows, isBound)->node;
}

// Position p always has row p mod n, so scrolling by one row binds one row anew.
void RecycledList::Bind() {
    const ScrollView& view = GetNode().At<ScrollView>();
    Node& content = view.GetContent();
    // A view of 250 with rows of 100 has room for 3, but scrolled to 75 it touches 4, hence the
    // one more.
    const int fitting = static_cast<int>(std::ceil(view.GetViewport().GetSize().y / m_RowPitch)) + 1;
    while (std::ssize(m_Rows) < std::min(fitting, m_TotalCount))
        m_Rows.push_back({&content.InstantiateCopyOf(content.At("Item")), -1});

    const int rows = static_cast<int>(m_Rows.size());
    const int first =
        std::clamp(static_cast<int>(view.GetScroll().y / m_RowPitch), 0, std::max(m_TotalCount - rows, 0));
    for (int position = first; position < first + rows; ++position) {
        Row& row = m_Rows[position % rows];
        row.node->SetActive(position < m_TotalCount);
        // With 4 rows, going from a first position of 2 to 3 gives row 2 the position 6 and skips
        // the others, which keep 3, 4 and 5.
        if (position >= m_TotalCount || std::exchange(row.position, position) == position)
            continue;
        row.node->SetName("Item" + std::to_string(position));
        row.node->SetAnchoredPosition({0, -position * m_RowPitch});
        row.node->At<RecycledRow>().onUpdateItem(position);
    }
}

} // namespace velmora
