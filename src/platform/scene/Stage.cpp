/*
 * Drives the components of the node tree through each frame. Enlisted components wait in
 * m_Newcomers for their Start and in one list per phase for their calls; Run serves a phase, and
 * EndFrame starts latecomers, removes nodes that are due and switches scenes. These lists hold
 * bare pointers, so RemoveDue must take a node's components out of them before it frees the node.
 */
#include "platform/scene/Stage.h"

#include "platform/scene/Scheduler.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"

#include <algorithm>

namespace velmora {
namespace {

void Collect(const Node& node, std::vector<Component*>& components) {
    for (const auto& component : node.GetComponents())
        components.push_back(component.get());
    for (const auto& child : node.GetChildren())
        Collect(*child, components);
}

std::vector<Component*> ComponentsUnder(const Node& node) {
    std::vector<Component*> components;
    Collect(node, components);
    return components;
}

} // namespace

Stage::Stage() : m_Root("") {
    // The root has no parent from which to derive its activity, so it is set by hand; without it
    // no node could become active.
    m_Root.m_ActiveInHierarchy = true;
}

Stage::~Stage() {
    // Going through RemoveDue gives the components their OnDestroy while the stage's lists still
    // exist.
    Clear();
}

void Stage::AddScene(std::string name, Scene scene) {
    m_Scenes[std::move(name)] = std::move(scene);
}

bool Stage::SendMessage(std::string_view node, std::string_view method, std::string_view text) {
    // Takes a path as well as a name, and finds inactive nodes too. The result is true even if no
    // component there is live.
    const Node* receiver = m_Root.Find(node);
    if (!receiver)
        return false;
    for (std::size_t i = 0; i < receiver->GetComponents().size(); ++i)
        if (Component& component = *receiver->GetComponents()[i]; component.IsLive())
            component.OnMessage(method, text);
    return true;
}

void Stage::ForEachLive(const std::function<void(Component&)>& visit) {
    // Works on a list taken beforehand, so components that a visit adds are not visited.
    for (Component* component : ComponentsUnder(m_Root))
        if (component->IsLive())
            visit(*component);
}

void Stage::Clear() {
    DestroyTopNodes(false);
    DestroyTopNodes(true);
}

void Stage::Enlist(Component& component) {
    // A component enlisted twice before its Start is listed twice here, but StartNewcomers starts
    // it once. The m_Listed flags keep the phase lists free of duplicates.
    if (!component.m_Started)
        m_Newcomers.push_back(&component);
    for (int phase = 0; phase < Component::kPhaseCount; ++phase)
        if (!component.m_Skips[phase] && !std::exchange(component.m_Listed[phase], true))
            m_Listeners[phase].push_back(&component);
}

void Stage::Remove(Node& node, float delay) {
    m_Removals.push_back({&node, Clock::Get().GetTime() + delay});
}

void Stage::StartNewcomers() {
    // By index, since Start may enlist more components, which are then started in the same pass.
    // One that is not live is dropped and must be enlisted again.
    for (std::size_t i = 0; i < m_Newcomers.size(); ++i)
        if (Component& component = *m_Newcomers[i]; component.m_Live && !std::exchange(component.m_Started, true))
            component.Start();
    m_Newcomers.clear();
}

void Stage::Run(Component::Phase phase, void (Component::*call)()) {
    StartNewcomers();
    std::vector<Component*>& listeners = m_Listeners[phase];
    // A call may add listeners. Those not yet started are passed over until a later
    // StartNewcomers; those started before are still called in this pass.
    for (std::size_t i = 0; i < listeners.size(); ++i)
        if (Component& component = *listeners[i]; component.m_Live && component.m_Started)
            (component.*call)();
    // Listeners leave only after the loop, so the indices hold while it runs. One that went
    // inactive and came back meanwhile is still marked as listed and is not added twice.
    std::erase_if(listeners, [phase](Component* component) {
        component->m_Listed[phase] = component->m_Live && !component->m_Skips[phase];
        return !component->m_Listed[phase];
    });
}

// A scene that leaves as soon as it starts is never drawn.
void Stage::EndFrame() {
    StartNewcomers();
    RemoveDue();
    while (m_NextScene) {
        SwitchScene();
        StartNewcomers();
    }
    Scheduler::Get().FreeStopped();
}

void Stage::RemoveDue() {
    const auto isDue = [](const Removal& removal) { return removal.due <= Clock::Get().GetTime(); };
    // Searches afresh each time, because OnDestroy may queue further removals and so invalidate
    // iterators.
    for (auto next = std::ranges::find_if(m_Removals, isDue); next != m_Removals.end();
         next = std::ranges::find_if(m_Removals, isDue)) {
        // Null when the node has already gone, for instance together with its parent.
        Node* node = next->node.Get();
        m_Removals.erase(next);
        if (!node)
            continue;

        // Repeats what Destroy does, for nodes that come from DestroyAfter and were active until
        // now.
        node->m_Destroyed = true;
        node->SetActive(false);
        std::vector<Component*> components = ComponentsUnder(*node);
        for (Component* component : components)
            if (component->m_Awake)
                component->OnDestroy();

        // Sorted by address for the binary search, and only after OnDestroy has been called in
        // tree order.
        std::ranges::sort(components);
        const auto isGone = [&](Component* component) { return std::ranges::binary_search(components, component); };
        std::erase_if(m_Newcomers, isGone);
        for (auto& listeners : m_Listeners)
            std::erase_if(listeners, isGone);

        // The locals of a stopped routine may still point into its owner.
        Scheduler::Get().FreeStopped();

        auto& siblings = node->m_Parent->m_Children;
        const auto slot = std::ranges::find(siblings, node, &std::unique_ptr<Node>::get);
        // Taken out of the list first, so the subtree is freed at the end of this round, when its
        // parent's children are in order again.
        const std::unique_ptr<Node> last = std::move(*slot);
        siblings.erase(slot);
    }
}

// Youngest first, so that nothing goes before what was built on it.
void Stage::DestroyTopNodes(bool alsoKept) {
    for (std::size_t i = m_Root.m_Children.size(); i-- > 0;)
        if (Node& node = *m_Root.m_Children[i]; alsoKept || !node.m_Kept)
            node.Destroy();
    RemoveDue();
}

void Stage::SwitchScene() {
    // Emptied before the switch, so a component that wakes in the new scene can ask for another
    // one. An unknown name leaves the current scene as it is.
    const std::string name = *std::exchange(m_NextScene, std::nullopt);
    const auto scene = m_Scenes.find(name);
    if (scene == m_Scenes.end()) {
        Log::Error("There is no scene named " + name);
        return;
    }

    DestroyTopNodes(false);
    m_SceneName = name;
    std::vector<Node*> built;
    // Attaches every node before any wakes, so a waking component can already find the whole
    // scene.
    for (Blueprint& blueprint : scene->second())
        built.push_back(&m_Root.Attach(Blueprint::Build(std::make_shared<const Blueprint>(std::move(blueprint)))));
    for (Node* node : built)
        node->RefreshActivity();
}

} // namespace velmora
