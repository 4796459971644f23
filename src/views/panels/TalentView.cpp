/*
 * Lists the learned talents and runs the draw of new ones. OnButton pays a point and KeepCards
 * stores the drawn ids in the player's TalentCard; SetData shows them as cards, and OnButtonCard
 * adds the chosen talent and empties the list. TalentCard is thus the state of a draw: while it
 * holds ids no new draw can start, and because it is part of the player's data, an open choice
 * does not depend on this panel. A routine refreshes the points once a second.
 */
#include "views/panels/TalentView.h"

#include "core/frame/TipsControl.h"
#include "core/player/UserControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/GameConfig.h"
#include "tables/Ids.h"
#include "tables/TalentConfig.h"
#include "tables/TextConfig.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {
namespace {

constexpr int kPointsPerDraw = 1;
constexpr int kCoolDownSeconds = 2;
constexpr const char* kSystemError = "系统错误";

/// Stands in for a drawn talent that can rise no further.
constexpr int kFillerCard = talents::kSackCoins;

TalentConfig& Talents() {
    return *Tables().m_TalentConfig;
}

/// Fills a row or the face of a card. The description has the value at `describedLevel`.
void ShowTalent(Node& node, const TalentInfo& info, int level, int describedLevel) {
    node.At<Image>("Icon").SetSprite(info.sprite);
    node.At<Text>("Name").SetText(info.GetName());
    node.At<Text>("Desc").SetText(info.GetDescEx(describedLevel));
    node.At<Text>("Lv/Text").SetText(Def::Lc()->GetText(TextType::LV2, ToText(level), ToText(info.maxlv)));
    node.SetActive(true);
}

} // namespace

void TalentView::Start() {
    // A second call finds the routine already there, so only one runs.
    if (!m_RoutineUpdata)
        m_RoutineUpdata = StartRoutine(FollowTalentPoints());
}

Routine TalentView::FollowTalentPoints() {
    for (;;) {
        // The points are polled, since nothing here is told when they change. The loop has no end
        // of its own and skips the work while the panel is hidden.
        co_await Seconds(1);
        if (IsShown())
            SetButton();
    }
}

void TalentView::Init() {
    m_View->At<Text>("Title/Text").SetText(Def::Lc()->GetText(TextType::VMText2));
    for (const char* name : {"ButtonX", "ButtonX2"})
        ToolsListener::BindClick(m_View->At(name), [this] { OnClose(); });

    m_Num = &m_View->At("Num");
    m_Grid = &m_View->At("Scroll View/Viewport/Content");
    m_Item = &m_Grid->At("Item");
    m_Item->SetActive(false);
    // A hidden row is made for every talent in the player's data, learned or not. Ids that join
    // the data later have no row, which is why SetData checks m_Items first.
    for (const auto& [id, data] : Player().GetSData().TalentDatas) {
        Node& row = m_Grid->InstantiateCopyOf(*m_Item);
        row.SetName(std::to_string(id));
        row.SetActive(false);
        m_Items.emplace(id, &row);
    }

    m_Button = &m_View->At("Buttons/Button");
    ToolsListener::BindClick(m_Button, [this] { OnButton(); });
    for (int idx = 0; idx < kCards; ++idx) {
        // The cards are numbered from 1 in the layout and from 0 in the code: index 0 is Image1.
        m_ButtonCards.push_back(&m_View->At(Format("Card/Image{0}", idx + 1)));
        ToolsListener::BindClick(m_ButtonCards.back(), [this, idx] { OnButtonCard(idx); });
    }
}

void TalentView::SetData() {
    const int learned = Player().GetTalentDatasCount();
    m_Num->At<Text>().SetText(Def::Lc()->GetText(TextType::Symbol2, learned, Talents().GetCount()));
    m_Grid->At("Empty").SetActive(learned == 0);
    SetButton();

    // Rows are shown from level 1 on; the others stay hidden as Init left them.
    for (const auto& [id, data] : Player().GetSData().TalentDatas)
        if (const TalentInfo* info = Talents().GetInfos(id); info && data.l > 0 && m_Items.contains(id))
            ShowTalent(*m_Items.at(id), *info, data.l, data.l);
    for (std::size_t idx = 0; idx < m_ButtonCards.size(); ++idx)
        ShowCard(idx);
}

void TalentView::ShowCard(std::size_t idx) {
    const Node& card = *m_ButtonCards[idx];
    // The card is blanked and locked first, so that each early return below leaves an empty card
    // that cannot be clicked.
    card.At("bg").SetActive(false);
    card.At<Button>().SetInteractable(false);

    const std::vector<int>& pending = Player().GetSData().TalentCard;
    if (idx >= pending.size())
        return;
    const TalentInfo* info = Talents().GetInfos(pending[idx]);
    const TalentData* data = Player().GetTalentDatas(pending[idx]);
    if (!info || !data)
        return;

    // A card tells what one more level adds.
    ShowTalent(card.At("bg"), *info, data->l, 1);
    card.At<Button>().SetInteractable(true);
}

void TalentView::SetButton() {
    const int points = Player().GetSData().TalentPoint;
    // With a price of one point, a count of 0 or less is exactly the case where a draw cannot be
    // paid, and it gets its own format.
    const TextType format = points <= 0 ? TextType::Symbol4 : TextType::Symbol2;
    m_Button->At<Text>("Reward/Text").SetText(Def::Lc()->GetText(format, kPointsPerDraw, points));
}

void TalentView::OnButton() {
    if (Player().CheckClickDelayManager("TalentView_OnButton", kCoolDownSeconds))
        return;
    // A reference to the player's own list, not a copy: KeepCards fills the same list, and the
    // test after the payment sees the result.
    const std::vector<int>& pending = Player().GetSData().TalentCard;
    if (!pending.empty())
        return Alert("请先选择天赋");
    // The draw is made before the payment, so a failed one costs nothing.
    const std::vector<int>* drawn = Talents().GetDrop();
    if (!drawn)
        return Alert(kSystemError);
    // The payment comes first, and KeepCards runs only when it succeeded, so cards are not stored
    // unpaid.
    if (!Player().ReduceTalentPoint(kPointsPerDraw) || !KeepCards(*drawn))
        return;

    // An empty draw passes KeepCards but leaves no cards. It falls through to the message, and the
    // point is given back.
    if (!pending.empty())
        return SetData();
    Alert("开启失败");
    Player().AddTalentPoint(kPointsPerDraw);
}

bool TalentView::KeepCards(const std::vector<int>& drawn) {
    std::vector<int>& pending = Player().GetSData().TalentCard;
    pending.clear();
    for (const int id : drawn) {
        // An id without a row in the talent table spoils the whole draw: the cards kept so far are
        // dropped too.
        const TalentInfo* info = Talents().GetInfos(id);
        if (!info) {
            Alert(Format("{0}:{1}", kSystemError, drawn.size()));
            pending.clear();
            return false;
        }
        const TalentData* data = Player().GetTalentDatas(id);
        if (!data)
            return false;
        // A talent at its maximum is replaced, so choosing a card can still give something: with a
        // maxlv of 5, level 4 keeps its id and level 5 becomes the filler. Several cards may then
        // be the same.
        pending.push_back(data->l < info->maxlv ? id : kFillerCard);
    }
    return true;
}

void TalentView::OnButtonCard(int idx) {
    if (Player().CheckClickDelayManager("TalentView_OnButtonCard", kCoolDownSeconds))
        return;
    std::vector<int>& pending = Player().GetSData().TalentCard;
    if (pending.empty())
        return Alert(kSystemError);
    // Fewer cards may be pending than the panel has places, so the index is checked against the
    // list.
    if (idx < 0 || idx >= std::ssize(pending) || !Talents().GetInfos(pending[idx]))
        return;

    // The id is copied out before the list is cleared, as the element is gone afterwards.
    const int id = pending[idx];
    pending.clear();
    Player().AddTalent(id, 1);
    // Redraws the learned row and the count, and blanks the cards now that nothing is pending.
    SetData();
}

} // namespace velmora
