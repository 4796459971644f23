#pragma once

#include "platform/scene/Component.h"
#include "tables/UnitRecord.h"

namespace velmora {

/// The round zone of an angel or a marker. A crop or gem carries the buff of the zone that it entered last, and
/// leaving any zone makes that neutral.
class BuffControl : public Component {
public:
    void AddBuff(const Node& monster) const;

    int id = 0; ///< Of the unit that it belongs to.
    BuffType buffType = BuffType::Empty;
    double buffVal = 1;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace velmora
