#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace velmora {

class GameGCMergeView;
class Rigidbody;

/// The mini-game's coin. It waits at home until it is dropped, counts the pegs that it hits, and settles in a slot: at
/// its eleventh contact with one, or when it lies still there. Lying still anywhere else, it is nudged on, because the
/// player cannot leave before the drop is over. Its node has a Rigidbody and a Collider.
class GCCollisionEnter final : public Component {
public:
    /// The tags of the board's colliders. A slot's are on nodes that bear its name.
    static constexpr const char* kPegTag = "MergePoint";
    static constexpr const char* kSlotTag = "GCXia";

    /// Starts a drop.
    void Init(GameGCMergeView& view);

    bool IsRunning() const { return m_IsStart; }

    /// The pegs hit in this drop.
    int GetCount() const { return m_Count; }

    void OnCollisionEnter(Collider& other) override;

private:
    void Awake() override;
    void FixedUpdate() override;

    void TouchSlot(const Node& slot);
    void Settle(const Node& slot);
    void Nudge();
    void GoHome();
    void RestartRestWatch();

    GameGCMergeView* m_GameGCMergeView = nullptr;
    Rigidbody* m_rb = nullptr;
    Collider* m_pol = nullptr;
    Vec2 m_Pos;      ///< At home, anchored.
    float m_Qua = 0; ///< The rotation at home.

    bool m_IsStart = false;
    int m_Count = 0;
    int m_EndCount = 0;           ///< Slot contacts in this drop.
    int m_TmpCollisionEnter = 10; ///< Slot contacts that do not settle it yet.
    const Node* m_Slot = nullptr; ///< What the coin touched last, if that was a slot.

    Vec2 m_RestPlace;
    float m_RestSeconds = 0; ///< How long it has been close to m_RestPlace.
};

} // namespace velmora
