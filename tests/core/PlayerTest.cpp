/*
 * Builds and restarts the game for the tests. Boot registers the unit templates, spawns the tables
 * and then the player, and loads a main scene made from whatever MainScene returns.
 */
#include "core/PlayerTest.h"

#include "core/startup/MainControl.h"
#include "core/startup/SceneNames.h"
#include "platform/Assets.h"
#include "tables/GameConfig.h"
#include "tables/UnitType.h"

namespace velmora {

PlayerTest::PlayerTest() {
    m_Settings.AppVersion = "1.2.3";
    m_Settings.SaveKey = "a-key-for-tests!";
}

void PlayerTest::Launch() {
    Boot();
    TakeErrors();
}

void PlayerTest::Relaunch(int secondsLater) {
    // The time comes from the running player, so it has to be read before Restart.
    m_Device.m_StartTime = Player().GetTime() + secondsLater;
    Restart();
    TakeErrors();
    Boot();
}

void PlayerTest::Suspend(double seconds) {
    m_Engine->SetPaused(true);
    Clock::Get().Skip(seconds);
    m_Engine->SetPaused(false);
}

void PlayerTest::AddTemplates() {
    for (const auto& [name, value] : MembersOf(UnitType{}))
        for (const char* form : {"", "_1", "_2", "_3"})
            Assets::Get().AddTemplate("Prefabs/Units/" + std::string(name) + form, [] { return Blueprint("Unit"); });
}

void PlayerTest::Boot() {
    AddTemplates();
    Spawn(Blueprint("GameConfig").With<GameConfig>());
    Spawn(Blueprint("UserControl").With<UserControl>(m_MakeAds));

    Stage::Get().AddScene(kMainScene, [this] {
        Blueprint main("MainControl");
        for (Blueprint& control : MainScene())
            main.Add(control.Hidden());
        return std::vector{main.Then([](Node& node) {
            // MainControl gets its list from the children already placed under its node.
            std::vector<Node*>& controls = node.Add<MainControl>().m_Control;
            for (const auto& child : node.GetChildren())
                controls.push_back(child.get());
        })};
    });
    Stage::Get().LoadScene(kMainScene);
    // A frame of zero seconds lets the scene start without moving the clock.
    m_Engine->RunFrame(0);
}

} // namespace velmora
