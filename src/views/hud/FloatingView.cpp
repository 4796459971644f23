/*
 * Sends reward icons from a unit on the field to the matching counter of the top bar. The public
 * calls choose an icon key and a counter, take the next icon of the ring and launch it. Whether an
 * icon is active is the only mark of its being in flight: Launch sets it, and the tween's callback
 * clears it.
 */
#include "views/hud/FloatingView.h"

#include "core/field/DamageNumberControl.h"
#include "core/frame/BaseControl.h"
#include "platform/ui/Image.h"
#include "tables/GameConfig.h"
#include "tables/IconConfig.h"
#include "tables/UnitConfig.h"
#include "toolkit/text/Format.h"
#include "toolkit/tween/UITweenUtility.h"
#include "toolkit/ui/CanvasCoordinateConverter.h"
#include "views/hud/TopBarView.h"

namespace velmora {
namespace {

constexpr float kFlightSeconds = 1;

const TopBarView& Counters() {
    // The cast is to a reference, so a top bar of another type throws std::bad_cast instead of
    // giving null.
    return dynamic_cast<const TopBarView&>(*BaseControl::Instance->GetTopBarView());
}

// Hiding the icon is also what gives it back for reuse.
void CallBackTween(Node& icon) {
    icon.SetActive(false);
}

void Launch(Node& icon, const std::string& iconKey, const Node& unit, const Node& counter) {
    const Camera& camera = *BaseControl::Instance->m_Camera;
    icon.SetAnchoredPosition(CanvasCoordinateConverter::WorldToCanvas(unit.GetWorldPosition(), counter, camera));
    icon.SetActive(true);
    icon.At<Image>().SetSprite(Tables().m_IconConfig->GetIconsByKey(iconKey));
    UITweenUtility::MoveAndScaleToUI(icon, counter, kFlightSeconds, CallBackTween);
}

} // namespace

std::string FloatingView::IconName(int index) {
    return Format("GC ({0})", index);
}

void FloatingView::Awake() {
    for (int i = 0; i < kIconCount; ++i)
        m_GC.emplace_back(&GetNode().At(IconName(i)))->SetActive(false);
}

Node* FloatingView::GetPooledIcon() {
    // The index moves on even when the icon there turns out to be busy, so the next call tries
    // another one. From 0 the first icon used is 1, and after 19 comes 0.
    m_Idx = (m_Idx + 1) % kIconCount;
    return m_GC[m_Idx]->IsActive() ? nullptr : m_GC[m_Idx];
}

void FloatingView::ShowCrops(Node& unit, int id, double coins) {
    ShowCoins(unit, ToText(id), coins);
}

void FloatingView::ShowGC(Node& unit, int, double coins) {
    ShowCoins(unit, "GC", coins);
}

void FloatingView::ShowGI(Node& unit, int id) {
    ShowPickup(unit, id, *Counters().m_GI);
}

void FloatingView::ShowSkillStone(Node& unit, int id) {
    ShowPickup(unit, id, *Counters().m_SkillStone);
}

void FloatingView::ShowCoins(Node& unit, const std::string& iconKey, double coins) {
    // With no free icon the floating number is left out too.
    if (Node* icon = GetPooledIcon()) {
        Launch(*icon, iconKey, unit, *Counters().m_GC);
        ShowNumber(DamageType::Gold, unit, coins);
    }
}

void FloatingView::ShowPickup(const Node& unit, int id, const Node& counter) {
    // The icon is taken before the id is looked up. An id without a unit entry therefore uses up a
    // turn, but the icon stays inactive and is free the next time round.
    if (Node* icon = GetPooledIcon(); icon && Tables().m_UnitConfig->GetInfos(id))
        Launch(*icon, ToText(id), unit, counter);
}

} // namespace velmora
