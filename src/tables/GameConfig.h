#pragma once

#include "platform/base/Service.h"
#include "platform/scene/Component.h"
#include "toolkit/Providers.h"

#include <memory>

namespace velmora {

class AchievementConfig;
class AudioClipConfig;
class CollectConfig;
class DiceConfig;
class EnergyConfig;
class FlowerConfig;
class GemConfig;
class IconConfig;
class MyTreeConfig;
class MyTreeLevelConfig;
class NoviceConfig;
class NumberSystemConfig;
class OthersConfig;
class PlayerLevelConfig;
class SkillConfig;
class SkillLevelConfig;
class TalentConfig;
class TextConfig;
class UnitConfig;

/// The registry of all game data. It wakes with the first scene, builds every table once and outlives all scenes; the
/// templates of the field's units must be known by then. Include the header of each table that you use. A lookup that
/// misses logs one line and gives null or 0; a row lives as long as the registry.
class GameConfig : public Component, public Singleton<GameConfig>, private DisplayTables {
public:
    GameConfig();
    ~GameConfig() override;

    /// Whole seconds of real time since the registry woke.
    int m_CurrentTimer() const;
    void m_CurrentTimer(int seconds);

    static void ApplyCameraSettings();
    static void ApplyHardwarePerformanceSettings();

    const std::unique_ptr<OthersConfig> m_OthersConfig;
    const std::unique_ptr<PlayerLevelConfig> m_PlayerLevelConfig;
    const std::unique_ptr<NumberSystemConfig> m_NumberSystemConfig;
    const std::unique_ptr<TextConfig> m_TextConfig;
    const std::unique_ptr<IconConfig> m_IconConfig;
    const std::unique_ptr<AudioClipConfig> m_AudioClipConfig;
    const std::unique_ptr<UnitConfig> m_UnitConfig;
    const std::unique_ptr<GemConfig> m_GemConfig;
    const std::unique_ptr<CollectConfig> m_CollectConfig;
    const std::unique_ptr<SkillConfig> m_SkillConfig;
    const std::unique_ptr<SkillLevelConfig> m_SkillLevelConfig;
    const std::unique_ptr<MyTreeConfig> m_MyTreeConfig;
    const std::unique_ptr<MyTreeLevelConfig> m_MyTreeLevelConfig;
    const std::unique_ptr<TalentConfig> m_TalentConfig;
    const std::unique_ptr<AchievementConfig> m_AchievementConfig;
    const std::unique_ptr<NoviceConfig> m_NoviceConfig;
    const std::unique_ptr<DiceConfig> m_DiceConfig;
    const std::unique_ptr<EnergyConfig> m_EnergyConfig;
    const std::unique_ptr<FlowerConfig> m_FlowerConfig;

private:
    void Awake() override;

    std::string LookUpText(TextType type) const override;
    const Sprite* LookUpIcon(const std::string& key) const override;
    const std::string* LookUpSuffix(int power) const override;

    float m_AwakeTime = 0;
};

/// The registry, for all that runs after the first scene woke: `Tables().m_UnitConfig->GetCropsExp()`.
inline GameConfig& Tables() {
    return *GameConfig::Instance;
}

} // namespace velmora
