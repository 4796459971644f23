#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Service.h"
#include "platform/scene/Component.h"

namespace velmora {

class FloatingNumbers;

/// Coins, experience, a gold brick's progress, and gems (PixelText).
VELMORA_ENUM(DamageType, E = 0, Gold, Experience, Percentage, PixelText, End);

/// The small numbers that rise over the field.
class DamageNumberControl : public Component, public Singleton<DamageNumberControl> {
public:
    /// The preference that is 1 while the player wants none of them.
    static constexpr std::string_view kHiddenKey = "SBoss";

    void Spawn(DamageType type, Node& target, double value);

    /// Gold, Experience and Percentage in turn.
    DamageType GetDamageNumberControl();

    // Set in the scene.
    FloatingNumbers* m_Experience = nullptr;
    FloatingNumbers* m_Percentage = nullptr;
    FloatingNumbers* m_PixelText = nullptr;
    FloatingNumbers* m_Gold = nullptr;

private:
    void Awake() override;

    DamageType damageType = DamageType::Gold;
};

/// DamageNumberControl::Spawn, if the scene has one.
void ShowNumber(DamageType type, Node& target, double value);

} // namespace velmora
