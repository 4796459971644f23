/*
 * Owns all the tables, builds them once at startup and answers lookups of text, icons and number
 * suffixes from them. The constructor only creates empty tables; Awake applies the camera and run
 * settings and then fills the tables one by one. It also keeps a clock of whole seconds, measured
 * from a start time that can be shifted. Lookups give useful results only after Awake.
 */
#include "tables/GameConfig.h"

#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/system/Application.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"
#include "tables/AchievementConfig.h"
#include "tables/AudioClipConfig.h"
#include "tables/CollectConfig.h"
#include "tables/DiceConfig.h"
#include "tables/EnergyConfig.h"
#include "tables/FlowerConfig.h"
#include "tables/GemConfig.h"
#include "tables/IconConfig.h"
#include "tables/MyTreeConfig.h"
#include "tables/MyTreeLevelConfig.h"
#include "tables/NoviceConfig.h"
#include "tables/NumberSystemConfig.h"
#include "tables/OthersConfig.h"
#include "tables/PlayerLevelConfig.h"
#include "tables/SkillConfig.h"
#include "tables/SkillLevelConfig.h"
#include "tables/TalentConfig.h"
#include "tables/TextConfig.h"
#include "tables/UnitConfig.h"

namespace velmora {

namespace {

float UnscaledTime() {
    return static_cast<float>(Clock::Get().GetRealtime());
}

/// A failure is not caught: a table that cannot be built is a mistake in its rows.
template <class Table>
void SafeInitConfig(const std::unique_ptr<Table>& table) {
    // An exception here leaves Awake at once, so the tables after this one stay unfilled.
    table->Init();
}

} // namespace

GameConfig::GameConfig()
    : m_OthersConfig(std::make_unique<OthersConfig>()), m_PlayerLevelConfig(std::make_unique<PlayerLevelConfig>()),
      m_NumberSystemConfig(std::make_unique<NumberSystemConfig>()), m_TextConfig(std::make_unique<TextConfig>()),
      m_IconConfig(std::make_unique<IconConfig>()), m_AudioClipConfig(std::make_unique<AudioClipConfig>()),
      m_UnitConfig(std::make_unique<UnitConfig>()), m_GemConfig(std::make_unique<GemConfig>()),
      m_CollectConfig(std::make_unique<CollectConfig>()), m_SkillConfig(std::make_unique<SkillConfig>()),
      m_SkillLevelConfig(std::make_unique<SkillLevelConfig>()), m_MyTreeConfig(std::make_unique<MyTreeConfig>()),
      m_MyTreeLevelConfig(std::make_unique<MyTreeLevelConfig>()), m_TalentConfig(std::make_unique<TalentConfig>()),
      m_AchievementConfig(std::make_unique<AchievementConfig>()), m_NoviceConfig(std::make_unique<NoviceConfig>()),
      m_DiceConfig(std::make_unique<DiceConfig>()), m_EnergyConfig(std::make_unique<EnergyConfig>()),
      m_FlowerConfig(std::make_unique<FlowerConfig>()) {}

// Defaulted here, where the headers above make every table type complete; unique_ptr needs that to
// delete them.
GameConfig::~GameConfig() = default;

void GameConfig::Awake() {
    Instance = this;
    // The tables live in this component, so its node has to outlast a change of scene.
    GetNode().KeepAcrossScenes();
    // Taken before the tables are built, so the time spent on building them counts towards
    // m_CurrentTimer.
    m_AwakeTime = UnscaledTime();
    ApplyCameraSettings();
    ApplyHardwarePerformanceSettings();

    SafeInitConfig(m_OthersConfig);
    SafeInitConfig(m_PlayerLevelConfig);
    SafeInitConfig(m_NumberSystemConfig);
    SafeInitConfig(m_TextConfig);
    SafeInitConfig(m_IconConfig);
    SafeInitConfig(m_AudioClipConfig);
    SafeInitConfig(m_UnitConfig);
    SafeInitConfig(m_GemConfig);
    SafeInitConfig(m_CollectConfig);
    SafeInitConfig(m_SkillConfig);
    SafeInitConfig(m_SkillLevelConfig);
    SafeInitConfig(m_MyTreeConfig);
    SafeInitConfig(m_MyTreeLevelConfig);
    SafeInitConfig(m_TalentConfig);
    SafeInitConfig(m_AchievementConfig);
    SafeInitConfig(m_NoviceConfig);
    SafeInitConfig(m_DiceConfig);
    SafeInitConfig(m_EnergyConfig);
    SafeInitConfig(m_FlowerConfig);
}

int GameConfig::m_CurrentTimer() const {
    return static_cast<int>(UnscaledTime() - m_AwakeTime);
}

// Moves the start time back instead of storing the count, so the clock runs on from the given
// value. Set to 30 at real time 100, the start becomes 70, and at 105.5 the getter drops the
// fraction and returns 35.
void GameConfig::m_CurrentTimer(int seconds) {
    m_AwakeTime = UnscaledTime() - static_cast<float>(seconds);
}

void GameConfig::ApplyCameraSettings() {
    // Without a main camera nothing is set. A camera that becomes main later is not changed by
    // this call.
    if (Camera* camera = Camera::Main()) {
        camera->m_SortMode = Camera::SortMode::Orthographic;
        camera->m_ClearMode = Camera::ClearMode::SolidColor;
    }
}

void GameConfig::ApplyHardwarePerformanceSettings() {
    RunSettings& settings = Application::Get().GetRunSettings();
    settings.targetFrameRate = 60;
    settings.runInBackground = true;
    // Awake calls this method before it fills the tables, so Log is already off while they are
    // built.
    Log::Get().SetEnabled(false);
    Application::Get().SetSleepTimeout(kNeverSleep);
    settings.lowPriorityLoading = true;
    settings.vSyncCount = 0;
    // At the target of 60 frames a second a frame lasts about 16.7 ms, of which uploads may take
    // 4.
    settings.uploadMillisecondsPerFrame = 4;
    settings.uploadBufferMegabytes = 32;
}

std::string GameConfig::LookUpText(TextType type) const {
    return m_TextConfig->GetText(type);
}

const Sprite* GameConfig::LookUpIcon(const std::string& key) const {
    return m_IconConfig->GetIconsByKey(key);
}

// Null when that power has no row. Otherwise the pointer leads into the table's own row, so the
// caller must not delete it or keep it longer than the table.
const std::string* GameConfig::LookUpSuffix(int power) const {
    const NumbaerInfo* info = m_NumberSystemConfig->GetNumberInfo(power);
    return info ? &info->abb : nullptr;
}

} // namespace velmora
