#include "core/player/Amounts.h"
#include "core/player/UserControl.h"
#include "core/startup/LoginControl.h"
#include "platform/system/Files.h"
#include "platform/system/Preferences.h"
#include "toolkit/OutLog.h"
#include "toolkit/UtilsManager.h"
#include "toolkit/save/SafeFileUtil.h"
#include "toolkit/save/ToolsJson.h"

namespace velmora {
namespace {

constexpr const char* kSaveName = ToolsJson::savedDataName;

std::string OwnOpenID() {
    return LoginControl::Instance ? LoginControl::Instance->OpenID : UtilsManager::GetGUID();
}

void Write(const SavedData& record) {
    ToolsJson::SaveJsonFile(&record, kSaveName);
}

SavedData WithReward(SavedData record, const OfflineReward& reward) {
    if (IsPositiveAmount(reward.coins))
        record.GainGC(reward.coins);
    record.GainTalentPoint(reward.talentPoints);
    record.GainSkillStone(reward.skillStones);
    return record;
}

} // namespace

void UserControl::LoadOrBeginRecord() {
    m_OfflineReward.reset();
    if (LoadData(true) || LoadData(false))
        return;
    m_SData = std::make_unique<SavedData>();
    m_SData->OpenID = OwnOpenID();
    m_Loaded = true;
    m_LoadedFromBackup = false;
}

bool UserControl::LoadData(bool isTxt) {
    auto record = ToolsJson::LoadJsonFile<SavedData>(kSaveName, isTxt);
    if (!record || record->OpenID != OwnOpenID()) {
        OutLog::LogError(ToText(isTxt) + (record ? "(存档) 游戏数据被篡改" : "(存档) 没有或者错误"));
        return false;
    }
    m_SData = std::move(record);
    m_Loaded = true;
    m_LoadedFromBackup = !isTxt;
    return true;
}

void UserControl::SavePlyaerData(std::string_view /*message*/) {
    if (!HasSData())
        return;

    // A save turns the file that it replaces into the backup. The file that could not be loaded must not become that:
    // it would take the place of the only good copy before the new one is safely there.
    const Files& files = Files::Get();
    if (std::exchange(m_LoadedFromBackup, false) && files.IsFile(files.PathOf(kSaveName)))
        ToolsJson::DelFile(kSaveName);

    // The next start takes a save for a stranger's unless the device id is on the disk too.
    Preferences::Get().Flush();

    m_SData->LastSavedTimer = GetTime();
    if (m_OfflineReward)
        Write(WithReward(*m_SData, *m_OfflineReward));
    else
        Write(*m_SData);
}

// The record stays in memory for the rest of the frame to work on.
void UserControl::DeleteSave() {
    m_Deleted = true;
    ToolsJson::DelFile(kSaveName);
    ToolsJson::DelFile(std::string(kSaveName) + SafeFileUtil::kBackupSuffix);
    Preferences::Get().DeleteAll();
    Preferences::Get().Freeze();
}

SavedFigures UserControl::GetFigures() {
    SavedData& record = *m_SData;
    return {.LoginDayCount = record.LoginDayCount,
            .GameTimer = record.GameTimer,
            .PlayerLevel = record.PlayerLevel,
            .HGI = record.HGI,
            .GICount = record.GICount,
            .HGC = record.HGC,
            .HSkillStone = record.HSkillStone,
            .PositiveEnergyLv = record.PositiveEnergyLv,
            .CollectLv = record.CollectLv,
            .DiceVal = record.DiceVal,
            .EnergyVal = record.EnergyVal,
            .UT015Timer = record.GetBoost(EffectType::UT015).Timer};
}

} // namespace velmora
