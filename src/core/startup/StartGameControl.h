#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace velmora {

/// The short scene between the login and the game, in which what the login needed is let go.
class StartGameControl : public Component {
public:
    void CleanAndLoadScene(std::string sceneName);

private:
    void Start() override;
};

} // namespace velmora
