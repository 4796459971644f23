#pragma once

#include "platform/base/Service.h"
#include "platform/scene/Blueprint.h"

#include <map>

namespace velmora {

/// The running scene: it owns every node and calls their components.
class Stage : public Service<Stage> {
public:
    /// Gives the nodes at the top of a scene. They wake in this order, once all of them are built.
    using Scene = std::function<std::vector<Blueprint>()>;

    Stage();
    ~Stage();

    /// The nameless parent of the scene's nodes.
    Node& GetRoot() { return m_Root; }

    void AddScene(std::string name, Scene scene);

    /// At the end of the frame, replaces every node that is not kept across scenes.
    void LoadScene(std::string name) { m_NextScene = std::move(name); }
    const std::string& GetSceneName() const { return m_SceneName; }

    /// Gives a text to OnMessage of the components of the top node of that name. False when there is none.
    bool SendMessage(std::string_view node, std::string_view method, std::string_view text);

    /// Calls every live component, in tree order.
    void ForEachLive(const std::function<void(Component&)>& visit);

    /// Destroys every node, the kept ones last.
    void Clear();

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    struct Removal {
        NodeRef node;
        double due;
    };

    void Enlist(Component& component);
    void Remove(Node& node, float delay);

    void StartNewcomers();
    void Run(Component::Phase phase, void (Component::*call)());
    void EndFrame();
    void RemoveDue();
    void DestroyTopNodes(bool alsoKept);
    void SwitchScene();

    Node m_Root;
    std::map<std::string, Scene> m_Scenes;
    std::string m_SceneName;
    std::optional<std::string> m_NextScene;
    std::vector<Component*> m_Newcomers;
    std::vector<Component*> m_Listeners[Component::kPhaseCount];
    std::vector<Removal> m_Removals;
};

} // namespace velmora
