#pragma once

#include "platform/scene/Routine.h"

#include <string_view>

namespace velmora {

class Collider;
class Node;

/// A piece of behaviour on a node. It is live while it is enabled and its node is active with all its parents, and only
/// then is it called for frames, steps and contacts. Its constructor has no node yet: set-up belongs in Awake.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node& GetNode() const { return *m_Node; }

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_Enabled; }
    bool IsLive() const { return m_Live; }

    /// Runs the routine up to its first wait. It stops when this component stops being live, and does not start on one
    /// that is not.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Once, when the node first becomes active: parents before children, all of them built.
    virtual void Awake() {}
    virtual void OnEnable() {}

    /// Once, after Awake of everything that appeared with it and before its first frame.
    virtual void Start() {}
    virtual void OnDisable() {}

    /// Once, if Awake ran, while the rest of the scene still exists.
    virtual void OnDestroy() {}

    /// In the order of a frame. A component that does not override one of these is not asked again.
    virtual void FixedUpdate() { Skip(Phase::Fixed); }
    virtual void LateFixedUpdate() { Skip(Phase::LateFixed); }
    virtual void Update() { Skip(Phase::Frame); }
    virtual void LateUpdate() { Skip(Phase::LateFrame); }

    /// See Node::WatchMoves.
    virtual void OnMoved() {}

    /// Contacts of this node's colliders.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// A text sent from outside the game to this node by its name (Stage::SendMessage).
    virtual void OnMessage(std::string_view /*method*/, std::string_view /*text*/) {}

private:
    friend class Engine;
    friend class Node;
    friend class Stage;

    enum Phase { Fixed, LateFixed, Frame, LateFrame, kPhaseCount };

    void Skip(Phase phase) { m_Skips[phase] = true; }
    void Refresh();

    Node* m_Node = nullptr;
    bool m_Enabled = true;
    bool m_Awake = false;
    bool m_Live = false;
    bool m_Started = false;
    bool m_HasRoutines = false;
    bool m_Skips[kPhaseCount] = {};
    bool m_Listed[kPhaseCount] = {};
};

} // namespace velmora
