#pragma once

#include "core/player/UserControl.h"
#include "support/EngineTest.h"
#include "toolkit/BuildSettings.h"

namespace velmora {

/// A test with the tables and a new player in an otherwise empty "Main". There is no login, so the player goes by the
/// device's id and clock; the clock starts at 08:00 UTC.
class PlayerTest : public EngineTest {
protected:
    PlayerTest();

    void SetUp() override { Launch(); }

    /// Starts the game on the data folder as it is, and forgets what was logged until then.
    void Launch();

    /// Ends the game with no last save, as a crash would, and starts it again that many seconds later. What the start
    /// logs is kept.
    void Relaunch(int secondsLater = 0);

    /// Lets that much time pass with the app paused.
    void Suspend(double seconds);

    /// Runs before the tables are built. As it is, it gives every kind of unit an empty template.
    virtual void AddTemplates();

    /// What is in "Main". These nodes are put under "MainControl", which switches them on once the record is ready.
    virtual std::vector<Blueprint> MainScene() { return {}; }

    static SavedData& Saved() { return Player().GetSData(); }

    BuildSettings m_Settings;
    RewardedAds::Factory m_MakeAds;

private:
    void Boot();
};

} // namespace velmora
