/*
 * Prices and pays the drops of a mini-game. Show reads the player's bonuses into m_ProDic, m_Coin,
 * m_Exp and the two limits; Refresh and Pay then combine these stored values with the live hit
 * count of GCCollisionEnter. StartButton hands the view to that component, and Pay takes the name
 * of a slot and turns it into coins, experience and a higher play count. The saved counters are
 * read anew at each press, whereas the limits stay as Show left them.
 */
#include "views/minigame/GameGCMergeView.h"

#include "core/frame/TipsControl.h"
#include "core/frame/UIControl.h"
#include "core/player/Amounts.h"
#include "core/player/UserControl.h"
#include "platform/ui/Text.h"
#include "tables/GameConfig.h"
#include "tables/TextConfig.h"
#include "tables/UnitConfig.h"
#include "toolkit/OutLog.h"
#include "toolkit/ui/ToolsListener.h"
#include "views/minigame/GCCollisionEnter.h"

namespace velmora {
namespace {

constexpr int kFreePlays = 5;
constexpr const char* kNoneLeft = "次数不足";

struct Slot {
    const char* name;
    double multiplier;
    int bonus; ///< The level of the slot bonus that raises it.
};

// The names are both the keys that Pay looks up and part of the scene paths that Show fills, so
// they must match the scene. The bonus levels do not follow the order of the slots: the second
// takes level 3, the last level 2.
constexpr Slot kSlots[] = {{"xia1", 3, 1}, {"xia2", 4, 3}, {"xia3", 5, 5}, {"xia4", 4, 4}, {"xia5", 3, 2}};

// The cast drops the fraction, so a value below 1 counts as no peg bonus.
int CarrotsPerPeg() {
    return static_cast<int>(Player().GetMyTreeValue(EffectType::UT301));
}

} // namespace

void GameGCMergeView::Awake() {
    SetText("Title/Text", Def::Lc()->GetText(TextType::VMText41));
    m_GCCollisionEnter = &GetNode().At<GCCollisionEnter>("10001");
}

void GameGCMergeView::Show() {
    // Must come first: the texts below are made from the values and limits that it stores.
    TakeValues();
    ToolsListener::BindClick(GetNode().At("ButtonX"), [this] { Close(); });
    ToolsListener::BindClick(GetNode().At("Button"), [this] { StartButton(); });
    ShowPlays();
    SetText("Gred0/CoinSum/Text", ToolsManager::NumFormat(Player().GetSData().GCMergeSum));
    for (const auto& [slot, multiplier] : m_ProDic)
        SetText("BottomGred/" + slot + "/Reward/Text", ToText(multiplier));
    Refresh();
}

void GameGCMergeView::TakeValues() {
    UserControl& player = Player();
    m_ProDic.Clear();
    for (const Slot& slot : kSlots)
        m_ProDic.Add(slot.name, slot.multiplier + player.GetMyTreeValueUT306(slot.bonus));

    // Videos already watched extend the free plays: a GCADCount of 2 allows 7.
    m_MaxADCount = CappedSum(player.GetSData().GCADCount, kFreePlays);
    m_MaxShowADCount = static_cast<int>(player.GetMyTreeValue(EffectType::UT302));

    const double carrots = player.GetMyTreeValue(EffectType::UT300);
    m_TmpCoin = Tables().m_UnitConfig->GetCropsCoin();
    // Without the bonus a drop is still worth one carrot. With 3 carrots at 10 coins each, m_Coin
    // becomes 30.
    m_Exp = carrots > 0 ? carrots : 1;
    m_Coin = m_Exp * m_TmpCoin;
}

void GameGCMergeView::ShowPlays() {
    const SavedData& record = Player().GetSData();
    SetText("Gred0/TextCount", Def::Lc()->GetText(TextType::VMText42, record.GCMergeCount, m_MaxADCount));
    SetText("Gred0/TextCount/Button/Reward/Text",
            Def::Lc()->GetText(TextType::Symbol3, record.GCADCount, m_MaxShowADCount));

    Node& adButton = GetNode().At("Gred0/TextCount/Button");
    ToolsListener::BindClick(adButton, [this] { StartButtonAD(); });
    adButton.SetActive(m_MaxShowADCount > 0);
}

void GameGCMergeView::Refresh() {
    std::string text = ToolsManager::NumFormat(m_Coin);
    if (CarrotsPerPeg() > 0) {
        // GetTmpCoin already includes the number of hits: 2 carrots per peg, 10 coins and 4 hits
        // show 80 beside the count of 4.
        const std::string bonus = Def::Lc()->GetText(TextType::NumHong, " +" + ToolsManager::NumFormat(GetTmpCoin()));
        text += Format(" {0} {1}次", bonus, m_GCCollisionEnter->GetCount());
    }
    SetText("Gred0/Coin/Text", text);
}

void GameGCMergeView::SetText(std::string_view path, std::string_view text) const {
    GetNode().At<Text>(path).SetText(text);
}

void GameGCMergeView::StartButton() {
    // GCMergeCount rises only in Pay, so the count alone would let a second press through during a
    // drop.
    if (m_GCCollisionEnter->IsRunning())
        return;
    if (Player().GetSData().GCMergeCount < m_MaxADCount)
        m_GCCollisionEnter->Init(*this);
    else
        Alert(kNoneLeft);
}

void GameGCMergeView::StartButtonAD() {
    if (m_GCCollisionEnter->IsRunning())
        return;
    if (Player().GetSData().GCADCount >= m_MaxShowADCount)
        return Alert(kNoneLeft);

    // The answer may come after the popup is gone, so the node is tested before `this` is used.
    const auto answer = [this, popup = NodeRef(&GetNode())](CallbackType callbackType, ADType adType, int val) {
        if (popup)
            ADCallBack(callbackType, adType, val);
    };
    Player().GetAdsManager()->ShowAD(ADType::AD_GCMerge, answer, 0);
}

void GameGCMergeView::ADCallBack(CallbackType callbackType, ADType, int) {
    if (callbackType == CallbackType::Cancel)
        return;
    ++Player().GetSData().GCADCount;
    // The new count raises m_MaxADCount, which only Show works out again.
    Show();
}

void GameGCMergeView::Close() {
    if (m_GCCollisionEnter->IsRunning())
        Alert("进行中不能关闭");
    else
        UIControl::Instance->Close();
}

bool GameGCMergeView::Pay(const std::string& slot) {
    const double* multiplier = m_ProDic.Find(slot);
    if (!multiplier) {
        OutLog::LogError("name");
        return false;
    }

    UserControl& player = Player();
    // GetCoin and GetExp read the live hit count, so the drop must be paid before that count
    // starts over. With 30 coins, 80 from pegs and a multiplier of 4, the win is 440.
    const double win = GetCoin() * *multiplier;
    player.AddGC(win, true);
    player.GetSData().GCMergeSum += win;
    ++player.GetSData().GCMergeCount;
    player.AddPlayerExp(GetExp() * *multiplier, nullptr);
    return true;
}

double GameGCMergeView::GetTmpCoin() const {
    return CarrotsPerPeg() * m_TmpCoin * m_GCCollisionEnter->GetCount();
}

double GameGCMergeView::GetExp() const {
    return CarrotsPerPeg() > 0 ? Tables().m_UnitConfig->GetCropsExp() * (m_Exp + m_GCCollisionEnter->GetCount()) : 0;
}

} // namespace velmora
