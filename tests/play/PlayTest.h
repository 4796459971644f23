#pragma once

#include "core/player/UserControl.h"
#include "playtest/Harness.h"
#include "playtest/Inspect.h"
#include "playtest/Saves.h"
#include "support/EngineTest.h"

namespace velmora {

/// A scenario: the whole game on an empty data folder, at the consent dialog. It reads as a player's actions, such as
/// `PutSave(saves::Early); Tap("ButtonBarView/View/ButtonGem");`, and fails if it leaves an unexpected line in the
/// error log.
class PlayTest : public testing::Test, private TempFolder, public Harness {
protected:
    explicit PlayTest(PlayOptions options = {}) : Harness(InFolder(std::move(options), TempFolder::GetPath())) {}

    void TearDown() override { EXPECT_THAT(TakeUnexpectedErrors(), testing::IsEmpty()); }

    static SavedData& Save() { return Player().GetSData(); }

    /// The newest that is showing, or nothing.
    std::string LastAlert() const {
        const std::vector<std::string> alerts = GetAlerts();
        return alerts.empty() ? "" : alerts.back();
    }

    /// Until the video has been answered and the next may be asked for.
    void WaitOutAd() { Wait(10); }

private:
    static PlayOptions InFolder(PlayOptions options, const std::string& folder) {
        options.dataFolder = folder;
        return options;
    }
};

} // namespace velmora
