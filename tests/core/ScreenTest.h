#pragma once

#include "core/PlayerTest.h"

namespace velmora {

/// A PlayerTest with the sound player and bare stand-ins for the layouts of the tips.
class ScreenTest : public PlayerTest {
protected:
    std::vector<Blueprint> MainScene() override;

    static Node& Tip(std::string_view path);
    static const std::string& TextOf(std::string_view path);
    static void Tap(std::string_view path);

    /// The texts of the alerts that are up, which are then removed.
    static std::vector<std::string> TakeAlerts();
};

} // namespace velmora
