#include "core/player/UserControl.h"
#include "fuzz/Fuzz.h"
#include "platform/system/Files.h"
#include "tables/AchievementConfig.h"
#include "tables/GameConfig.h"
#include "tables/UnitConfig.h"
#include "toolkit/save/EncryptionHelper.h"
#include "toolkit/save/ToolsJson.h"

#include <cassert>

namespace velmora {
namespace {

constexpr const char* kFile = "Fuzzed.txt";

std::unique_ptr<SavedData> Load(std::string_view bytes) {
    Files::Get().Write(Files::Get().PathOf(kFile), bytes);
    return ToolsJson::LoadJsonFile<SavedData>(kFile, true);
}

/// Of the entries that the input holds, since the others are those of a new game.
void ReadValues(const SavedData& stored) {
    UserControl& player = Player();
    player.ColeEffectType();
    for (const auto& [node, data] : stored.MyTreeDatas)
        player.GetMyTreeValue(node, data.l % 2 == 0);
    for (const auto& [id, data] : stored.TalentDatas)
        player.GetTalentValue(id);
    for (const auto& [id, data] : stored.GemDatas)
        player.GetGemValue(id);
    for (const auto& [id, data] : stored.SkillDatas)
        player.GetSkillLevelInfo(id);

    const AchievementConfig& achievements = *Tables().m_AchievementConfig;
    for (const auto& [type, family] : achievements.GetAch())
        family.begin()->second.GetDescEx2();
    achievements.CheckAchievementUnlock();
    Tables().m_UnitConfig->GetCropsExp();
    OfflineReward::Compute();
}

} // namespace

// The input is tried as the file, and as the text behind the cipher.
void Fuzz(Harness&, std::string_view input) {
    Load(input);
    const auto stored = Load(EncryptionHelper::Encrypt(input));
    if (!stored)
        return;

    SavedData& record = Player().GetSData() = *stored;
    record.CheckData();
    ReadValues(*stored);

    // What was loaded can be saved and loaded again. The format cannot hold these two characters in a text.
    if ((record.Version + record.OpenID).find_first_of("~`") != std::string::npos)
        return;
    Load({});
    ToolsJson::SaveJsonFile(stored.get(), kFile);
    assert(ToolsJson::LoadJsonFile<SavedData>(kFile, true));
}

} // namespace velmora
