#pragma once

#include "platform/scene/Component.h"
#include "tables/UnitRecord.h"

namespace velmora {

/// The tag of every unit that can be hit.
inline constexpr std::string_view kMonsterTag = "Monster";

/// The collider's node if it has that tag, else null.
Node* MonsterOf(const Collider& collider);

/// Something on the field. Its object comes from a pool and goes back by deactivating itself.
class UnitBase : public Component {
public:
    /// Begins a new life as the unit `id` on the cell `idx`.
    void Init(int id, UnitType unitType, int idx);

    UnitRecord m_UnitRecord;

protected:
    virtual void InitControl() = 0;

    /// Switches the trigger on the unit's own node: its hit box, or the area with which it hits.
    void SetTrigger(bool enabled);

    /// The swell of a unit that is hit.
    void Pulse(float restScale);
};

} // namespace velmora
