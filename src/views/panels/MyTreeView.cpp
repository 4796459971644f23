/*
 * Draws the growth tree and sells levels of its nodes. Init maps the picture's slots by name and
 * puts a button and its lines into the slot of each node in the player's data; SetData and
 * ButtonTree then refresh all buttons from the player's levels. ButtonTree selects a node and
 * fills in the details and the buy button, ButtonBuy takes coins or starts an ad, and both ways of
 * paying end in ButtonCallBack, which adds the level and selects the node again. The selection is
 * kept as a row's Id but cast to EffectType, so the two numbers have to agree for a node.
 */
#include "views/panels/MyTreeView.h"

#include "core/frame/BaseControl.h"
#include "core/frame/TipsControl.h"
#include "core/player/UserControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "tables/GameConfig.h"
#include "tables/IconConfig.h"
#include "tables/MyTreeConfig.h"
#include "tables/MyTreeLevelConfig.h"
#include "tables/TextConfig.h"
#include "toolkit/OutLog.h"
#include "toolkit/ui/ToolsLine.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {
namespace {

constexpr Vec2 kRootSize{145, 145};
constexpr Vec2 kNodeSize{120, 120};
constexpr const char* kLocked = "未解锁";
constexpr const char* kVideoIcon = "Video";

/// The steps of the tutorial that ask for a node.
constexpr NoviceType kBuyingSteps[] = {NoviceType::S1, NoviceType::S3, NoviceType::S4, NoviceType::S5,
                                       NoviceType::S6, NoviceType::S7, NoviceType::S8, NoviceType::S9};

/// A node's rows at one level.
struct NodeRows {
    const MyTreeInfo* info;
    const MyTreeLevelInfo* step;
    int level;
    int maxLevel;

    // Either pointer is null when its table has no row, so callers test this before they read
    // through them.
    bool IsMissing() const { return !info || !step; }
    bool IsMaxed() const { return level >= maxLevel; }
};

// The level is passed in rather than read here, so SwitchIconBG can draw a node at the level that
// its caller gives.
NodeRows RowsOf(EffectType node, int level) {
    const MyTreeLevelConfig& levels = *Tables().m_MyTreeLevelConfig;
    return {Tables().m_MyTreeConfig->GetInfos(node), levels.GetMyTreeLevel(node, level), level,
            levels.GetMaxLevel(node)};
}

NodeRows RowsOf(EffectType node) {
    return RowsOf(node, Player().GetMyTreeLevel(node));
}

// Only levels sold for GC can be out of reach; for other kinds of payment this is false whatever
// the balance.
bool LacksCoinsFor(const MyTreeLevelInfo& step) {
    return step.lvUpType == LvUpType::GC && step.GetBuyCoin() > Player().GetGC();
}

const Sprite* IconOf(const std::string& key) {
    return Tables().m_IconConfig->GetIconsByKey(key);
}

} // namespace

void MyTreeView::Init() {
    m_ScrollView = &m_View->At<ScrollView>("ScrollViewConversation");
    const Node& picture = m_ScrollView->GetContent().At("Image");
    m_Item = &picture.At("Item");
    m_Line = &picture.At("Line");
    m_Obj = &picture.At("Obj");
    m_InfomationNameImage = &m_View->At<Image>("Infomation/Name/Image");
    m_InfomationNameText = &m_View->At<Text>("Infomation/Name/Text");
    m_InfomationDesc = &m_View->At<Text>("Infomation/Desc");
    m_InfomationLv = &m_View->At<Text>("Infomation/Lv");
    m_Item->SetActive(false);
    m_Line->SetActive(false);
    ToolsListener::BindClick(m_View->At("ButtonX"), [this] { Close(); });

    // Slots are hidden first and are shown again only when a node claims them, so places on the
    // picture without a node stay empty. Their names are node ids in decimal, which is what
    // FindSlot looks for.
    for (const auto& slot : m_Obj->GetChildren()) {
        slot->SetActive(false);
        m_Slots.emplace(slot->GetName(), slot.get());
    }
    for (const auto& [node, data] : Player().GetMyTreeDatas())
        if (const MyTreeInfo* info = Tables().m_MyTreeConfig->GetInfos(node))
            AddNode(*info);
}

// Fills the node's slot with a copy of the template button. A node without a slot gets no entry in
// m_Dics, so later refreshes pass it by.
void MyTreeView::AddNode(const MyTreeInfo& info) {
    Node* slot = FindSlot(info.Id);
    if (!slot)
        return;
    slot->At<Image>().SetEnabled(false);
    slot->SetActive(true);

    Node& button = slot->InstantiateCopyOf(*m_Item);
    button.SetName(slot->GetName());
    button.SetSize(info.effectType == kRoot ? kRootSize : kNodeSize);
    button.At<Image>("Icon").SetSprite(info.sprite);
    // The node is captured by value, because `info` is only a reference parameter and the click
    // comes later.
    ToolsListener::BindClick(button, [this, node = info.effectType] { ButtonTree(node); });

    // An id of 0 in needID means no requirement and draws nothing. The lines are filed under the
    // dependent node, so SwitchIconBG can show or hide them together with it.
    for (const int needed : info.needID)
        if (Node* line = needed != 0 ? ToolsLine::CreateLine(slot, FindSlot(needed), *m_Line, *m_Obj) : nullptr)
            m_DicsLine[info.Id].push_back(line);

    button.SetActive(true);
    m_Dics.Add(info.effectType, &button);
}

Node* MyTreeView::FindSlot(int id) const {
    const std::string name = std::to_string(id);
    const auto found = m_Slots.find(name);
    if (found != m_Slots.end())
        return found->second;
    // The missing name is logged, and callers have to cope with the null pointer.
    OutLog::LogError(name);
    return nullptr;
}

void MyTreeView::SetData() {
    // The first showing selects the root; later ones keep the last selection.
    if (m_CurrentID == 0)
        m_CurrentID = static_cast<int>(kRoot);
    // ButtonTree refreshes the buttons too, but it returns early when the node has no rows or
    // slot. This call keeps the tree up to date in that case.
    UpdateInherits();
    ButtonTree(static_cast<EffectType>(m_CurrentID));
    if (Node* const* selected = m_Dics.Find(static_cast<EffectType>(m_CurrentID)); selected && IsShown())
        m_ScrollView->CentreOn(**selected);
}

void MyTreeView::Close() {
    BaseControl::Instance->Close();
}

void MyTreeView::UpdateInherits() {
    // The order matters: SwitchIconBG decides which slots are active, and KeepTreeInView measures
    // only the active ones.
    for (const auto& [node, button] : m_Dics)
        SwitchIconBG(node, *button, Player().GetMyTreeLevel(node));
    KeepTreeInView();
}

// A young tree is a speck on its picture, and would be lost after one fling.
void MyTreeView::KeepTreeInView() {
    Rect grown;
    // The button's parent is its slot, which carries the position and the visibility. Every slot
    // counts with the size of an ordinary node, the root's included.
    for (const auto& [node, button] : m_Dics)
        if (const Node* slot = button->GetParent(); slot->IsActive())
            grown = grown.Union(Rect::Around(slot->GetPosition(), kNodeSize));
    m_ScrollView->KeepMiddleOver(grown);
}

// Redraws one button at level `treeLv`. A node at its maximum gets its final background and
// returns before the unlocking part, so its slot and lines keep the state they had.
void MyTreeView::SwitchIconBG(EffectType effectType, Node& go, int treeLv) {
    const NodeRows rows = RowsOf(effectType, treeLv);
    if (rows.IsMissing())
        return;
    go.At("Particle Image").SetActive(rows.info->Id == m_CurrentID);
    go.At<Text>("Text").SetText(Format("{0}/{1}", treeLv, rows.maxLevel));

    Image& background = go.At<Image>("Image");
    if (rows.IsMaxed()) {
        background.SetSprite(IconOf(effectType == kRoot ? "Gold2Hover" : "Gold2Down"));
        return;
    }
    const bool unlocked = CheckNeedID(*rows.info);
    // A locked node is about to be hidden with its slot, so its background is left alone.
    if (unlocked)
        background.SetSprite(IconOf(LacksCoinsFor(*rows.step) ? "ToggleOff" : "Green"));
    // Indexing creates an empty list for a node without lines, and the loop then does nothing.
    for (Node* line : m_DicsLine[rows.info->Id])
        line->SetActive(unlocked);
    go.GetParent()->SetActive(unlocked);
}

bool MyTreeView::CheckNeedID(const MyTreeInfo& myTreeInfo) {
    return myTreeInfo.IsUnlocked();
}

void MyTreeView::ButtonTree(EffectType effectType) {
    const NodeRows rows = RowsOf(effectType);
    if (rows.IsMissing() || !FindSlot(rows.info->Id))
        return;
    // Set before UpdateInherits runs below, since SwitchIconBG lights the particle image by
    // comparing ids with this field.
    m_CurrentID = rows.info->Id;
    // The click carries the node selected here, so a purchase goes to the node whose details are
    // on view.
    ToolsListener::BindClick(m_View->At("ButtonBuy"), [this, effectType] { ButtonBuy(effectType); });

    m_InfomationNameImage->SetSprite(rows.info->sprite);
    m_InfomationNameText->SetText(rows.info->GetName());
    m_InfomationLv->SetText(Def::Lc()->GetText(TextType::LV2, rows.level, rows.maxLevel));
    m_InfomationDesc->SetText(rows.IsMaxed() ? rows.info->GetDescEx(0) : rows.info->GetDescLvUp());

    // The maximum is tested before the lock, so a finished node is never shown as locked. Only an
    // open node with levels left gets a price.
    if (rows.IsMaxed())
        ShowBuyButton("ToggleOff", {}, Def::Lc()->GetText(TextType::Symbol6));
    else if (!CheckNeedID(*rows.info))
        ShowBuyButton("Inactive", {}, kLocked);
    else
        ShowPrice(*rows.step);
    UpdateInherits();
}

void MyTreeView::ShowPrice(const MyTreeLevelInfo& step) {
    // An ad level shows the video icon and no text. A GC level shows price and balance when coins
    // are short, otherwise the price alone; the button can be pressed in all three cases.
    if (step.lvUpType == LvUpType::AD)
        ShowBuyButton("ToggleOn", kVideoIcon, {});
    else if (LacksCoinsFor(step))
        ShowBuyButton("ToggleOn", "GC", Def::Lc()->GetText(TextType::Symbol4, step.GetBuyCoin(), Player().GetGC()));
    else
        ShowBuyButton("ToggleOn", "GC", ToolsManager::NumFormat(step.GetBuyCoin()));
}

// Without a currency there is nothing to buy.
void MyTreeView::ShowBuyButton(const std::string& face, const std::string& currency, const std::string& text) {
    const Node& button = m_View->At("ButtonBuy");
    button.At<Image>().SetSprite(IconOf(face));
    // `currency` doubles as the switch: an empty one disables the button and hides the icon, as
    // for a maxed or locked node.
    button.At<Button>().SetInteractable(!currency.empty());
    button.At<Text>("GC/Reward/Text").SetText(text);
    button.At("GC/Watch").SetActive(currency == kVideoIcon);

    Node& icon = button.At("GC/Reward/Image");
    icon.SetActive(!currency.empty());
    // The sprite is looked up only for a visible icon, so an empty key is not passed to the icon
    // table.
    if (icon.IsActive())
        icon.At<Image>().SetSprite(IconOf(currency));
}

void MyTreeView::ButtonBuy(EffectType effectType) {
    // The rows are read afresh, because the player's level may have changed since the button was
    // drawn. The checks then run in the same order as in ButtonTree.
    const NodeRows rows = RowsOf(effectType);
    if (rows.IsMissing())
        return;
    if (rows.IsMaxed())
        Alert("已经购买");
    else if (!CheckNeedID(*rows.info))
        Alert(kLocked);
    else if (rows.step->lvUpType == LvUpType::AD)
        Player().GetAdsManager()->ShowAD(ADType::AD_MyTree, AnswerTo(*this, &MyTreeView::ButtonCallBack),
                                         rows.info->Id);
    else if (Player().ReduceGC(rows.step->GetBuyCoin()))
        ButtonCallBack(CallbackType::Confirm, ADType::Empty, rows.info->Id);
}

void MyTreeView::ButtonCallBack(CallbackType callbackType, ADType, int id) {
    const auto node = static_cast<EffectType>(id);
    if (callbackType == CallbackType::Cancel) {
        // The price goes into the text as it is, while the last argument loses its fraction: 12.7
        // is passed on as 12.
        const double bricks = RowsOf(node).step->GetBuyCoin();
        TipsControl::Instance->ShowConfirmAD(Def::Lc()->GetText(TextType::VMText35, bricks),
                                             AnswerTo(*this, &MyTreeView::ButtonCallBack), ADType::AD_MyTree, id,
                                             std::trunc(bricks));
        return;
    }
    // Any result but Cancel grants one level. It is added before ButtonTree runs, so the redraw
    // shows the new level and the next price.
    Player().AddMyTree(node, 1);
    // Each step gets the id of the bought node, so no check is made here of which step the
    // tutorial has reached.
    for (const NoviceType step : kBuyingSteps)
        Player().GetNoviceManager().SetNovice(step, id, 1);
    ButtonTree(node);
}

} // namespace velmora
