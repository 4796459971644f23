/*
 * Plays the game as a user would, by touches and taps, and records how far it gets. Play repeats
 * sessions with a restart after each, and a session alternates Farm, which collects on the field,
 * with Shop, which goes through the panels and spends. Taps go through TapIfOpen or TryTap where a
 * refusal is expected, so a locked or covered button only means that the bot moves on. NoteTime
 * must run before Shop, because purchases and stalls are dated by the playing time that it sets.
 */
#include "playtest/Bot.h"

#include "core/field/UnitBase.h"
#include "core/player/UserControl.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"
#include "playtest/Inspect.h"
#include "tables/GameConfig.h"
#include "tables/MyTreeConfig.h"
#include "tables/MyTreeLevelConfig.h"
#include "toolkit/ToolsManager.h"
#include "toolkit/text/Format.h"

#include <algorithm>
#include <numeric>

namespace velmora {
namespace {

constexpr double kSecondsBetweenTouches = 1;

/// Within it a video has answered, and after it the next may be asked for.
constexpr double kAdAnswer = 1.5;
constexpr double kAdCoolDown = 10.5;

/// Of the next tree level, when it is short or there is none.
constexpr std::string_view kShort = "#c00000";
constexpr std::string_view kNone = "MAX";

const std::string kTree = "MyTreeView/View/ScrollViewConversation";
const std::string kTreeBuy = "MyTreeView/View/ButtonBuy";
const std::string kTreePrice = kTreeBuy + "/GC/Reward/Text";

const std::vector<std::string> kBottomBar = {"ButtonMyTree",  "ButtonTalent",      "ButtonSkill",    "ButtonGem",
                                             "ButtonCollect", "ButtonAchievement", "ButtonActivity", "ButtonSetting"};

/// The dialogs that have no close button but a button that takes what they offer.
const std::vector<std::string> kDialogButtons = {"OfflineRewards/View/Buttons/Button", "NoviceEndView/Button"};

std::string BarButton(const std::string& name) {
    return "ButtonBarView/View/" + name;
}

// The sum over all nodes. BuyTreeLevels compares it before and after a tap to learn whether
// something was bought.
int TreeLevels() {
    const auto& nodes = Player().GetSData().MyTreeDatas;
    return std::accumulate(nodes.begin(), nodes.end(), 0,
                           [](int sum, const auto& node) { return sum + node.second.l; });
}

// A node that does not exist counts as closed, as does one whose parent is hidden.
bool IsOpen(const std::string& path) {
    const Node* node = FindNode(path);
    return node && node->IsActiveInHierarchy();
}

/// A node of the tree is a button named for its id, in a holder of the same name.
bool IsTreeNode(const Node& node) {
    const std::string& name = node.GetName();
    // The test for an empty name is needed, since `all_of` is true for no characters at all.
    return node.Get<Control>() && !name.empty() && std::ranges::all_of(name, ::isdigit) && node.GetParent() &&
           node.GetParent()->GetName() == name;
}

bool IsCloseButton(const Node& node) {
    return node.GetName().starts_with("ButtonX") || node.GetName() == "ButtonCancel";
}

/// For the report only, which the bot does not read: the cheapest level that the tree offers and the rest of the nodes.
std::string CheapestTreeLevel() {
    const SavedData& save = Player().GetSData();
    const MyTreeInfo* cheapest = nullptr;
    const MyTreeLevelInfo* price = nullptr;
    for (const auto& [node, info] : Tables().m_MyTreeConfig->GetInfos()) {
        const MyTreeData* data = save.MyTreeDatas.Find(node);
        // A node without an entry in the save is at level 0. The price of the next level is looked
        // up by the present one.
        const int level = data ? data->l : 0;
        const MyTreeLevelInfo* next = Tables().m_MyTreeLevelConfig->GetMyTreeLevel(node, level);
        if (info.IsUnlocked() && level < Tables().m_MyTreeLevelConfig->GetMaxLevel(node) && next &&
            (!price || next->GetBuyCoin() < price->GetBuyCoin())) {
            cheapest = &info;
            price = next;
        }
    }
    if (!cheapest)
        return "none";
    return Format("{0} ({1}) at {2} {3}", cheapest->GetName(), static_cast<int>(cheapest->effectType),
                  ToolsManager::NumFormat(price->GetBuyCoin()),
                  price->lvUpType == LvUpType::AD ? "gold bricks or a video" : "coins");
}

// A touch reaches the field only where no part of the interface lies under it.
bool IsField(Vec2 screen) {
    return !Ui::Get().HitTest(screen);
}

} // namespace

// Closes one thing and tells whether there was something to tap, so the caller repeats it until it
// gives false. Dialogs with a button of their own come first, then close buttons, and the dimmed
// background last.
bool CloseTopmost(Harness& game) {
    for (const std::string& path : kDialogButtons)
        if (Node* button = FindNode(path); button && game.CanTap(*button)) {
            game.Tap(*button);
            return true;
        }

    // Walked from the end, so of several close buttons that can be tapped the last in the list is
    // taken.
    const std::vector<Node*> shown = VisibleNodes(Stage::Get().GetRoot());
    for (auto node = shown.rbegin(); node != shown.rend(); ++node)
        if (IsCloseButton(**node) && game.CanTap(**node)) {
            game.Tap(**node);
            return true;
        }
    if (Node* dimmer = FindNode("UIControl/ButtonBG"); dimmer && dimmer->IsActiveInHierarchy()) {
        game.Press({Canvas::ScreenRectOf(*dimmer).Centre().x, 1});
        return true;
    }
    return false;
}

// The hours are server time since the start, with the time between sessions included. They are
// compared only after a whole session, so the last one may overshoot: with 9 hours to a round, 24
// hours take three rounds and end at 27.
void Bot::Play(double hours) {
    m_Start = m_Game.GetServerTime();
    while (m_Progress.hours < hours) {
        PlaySession();
        m_Game.Restart(m_Session.offline);
        m_Progress.hours = static_cast<double>(m_Game.GetServerTime() - m_Start) / 3600;
    }
    m_Progress.hoursPlayed = m_Played / 3600;
}

void Bot::PlaySession() {
    m_Game.Boot();
    ++m_Progress.sessions;
    const double before = m_Played;
    m_SessionStart = m_Game.GetServerTime();
    TakeWhatIsOffered();
    while (m_Played - before < m_Session.played && !m_Game.HasQuit()) {
        // What Shop itself takes is counted by the next NoteTime, which measures from the start of
        // the session.
        Farm(m_Session.shopping);
        NoteTime(before);
        Shop();
    }

    // These figures come from the running game and its save, so they are taken before Play
    // restarts it. Each session overwrites those of the one before.
    m_Progress.treeLevels = TreeLevels();
    m_Progress.cheapestTreeLevel = CheapestTreeLevel();
    m_Progress.treeNodes = static_cast<int>(
        std::ranges::count_if(Player().GetSData().MyTreeDatas, [](const auto& node) { return node.second.l > 0; }));
    m_Progress.unlocked.clear();
    for (const std::string& name : kBottomBar)
        if (IsOpen(BarButton(name)))
            m_Progress.unlocked.push_back(name);
}

void Bot::Farm(double seconds) {
    // Counts its own steps and not the clock, so 30 seconds are up to 30 touches. The nearest unit
    // is sought anew each time, because the robot and the units may have moved.
    for (double farmed = 0; farmed < seconds && !m_Game.HasQuit(); farmed += kSecondsBetweenTouches) {
        const Vec2 robot = m_Game.At("BattleControl/Player").GetPosition();
        const UnitBase* nearest = nullptr;
        float distance = 0;
        for (const UnitBase* unit : ActiveUnits()) {
            const Vec2 place = unit->GetNode().GetPosition();
            // Units covered by the interface are passed over, since a touch there would not reach
            // them. At equal distance the first one found stays.
            if (const float away = (place - robot).Length();
                (!nearest || away < distance) && IsField(m_Game.ScreenPointOf(place))) {
                nearest = unit;
                distance = away;
            }
        }
        if (nearest)
            m_Game.Touch(nearest->GetNode().GetPosition());
        m_Game.Wait(kSecondsBetweenTouches);
    }
}

void Bot::TakeWhatIsOffered() {
    for (const std::string& path : kDialogButtons)
        TapIfOpen(path);
    TapIfOpen("NoviceView/View/Button");
}

// Starts from a screen with no panel open. NoteStall comes after BuyTreeLevels, so a level bought
// in this round ends the stall before it is measured.
void Bot::Shop() {
    CloseAll();
    TakeWhatIsOffered();
    BuyTreeLevels();
    DrawTalents();
    LevelSkills();
    UpgradeTrade();
    ClaimAchievements();
    TakeBoosts();
    TakeWhatIsOffered();
    NoteStall();
}

void Bot::BuyTreeLevels() {
    if (!Open("ButtonMyTree"))
        return;
    // Goes over the tree until a whole pass buys nothing, since a purchase can change what other
    // nodes offer.
    for (bool bought = true; bought && IsOpen(kTree);) {
        bought = false;
        for (Node* node : VisibleNodes(m_Game.At(kTree))) {
            // The list was made before the taps, so the tree may have closed since then. The tap
            // selects the node, and the price read below is that of the selected one.
            if (!IsTreeNode(*node) || !IsOpen(kTree) || !TryTap(*node))
                continue;
            const std::string& price = m_Game.TextOf(kTreePrice);
            if (price.find(kShort) != price.npos || price == kNone || !m_Game.IsInteractable(kTreeBuy))
                continue;

            const int before = TreeLevels();
            m_Game.Tap(kTreeBuy);
            // A level paid for at once shows right after the tap, and the wait is skipped. If the
            // sum goes from 41 to 42 only during the wait, a video paid for it, and the bot sits
            // out 10.5 - 1.5 = 9 more seconds.
            if (TreeLevels() == before && m_Game.WaitUntil([before] { return TreeLevels() > before; }, kAdAnswer)) {
                ++m_Progress.adsWatched;
                m_Game.Wait(kAdCoolDown - kAdAnswer);
            }
            if (TreeLevels() > before) {
                bought = true;
                // The playing time stands still during Shop, so all levels bought in one visit get
                // the same date.
                m_LastTreeLevel = m_Played;
            }
        }
    }
    CloseAll();
}

void Bot::DrawTalents() {
    if (!Open("ButtonTalent"))
        return;
    // Goes on while there are points or a card still shows its `bg`. The limit of 100 ends the
    // loop if taps change neither.
    for (int draw = 0; draw < 100 && (Player().GetSData().TalentPoint > 0 || IsOpen("TalentView/View/Card/Image1/bg"));
         ++draw) {
        if (!TapIfOpen("TalentView/View/Card/Image1") && !TapIfOpen("TalentView/View/Buttons/Button"))
            break;
        m_Game.Wait(1);
    }
    CloseAll();
}

void Bot::LevelSkills() {
    if (!Open("ButtonSkill"))
        return;
    // Taps the buttons of 90001 to 90004 in turn, each until it refuses or has been tapped 100
    // times.
    for (int skill = 1; skill <= 4; ++skill)
        for (int level = 0;
             level < 100 &&
             TapIfOpen(Format("SkillView/View/Scroll View/Viewport/Content/{0}/Image/Button", 90000 + skill));
             ++level) {
        }
    CloseAll();
}

void Bot::UpgradeTrade() {
    if (!Open("ButtonCollect"))
        return;
    const SavedData& save = Player().GetSData();
    // `level` is a reference into the save, so the loop sees it rise. Starting at -1 forces a
    // first try, and a try that leaves the level as it was ends the track. The video is preferred,
    // and the other two buttons are tried only when it cannot be tapped.
    for (const auto& [track, level] : {std::pair<std::string, const int&>{"", save.CollectLv}, {"2", save.CollectLv2}})
        for (int before = -1; before != level;) {
            before = level;
            if (TapIfOpen("CollectView/View/Buttons/ButtonAD" + track)) {
                ++m_Progress.adsWatched;
                m_Game.WaitUntil([&] { return level != before; }, kAdAnswer);
                m_Game.Wait(kAdCoolDown - kAdAnswer);
            } else if (!TapIfOpen("CollectView/View/Buttons/ButtonGC" + track)) {
                TapIfOpen("CollectView/View/Buttons/ButtonGI" + track);
            }
        }
    CloseAll();
}

void Bot::ClaimAchievements() {
    if (!Open("ButtonAchievement"))
        return;
    // Rows are numbered from 0 without gaps, so the first one that is not open ends the list. A
    // row whose button refuses is skipped.
    for (int row = 0; IsOpen(Format("AchievementView/View/Vertical Scroll View/Viewport/Content/Item{0}", row)); ++row)
        TapIfOpen(Format("AchievementView/View/Vertical Scroll View/Viewport/Content/Item{0}/Button", row));
    CloseAll();
}

void Bot::TakeBoosts() {
    for (const char* boost :
         {"LeftBarView/ButtonDice", "LeftBarView/ButtonFlower", "LeftBarView/ButtonEnergy", "RightBarView/UT015",
          "RightBarView/UT106", "RightBarView/UT110", "RightBarView/UT123", "RightBarView/UT127"}) {
        if (!TapIfOpen(boost))
            continue;
        // No result is checked here, so the whole cool-down is waited out before the next boost.
        if (TapIfOpen("Buttons/ButtonAD")) {
            ++m_Progress.adsWatched;
            m_Game.Wait(kAdCoolDown);
        }
        CloseAll();
    }
}

bool Bot::TapIfOpen(const std::string& path) {
    Node* node = FindNode(path);
    if (!node || !node->IsActiveInHierarchy())
        return false;
    // A node without a Control is not turned away here; the tap itself decides.
    if (const Control* control = node->Get<Control>(); control && !control->IsInteractable())
        return false;
    return TryTap(*node);
}

bool Bot::TryTap(Node& node) {
    try {
        m_Game.Tap(node);
    } catch (const PlayError&) {
        return false;
    }
    return true;
}

// True means that the bar's button was tapped, not that the panel has appeared.
bool Bot::Open(const std::string& button) {
    CloseAll();
    return TapIfOpen(BarButton(button));
}

void Bot::CloseAll() {
    // Ten tries at most, so a button that closes nothing cannot hold the bot forever.
    for (int tries = 0; tries < 10 && CloseTopmost(m_Game); ++tries) {
    }
}

void Bot::NoteTime(double before) {
    // Set from the session's start and not added up, so repeated calls do not count time twice.
    m_Played = before + static_cast<double>(m_Game.GetServerTime() - m_SessionStart);
}

void Bot::NoteStall() {
    const double stall = m_Played - m_LastTreeLevel;
    // A stall that still goes on counts too. With the last level at 7200 and 18000 seconds played,
    // it is 3 hours.
    m_Progress.longestStall = std::max(m_Progress.longestStall, stall / 3600);
    // A negative `firstStallAt` means none yet, so only the first long stall is described. It is
    // dated by the last purchase, when it began, but the coins and the cheapest level are those of
    // now.
    if (m_Progress.firstStallAt >= 0 || stall < kLongStall)
        return;
    m_Progress.firstStallAt = m_LastTreeLevel / 3600;
    m_Progress.firstStall = Format("{0} tree levels bought, {1} coins; the cheapest next level was {2}", TreeLevels(),
                                   ToolsManager::NumFormat(Player().GetSData().GC), CheapestTreeLevel());
}

} // namespace velmora
