/*
 * Takes a gem through three rolled looks, one further with each hit, and pays on the hit that
 * finds the last one on show. InitControl rolls them into m_P2 and shows the first; TakeHit looks
 * the shown one up in m_P2 to learn the stage, so there is no separate counter. The amount is
 * settled only at payment, from the boost and the buff in force at that moment.
 */
#include "core/field/pickups/UnitGemControl.h"

#include "core/field/DamageNumberControl.h"
#include "core/field/FieldFormulas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Node.h"
#include "tables/GameConfig.h"
#include "tables/GemConfig.h"
#include "toolkit/OutLog.h"
#include "toolkit/ToolsManager.h"

#include <algorithm>

namespace velmora {
namespace {

using namespace formulas;

/// Where each of the five groups of looks begins, and where the last ends.
constexpr std::array kGroups{0, 4, 7, 10, 13, 16};

constexpr double kLuckyMarkerFactor = 3;

} // namespace

void UnitGemControl::Awake() {
    m_P1 = Looks(GetNode(), "{0}", kGroups.back());
}

void UnitGemControl::InitControl() {
    // Hidden first, so that the early returns below leave no gem on the field.
    GetNode().SetActive(false);
    const GemInfo* info = Tables().m_GemConfig->GetInfos(m_UnitRecord.id);
    if (!info)
        return;
    for (int look = 0; look < m_P1.GetCount(); ++look)
        m_P1[look].At<SpriteRenderer>("Icon").m_Sprite = info->sprite;

    const double firstGroup = t(UT064);
    // Three neighbouring groups are needed out of five, so the first can only be 0, 1 or 2; a
    // fraction such as 1.5 is refused too.
    if (firstGroup != 0 && firstGroup != 1 && firstGroup != 2) {
        OutLog::LogErrorFormat("ut064:{0}", firstGroup);
        return;
    }
    // With UT064 at 1, the looks come from the groups that begin at 4, 7 and 10. As each stage has
    // its own group, the three differ and the search in TakeHit is unambiguous.
    for (int group = static_cast<int>(firstGroup); int& look : m_P2) {
        look = ToolsManager::GetRandom(kGroups[group], kGroups[group + 1]);
        ++group;
    }
    m_P1.Show(m_P2.front());
    Appear();
}

bool UnitGemControl::TakeHit() {
    const auto stage = std::ranges::find(m_P2, m_P1.GetShown());
    const bool isLast = stage == m_P2.end() - 1;
    if (isLast)
        Pay();
    else if (stage != m_P2.end())
        m_P1.Show(*(stage + 1));
    else
        OutLog::LogErrorFormat("id:{0}", m_UnitRecord.id);
    return isLast;
}

void UnitGemControl::Pay() {
    double amount = RollAmount(Player().IsBoostRunning(UT123), t(UT126));
    // A lucky roll replaces the marker's factor and does not add to it: 2 gems with a buffVal of 2
    // become 4, or 6 with luck.
    if (m_UnitRecord.buffType == BuffType::Gem)
        amount *= t(UT075) >= roll() ? kLuckyMarkerFactor : m_UnitRecord.buffVal;

    // Only now, since this takes the gem out of its marker's zone.
    Vanish();
    Player().AddGemDatas(m_UnitRecord.id, static_cast<int>(amount), false);
    ShowNumber(DamageType::PixelText, GetNode(), amount);
}

} // namespace velmora
