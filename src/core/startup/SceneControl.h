#pragma once

#include "platform/base/Service.h"
#include "platform/scene/Component.h"

namespace velmora {

/// Names the roots of the main scene's scenery.
class SceneControl : public Component, public Singleton<SceneControl> {
public:
    // Set in the scene.
    Node* m_Light = nullptr;
    Node* m_Terrain = nullptr;
    Node* m_Building = nullptr;
    Node* m_Props = nullptr;
    Node* m_Plant = nullptr;
    Node* m_Grass = nullptr;
    Node* m_BattleControl = nullptr;

private:
    void Awake() override { Instance = this; }
};

} // namespace velmora
