#pragma once

#include "playtest/Harness.h"

namespace velmora {

/// Closes the topmost panel, popup or dialog by its close or cancel button, or by a press on the dimmer around it.
/// False when nothing is open.
bool CloseTopmost(Harness& game);

/// A player who knows no more than the screen and the record show. In sessions with offline gaps between them, it
/// steers the robot to the nearest unit, takes what it is offered and spends all it can: growth-tree levels first, then
/// talents, skills, the trade, achievements and the boosts, whose videos it watches to the end.
class Bot {
public:
    struct Session {
        double played = 0;   ///< Seconds of play in each.
        double offline = 0;  ///< Seconds away after each.
        double shopping = 0; ///< Seconds of play between two rounds of spending.
    };

    /// Where it stands. A stall is a stretch of play in which no tree level was bought.
    struct Progress {
        double hours = 0; ///< Since the first start, away or not.
        double hoursPlayed = 0;
        int sessions = 0;
        int treeLevels = 0;
        int treeNodes = 0;
        int adsWatched = 0;
        std::vector<std::string> unlocked; ///< The buttons of the bottom bar that show.
        std::string cheapestTreeLevel;     ///< What the tree offers for the least, at the end.
        double firstStallAt = -1;          ///< In hours played, when the first long stall began; -1 for none.
        std::string firstStall;            ///< What the tree offered then.
        double longestStall = 0;           ///< In hours played.
    };

    /// From a new data folder.
    Bot(Harness& game, Session session) : m_Game(game), m_Session(session) {}

    /// Until that many hours have passed since the first start.
    void Play(double hours);
    const Progress& GetProgress() const { return m_Progress; }

    /// Seconds of play without a tree level that make a stall long.
    static constexpr double kLongStall = 3600;

private:
    void PlaySession();
    void Farm(double seconds);
    void TakeWhatIsOffered();
    void Shop();
    void BuyTreeLevels();
    void DrawTalents();
    void LevelSkills();
    void UpgradeTrade();
    void ClaimAchievements();
    void TakeBoosts();

    /// Taps it if it shows, can be used and would take the tap. False if it did not tap.
    bool TapIfOpen(const std::string& path);

    /// False if it is hidden or something else would take the tap, as a row scrolled under a header may be.
    bool TryTap(Node& node);
    bool Open(const std::string& button);
    void CloseAll();
    void NoteStall();

    /// Counts the session's time so far, of which `before` came before it.
    void NoteTime(double before);

    Harness& m_Game;
    Session m_Session;
    Progress m_Progress;
    std::int64_t m_Start = 0;
    std::int64_t m_SessionStart = 0;
    double m_Played = 0; ///< Seconds, up to the start of the last round of spending.
    double m_LastTreeLevel = 0;
};

} // namespace velmora
