/*
 * Drives the game with random actions and records what breaks. Run boots the game, then alternates
 * Act, which draws one action from the seeded generator, with Check, which looks at the scene, the
 * error log, the balances and, at intervals, the bottom bar. Both report through Fault, directly
 * or by a PlayError that Run catches, and boot again where needed. All random choices draw on one
 * generator, so adding or reordering draws changes what a seed plays.
 */
#include "playtest/Monkey.h"

#include "core/player/UserControl.h"
#include "platform/render/Screen.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Widget.h"
#include "playtest/Bot.h"
#include "playtest/Inspect.h"
#include "toolkit/text/Format.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

using Ending = AdLibraryStandIn::Ending;

const std::string kBottomBar = "ButtonBarView/View/ButtonMyTree";

/// Out of 1000, the share of each action; the rest are taps on what can be tapped.
constexpr int kPresses = 150;
// The shares add up to 507, which leaves 493 in 1000 for taps.
constexpr int kDrags = 100;
constexpr int kWaits = 150;
constexpr int kCloseActions = 80;
constexpr int kSuspends = 15;
constexpr int kAdEndings = 10;
constexpr int kRestarts = 2;

// In seconds, as are the two below: up to three hours suspended and twelve hours away.
constexpr double kLongestWait = 2;
constexpr double kLongestSuspend = 3 * 3600;
constexpr double kLongestAbsence = 12 * 3600;

std::vector<Node*> Tappable() {
    std::vector<Node*> nodes = VisibleNodes(Stage::Get().GetRoot());
    std::erase_if(nodes, [](const Node* node) {
        const Control* control = node->Get<Control>();
        return !control || !control->IsInteractable();
    });
    return nodes;
}

} // namespace

// A PlayError skips the rest of its action, is recorded and leads to a new boot. One thrown by
// booting here or in the handler is not caught and ends the run.
void Monkey::Run(std::int64_t actions) {
    BootAgain();
    for (m_Action = 1; m_Action <= actions; ++m_Action) {
        try {
            Act();
            Check();
        } catch (const PlayError& error) {
            Fault(error.what());
            BootAgain();
        }
    }
}

void Monkey::Act() {
    int roll = std::uniform_int_distribution(0, 999)(m_Random);
    // Takes each share off the roll until it drops below zero. A roll of 200 leaves 50 after
    // presses, then -50 after drags, so it is a drag.
    const auto take = [&roll](int share) { return (roll -= share) < 0; };

    if (take(kPresses)) {
        ++m_Counts["press"];
        m_Game.Press(AnyPoint());
    } else if (take(kDrags)) {
        ++m_Counts["drag"];
        m_Game.Drag(AnyPoint(), AnyPoint());
    } else if (take(kWaits)) {
        ++m_Counts["wait"];
        m_Game.Wait(Between(0, kLongestWait));
    } else if (take(kCloseActions)) {
        ++m_Counts["close"];
        CloseTopmost(m_Game);
    } else if (take(kSuspends)) {
        ++m_Counts["suspend"];
        m_Game.Suspend(std::round(Between(0, kLongestSuspend)));
    } else if (take(kAdEndings)) {
        ++m_Counts["ad ending"];
        m_Game.SetAdEnding(std::array{Ending::Reward, Ending::Close, Ending::Error}[m_Random() % 3]);
    } else if (take(kRestarts)) {
        ++m_Counts["restart"];
        m_Game.Restart(std::round(Between(0, kLongestAbsence)));
        m_Game.Boot();
    } else if (const std::vector<Node*> nodes = Tappable(); !nodes.empty()) {
        ++m_Counts["tap"];
        Node& node = *nodes[m_Random() % nodes.size()];
        // The choice is counted as a tap even when the node cannot be tapped at this moment.
        if (m_Game.CanTap(node))
            m_Game.Tap(node);
    }
}

void Monkey::Check() {
    if (m_Game.HasQuit() || Stage::Get().GetSceneName() != "Main") {
        ++m_Counts["left the main scene"];
        BootAgain();
    }
    if (const std::vector<std::string> errors = m_Game.TakeUnexpectedErrors(); !errors.empty())
        Fault("the error log has " + errors.front());
    CheckBalances();
    if (m_Action % kActionsBetweenStuckChecks == 0)
        if (const std::string stuck = WhyTheBottomBarIsOutOfReach(); !stuck.empty())
            Fault("the screen is stuck: " + stuck);
}

// Zero is allowed. NaN is not below zero, so it takes the finiteness test to catch it.
void Monkey::CheckBalances() {
    const SavedData& save = Player().GetSData();
    for (const auto& [name, value] : {std::pair<const char*, double>{"GC", save.GC},
                                      {"HGC", save.HGC},
                                      {"GI", save.GI},
                                      {"SkillStone", save.SkillStone},
                                      {"TalentPoint", save.TalentPoint},
                                      {"PlayerExp", save.PlayerExp},
                                      {"PlayerLevel", save.PlayerLevel}})
        if (!std::isfinite(value) || value < 0)
            Fault(Format("the balance {0} is {1}", name, value));
}

// Looks before each closing and once after the last, so 20 closings make 21 looks. The node is
// looked up afresh each time, as closing may change the scene.
std::string Monkey::WhyTheBottomBarIsOutOfReach() {
    for (int closing = 0;; ++closing) {
        const std::string why = m_Game.WhyNotTappable(m_Game.At(kBottomBar));
        if (why.empty() || closing == kClosings)
            return why;
        CloseTopmost(m_Game);
        m_Game.Wait(1);
    }
}

// Compares only what follows the action number, so a repeat at a later action is dropped. A
// balance's value is part of the text, so -1 and -2 are two faults.
void Monkey::Fault(const std::string& what) {
    if (std::ranges::none_of(m_Faults, [&what](const std::string& fault) { return fault.ends_with(": " + what); }))
        m_Faults.push_back(Format("after action {0}: {1}", m_Action, what));
}

void Monkey::BootAgain() {
    if (m_Game.HasQuit())
        m_Game.Restart();
    m_Game.Boot();
}

Vec2 Monkey::AnyPoint() {
    const Rect screen = Screen::Get().GetViewport();
    return {static_cast<float>(Between(screen.min.x, screen.max.x)),
            static_cast<float>(Between(screen.min.y, screen.max.y))};
}

} // namespace velmora
