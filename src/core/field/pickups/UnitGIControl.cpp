/*
 * Adds a fixed percentage to the brick's progress with each hit and pays one brick at 100. The
 * percentage is read in InitControl, so a change to UT133 does not touch a brick that is already
 * lying there.
 */
#include "core/field/pickups/UnitGIControl.h"

#include "core/field/DamageNumberControl.h"
#include "core/field/FieldFormulas.h"
#include "core/frame/Bars.h"
#include "platform/scene/Node.h"
#include "tables/GameConfig.h"
#include "tables/UnitConfig.h"

namespace velmora {

using namespace formulas;

void UnitGIControl::InitControl() {
    if (!Tables().m_UnitConfig->GetInfos(m_UnitRecord.id))
        return;
    GetNode().At("0").SetActive(true);
    Appear();
    m_AtkCount = 0;
    m_Ut133 = t(UT133);
}

bool UnitGIControl::TakeHit() {
    m_AtkCount += m_Ut133;
    ShowNumber(DamageType::Percentage, GetNode(), m_AtkCount);
    // At 30 percent a hit the sum runs 30, 60, 90, 120, so the fourth hit pays and the excess is
    // dropped.
    if (m_AtkCount < 100)
        return false;

    Vanish();
    if (FlyingIcons* icons = flyingIcons())
        icons->ShowGI(GetNode(), m_UnitRecord.id);
    ++Player().GetSData().GICount;
    Player().AddGI(1, true);
    return true;
}

} // namespace velmora
