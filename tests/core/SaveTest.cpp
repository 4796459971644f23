/*
 * Checks how the player's record is written, read back, renewed each day, backed up and deleted.
 * Tests change the record in memory through Saved, or plant an encrypted file with PutSave, then
 * relaunch and compare. OnDisk reads the main file separately, which tells a value that was saved
 * from one that is merely in memory. Most cases need the right order of saving, breaking a file
 * and relaunching, because a relaunch does not save first.
 */
#include "core/PlayerTest.h"
#include "platform/system/Application.h"
#include "platform/system/Files.h"
#include "platform/system/Preferences.h"
#include "tables/AchievementConfig.h"
#include "tables/DiceConfig.h"
#include "tables/EnergyConfig.h"
#include "tables/GameConfig.h"
#include "tables/Ids.h"
#include "tables/UnitConfig.h"
#include "toolkit/save/EncryptionHelper.h"
#include "toolkit/save/ToolsJson.h"

#include <numeric>

namespace velmora {
namespace {

using namespace testing;
using enum EffectType;

constexpr int kDay = 86400;

class SaveTest : public PlayerTest {
protected:
    static std::string PathOf(const std::string& suffix = "") { return Files::Get().PathOf("SData.txt" + suffix); }
    // Reads the main file anew at each call and leaves the running record untouched.
    static std::unique_ptr<SavedData> OnDisk() { return ToolsJson::LoadJsonFile<SavedData>("SData.txt", true); }

    /// `members` is JSON without the braces.
    static void PutSave(const std::string& members, const std::string& owner = Player().GetOpenID()) {
        // Both texts go in unescaped, so they must already be valid inside JSON. The owner matters
        // because a record with another OpenID is refused when it is loaded.
        Files::Get().Write(PathOf(), EncryptionHelper::Encrypt(R"({"OpenID":")" + owner + "\"," + members + "}"));
    }

    /// Leaves that many gold bricks in both files.
    static void SaveTwice(int bricks) {
        Saved().GI = bricks;
        // The second save turns the first into the backup. After one save alone, the backup would
        // still be older or absent.
        Player().SavePlyaerData("first");
        Player().SavePlyaerData("second");
    }
};

int Sum(const std::vector<int>& entries) {
    return std::reduce(entries.begin(), entries.end());
}

TEST_F(SaveTest, WritesItsMembersInOrder) {
    // This record never passes through the tables, so its maps hold just the entries set below.
    SavedData record;
    record.OpenID = "me";
    record.IsGameState = GameState::StartGame;
    record.NoviceStep[NoviceType::S1] = {1.5, InfoState::B};
    record.MyTreeDatas[UT001].l = 3;
    // Doubles keep 15 significant digits, so the last digits are rounded away and this becomes
    // 1.23456789012346E+17.
    record.AchievementDataVals[UnlockType::A1] = 123456789012345678.0;
    // A map with integer keys is written as a list of Key and Value pairs, while one with enum
    // keys becomes an object.
    record.AchievementDatas[UnlockType::A1][200001].T = RewardType::GI;
    record.TalentDatas[8010001].l = 2;
    // A float is written in its short form, 0.1, and not with the digits it would show as a
    // double.
    record.FlowerVal = 0.1f;
    // The four numbers land in the day, timer, AD and GI members that carry this node's name.
    record.GetBoost(UT110) = {1, 2, 3, 4};

    EXPECT_EQ(
        ToolsJson::JsonEncode(record),
        R"({"Version":"1.2.3","OpenID":"me","IsGameState":"StartGame","IsADType":"Empty",)"
        R"("FirstStartTimer":1800000000,"LastStartTimer":0,"LastSavedTimer":0,"StartCount":0,"LoginDay":0,)"
        R"("LoginDayCount":0,"GameTimer":0,"MagicArrayTimer":0,"PlayerExp":0.0,"PlayerLevel":0,"OffLineTime":0,)"
        R"("GI":0,"HGI":0,"GIDay":0,"GICount":0,"GC":1.0,"HGC":1.0,"SkillStone":0.0,"HSkillStone":0.0,)"
        R"("PositiveEnergyLv":0,"NoviceStep":{"S1":{"v":1.5,"S":"B"}},"MyTreeDatas":{"UT001":{"l":3}},)"
        R"("AchievementDataVals":{"A1":1.23456789012346E+17},)"
        R"("AchievementDatas":{"A1":[{"Key":200001,"Value":{"T":"GI"}}]},"BGIdx":0,"NoviceEnd":0,)"
        R"("TalentPoint":0,"HTalentPoint":0,"TalentCard":[],"TalentDatas":[{"Key":8010001,"Value":{"l":2}}],)"
        R"("CollectLv":0,"CollectLv2":0,"SkillDatas":{},"GemDatas":{},"PaperDay":0,"SignDay":0,)"
        R"("FlowerVal":0.1,"FlowerDay":0,"FlowerAD":0,"FlowerGI":0,"FlowerGC":0,)"
        R"("DiceVal":[0,0,0,0,0,0],"DiceDay":0,"DiceAD":0,"DiceGI":0,)"
        R"("EnergyVal":[0,0,0,0,0],"EnergyDay":0,"EnergyAD":0,"EnergyGI":0,)"
        R"("UT015Day":0,"UT015Timer":0,"UT015AD":0,"UT015GI":0,"UT106Day":0,"UT106Timer":0,"UT106AD":0,"UT106GI":0,)"
        R"("UT110Day":1,"UT110Timer":2,"UT110AD":3,"UT110GI":4,"UT123Day":0,"UT123Timer":0,"UT123AD":0,"UT123GI":0,)"
        R"("UT127Day":0,"UT127Timer":0,"UT127AD":0,"UT127GI":0,)"
        R"("GCMergeDay":0,"GCMergeCount":0,"GCADCount":0,"GCMergeSum":0.0})");
}

TEST_F(SaveTest, ANewRecordIsFilledFromTheTablesAndComesBackWhole) {
    // The sizes follow the tables, so they change when entries are added there.
    EXPECT_EQ(Saved().NoviceStep.size(), 9u);
    EXPECT_EQ(Saved().MyTreeDatas.size(), 209u);
    EXPECT_EQ(Saved().TalentDatas.size(), 33u);
    EXPECT_EQ(Saved().SkillDatas.size(), 28u);
    EXPECT_EQ(Saved().GemDatas.size(), 10u);
    EXPECT_EQ(Saved().AchievementDataVals.size(), 55u);
    EXPECT_EQ(Saved().StartCount, 1);
    EXPECT_EQ(Saved().LoginDayCount, 1);

    Player().AddMyTree(UT001, 1);
    m_Engine->Quit();
    // Copied after the quit, so that whatever its save changes in the record is part of the copy.
    // The start count is then the one difference to expect.
    SavedData expected = Saved();
    expected.StartCount = 2;
    Relaunch();
    EXPECT_EQ(ToolsJson::JsonEncode(Saved()), ToolsJson::JsonEncode(expected));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveTest, TheDayIsRenewedByAResumeButNotByMidnight) {
    Player().AddTalent(talents::kDice, 1);
    Saved().SetDiceVal(talents::kDice);
    Saved().DiceAD = Saved().EnergyGI = Saved().FlowerGC = Saved().GICount = Saved().GCADCount = 1;
    // Three days are left on the boost. If it stops after one day, the renewal has ended it and
    // not its own timer.
    Saved().GetBoost(UT127).Timer = Player().GetTime() + 3 * kDay;

    Suspend(60);
    // The clock starts at 08:00, so a day's skip crosses midnight while the game runs. Neither
    // that nor the short pause before it counts as a new start.
    Clock::Get().Skip(kDay);
    RunSeconds(2);
    EXPECT_EQ(Saved().StartCount, 1);
    EXPECT_EQ(Sum(Saved().DiceVal), 2);
    EXPECT_TRUE(Player().IsBoostRunning(UT127));

    // Even a pause of no length is enough, since it is the resume that looks at the day.
    Suspend(0);
    EXPECT_EQ(Saved().StartCount, 2);
    EXPECT_EQ(Saved().LoginDayCount, 2);
    EXPECT_EQ(Sum(Saved().DiceVal), 1);
    EXPECT_EQ(Saved().DiceDay, Player().GetDay());
    EXPECT_EQ(Player().GetAchievementDataVals(UnlockType::A8), 3);
    EXPECT_EQ(Saved().EnergyDay, 0) << "its talent is not learned";
    EXPECT_EQ(Saved().DiceAD + Saved().EnergyGI + Saved().FlowerGC + Saved().GICount + Saved().GCADCount, 0);
    EXPECT_FALSE(Player().IsBoostRunning(UT127));
}

TEST_F(SaveTest, TheAutosaveKeepsItsPhaseAcrossRuns) {
    // The autosave comes at multiples of 120 of the stored timer, not 120 seconds after launch.
    // From 239 the first tick reaches 240 and saves, and the next save is due at 360.
    PutSave(R"("GameTimer":239)");
    Relaunch();
    RunSeconds(1.1);
    EXPECT_EQ(OnDisk()->GameTimer, 240);
    // This stops one tick short, at 359, so the file must still hold 240.
    RunSeconds(119);
    EXPECT_EQ(OnDisk()->GameTimer, 240);
    RunSeconds(1);
    EXPECT_EQ(OnDisk()->GameTimer, 360);
    EXPECT_NEAR(OnDisk()->LastSavedTimer, Player().GetTime(), 1);
}

TEST_F(SaveTest, APauseALostFocusAndAQuitEachSave) {
    // Each way of saving gets its own number of bricks, so a file left by the one before cannot
    // pass.
    Saved().GI = 1;
    m_Engine->SetPaused(true);
    EXPECT_EQ(Application::Get().GetSleepTimeout(), kSystemSleepSetting);
    EXPECT_EQ(OnDisk()->GI, 1);
    m_Engine->SetPaused(false);
    EXPECT_EQ(Application::Get().GetSleepTimeout(), kNeverSleep);

    Saved().GI = 2;
    m_Engine->SetFocused(false);
    EXPECT_EQ(OnDisk()->GI, 2);
    m_Engine->SetFocused(true);
    Saved().GI = 3;
    m_Engine->Quit();
    EXPECT_EQ(OnDisk()->GI, 3);
    EXPECT_NEAR(OnDisk()->LastSavedTimer, Player().GetTime(), 1);
}

TEST_F(SaveTest, ReloadingMainKeepsTheRecordAndOneTick) {
    Player().AddGC(5);
    Player().SetGameState(GameState::ReStartGame);
    // A tick left over from the old scene would count along with the new one, and the timer would
    // pass 3.
    RunSeconds(3.5);
    // The starting coin and the five added ones, neither lost nor doubled by the reload.
    EXPECT_EQ(Player().GetGC(), 6);
    EXPECT_EQ(Saved().StartCount, 2);
    EXPECT_EQ(Saved().GameTimer, 3);
    EXPECT_EQ(OnDisk()->IsGameState, GameState::ReStartGame);
}

TEST_F(SaveTest, TheBackupStandsInAndSurvivesUntilANewSaveIsSafe) {
    SaveTwice(7);
    // Spoils the main file alone, which leaves the backup to load from.
    Files::Get().Write(PathOf(), "rubbish");
    Relaunch();
    EXPECT_EQ(Player().GetGI(), 7);
    EXPECT_THAT(TakeErrors(), Contains("True(存档) 没有或者错误"));

    // The fault strikes when the finished .tmp file is to be renamed. If the save had by then
    // given up the good backup for the rubbish, the next start would find no bricks.
    Files::Get().SetFault([](FileOperation operation, const std::string& path) {
        return operation == FileOperation::Rename && path.ends_with(".tmp");
    });
    Player().SavePlyaerData("fails at the last step");
    Relaunch();
    EXPECT_EQ(Player().GetGI(), 7);
}

TEST_F(SaveTest, AForeignSaveGivesWayToTheBackupOrToANewRecord) {
    // No backup exists yet, so the refused file is followed by a missing one, and the player
    // starts anew.
    PutSave(R"("GI":99)", "someone else");
    Relaunch();
    EXPECT_THAT(TakeErrors(), ElementsAre("True(存档) 游戏数据被篡改", "False(存档) 没有或者错误"));
    EXPECT_EQ(Player().GetGI(), 0);
    EXPECT_EQ(OnDisk()->GI, 99) << "nothing is deleted before the next save";

    SaveTwice(7);
    // Replaces just the main file. The backup still belongs to this player and wins.
    PutSave(R"("GI":99)", "someone else");
    Relaunch();
    EXPECT_EQ(Player().GetGI(), 7);
}

TEST_F(SaveTest, OddValuesCostNoOtherProgress) {
    // The cases cover nulls, unknown keys, levels below zero or far too high, lists of the wrong
    // length and counters at the ends of their range.
    for (const char* odd : {
             R"("NoviceStep":null,"MyTreeDatas":null,"TalentDatas":null,"DiceVal":null,"TalentCard":null)",
             R"("MyTreeDatas":{"UT001":null,"A002":{"l":1},"UT008":{"l":2147483647},"UT002":{"l":-4}})",
             R"("TalentDatas":[{"Key":5,"Value":{"l":1}},{"Key":8010014,"Value":{"l":999}},)"
             R"({"Key":8010010,"Value":{"l":999}},{"Key":8010012,"Value":{"l":999}}])",
             R"("DiceVal":[1],"EnergyVal":[1,1,1,1,1,1,1,1],"AchievementDatas":{"A1":null})",
             R"("IsGameState":"StartGame","StartCount":2147483647,"GameTimer":2147483647,"LastSavedTimer":-2147483648)",
             R"("PlayerLevel":-3,"PlayerExp":-50.0,"CollectLv":999,"CollectLv2":-1,"BGIdx":2147483647)",
         }) {
        SCOPED_TRACE(odd);
        PutSave(std::string(R"("GI":7,)") + odd);
        Relaunch();
        // Lets one tick pass, so that a game timer already at its maximum is asked to grow.
        RunSeconds(1.1);
        // The results of these calls do not matter. They make the rules work on the odd values,
        // and none may crash or spoil what is saved afterwards.
        for (const auto& [type, family] : Tables().m_AchievementConfig->GetAch())
            Tables().m_AchievementConfig->GetUnlockTypeValue(type);
        Tables().m_DiceConfig->GetDiceVal();
        Tables().m_EnergyConfig->GetEnergyVal(4);
        OfflineReward::Compute();
        Player().GetMyTreeValue(UT008, true);
        Player().AddMyTree(UT008, 1);
        Player().AddPlayerExp(1, nullptr);
        m_Engine->Quit();

        const auto saved = OnDisk();
        EXPECT_EQ(saved->GI, 7);
        // The unknown node is gone, and the nodes that the file lacks are filled in again.
        EXPECT_EQ(saved->MyTreeDatas.size(), 209u);
        // Six dice and five drinks: the short list is filled up and the long one is cut.
        EXPECT_EQ(saved->DiceVal.size() + saved->EnergyVal.size(), 11u);
        // A count at the integer maximum must not wrap round to a negative one.
        EXPECT_GT(saved->StartCount, 0);
    }
}

TEST_F(SaveTest, AGameBegunOnAFullDiskIsKeptOnceThereIsRoom) {
    // Wipes the preferences and starts over, so that nothing remembered from the first launch can
    // help.
    Preferences::Get().DeleteAll();
    Restart();
    Files::Get().SetFault(
        [](FileOperation operation, const std::string&) { return operation == FileOperation::Write; });
    Launch();
    Files::Get().SetFault({});
    SaveTwice(7);

    // The player goes by the device's id and clock. An identity made anew a second later would not
    // match the owner of the save, and the bricks would be lost.
    Relaunch(1);
    EXPECT_EQ(Saved().GI, 7);
}

TEST_F(SaveTest, NothingComesBackAfterTheSaveIsDeleted) {
    SaveTwice(7);
    // Puts the next autosave at 120, a moment after the deletion that follows.
    Saved().GameTimer = 119;
    RunSeconds(0.95);

    Player().SetGameState(GameState::DelReStartGame);
    // From here on come the things that otherwise change or save the record: earnings, a
    // preference, a day's pause, a lost focus and a reload.
    Player().AddGC(Tables().m_UnitConfig->GetCropsCoin());
    Player().AddPlayerExp(1000, nullptr);
    Preferences::Get().SetInt("SSound", 1);
    Suspend(kDay);
    m_Engine->SetFocused(false);
    Player().SetGameState(GameState::ReStartGame);
    RunFrames(1, 10);

    EXPECT_TRUE(m_Engine->HasQuit());
    EXPECT_FALSE(Player().HasSData());
    for (const std::string& path : Files::Get().List(m_DataFolder.GetPath()))
        EXPECT_THAT(path, Not(HasSubstr(".txt")));
}

} // namespace
} // namespace velmora
