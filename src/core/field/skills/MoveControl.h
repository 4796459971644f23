#pragma once

#include "platform/scene/Component.h"
#include "tables/Ids.h"

namespace velmora {

/// The absorbing skill's hits. Whatever enters its area spends one of them; only crops and skill stones give way.
class MoveControl : public Component {
public:
    void MoveCallBack(Node& monster);
    void AtkMonster(Node& monster) const;

    int m_Count = 0; ///< Hits left.
    int m_SkillID = skills::kAbsorbStone;

private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace velmora
