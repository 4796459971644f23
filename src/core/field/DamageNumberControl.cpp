/*
 * Shows a number over a unit by passing it to the display for its type. Code elsewhere goes
 * through ShowNumber, which does nothing while the scene has no instance, and a display that is
 * not set is skipped as quietly.
 */
#include "core/field/DamageNumberControl.h"

#include "platform/render/FloatingNumbers.h"
#include "platform/system/Preferences.h"
#include "toolkit/OutLog.h"
#include "toolkit/ToolsManager.h"

namespace velmora {
namespace {

constexpr int kPoolSize = 10;

/// Coins rise above the experience of the same harvest.
constexpr Vec2 kGoldOffset{0, 1};

} // namespace

void DamageNumberControl::Awake() {
    Instance = this;
    for (FloatingNumbers* numbers : {m_Experience, m_Percentage, m_PixelText, m_Gold})
        if (numbers)
            numbers->SetPoolSize(kPoolSize);
}

void DamageNumberControl::Spawn(DamageType type, Node& target, double value) {
    // The preference is read for each number, so a change applies from the next one.
    if (Preferences::Get().GetInt(kHiddenKey) == 1 || !GetNode().IsActive())
        return;
    const auto show = [&](FloatingNumbers* numbers, Vec2 offset = {}) {
        if (numbers)
            numbers->Spawn(target.GetWorldPosition() + offset, ToolsManager::NumFormat(value), &target);
    };
    switch (type) {
    case DamageType::Gold: return show(m_Gold, kGoldOffset);
    case DamageType::Experience: return show(m_Experience);
    case DamageType::Percentage: return show(m_Percentage);
    case DamageType::PixelText: return show(m_PixelText);
    default: OutLog::LogErrorFormat("type:{0}", type);
    }
}

DamageType DamageNumberControl::GetDamageNumberControl() {
    // The stored value is the type for the next call. After Percentage it holds PixelText, which
    // is read here as Gold, so the turn starts again and Experience is stored.
    const DamageType current = damageType == DamageType::PixelText ? DamageType::Gold : damageType;
    damageType = DamageType{static_cast<int>(current) + 1};
    return current;
}

void ShowNumber(DamageType type, Node& target, double value) {
    if (DamageNumberControl::Instance)
        DamageNumberControl::Instance->Spawn(type, target, value);
}

} // namespace velmora
