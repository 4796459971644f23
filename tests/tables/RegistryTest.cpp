/*
 * Checks the registry of tables as a whole: that its assets load, that it survives a change of
 * scene, how lookups fail, and that tables can be replaced while running. Each fixture spawns a
 * fresh registry, so changes made by one test do not reach the next. Expected errors are taken
 * from the log, which also shows that no others were written.
 */
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "tables/AchievementConfig.h"
#include "tables/AudioClipConfig.h"
#include "tables/CollectConfig.h"
#include "tables/DiceConfig.h"
#include "tables/GemConfig.h"
#include "tables/IconConfig.h"
#include "tables/MyTreeConfig.h"
#include "tables/MyTreeLevelConfig.h"
#include "tables/NoviceConfig.h"
#include "tables/NumberSystemConfig.h"
#include "tables/PlayerLevelConfig.h"
#include "tables/SkillLevelConfig.h"
#include "tables/TablesTest.h"
#include "tables/TalentConfig.h"
#include "tables/TextConfig.h"
#include "tables/UnitConfig.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using Registry = TablesTest;

// Errors from building the registry were set aside by the fixture. Those about unit templates are
// accepted, and an error about anything else fails the test.
TEST_F(Registry, FindsEveryPictureAndSound) {
    // The units' templates are the scenes' to give.
    EXPECT_THAT(m_BuildErrors, testing::Each(testing::HasSubstr("url:Prefabs/Units/")));
    EXPECT_NE(Tables().m_IconConfig->GetIconsByKey("ToggleOn"), nullptr);
    EXPECT_NE(Tables().m_AudioClipConfig->GetAudioClipByType(AudioClipType::PromptSkillStone), nullptr);
}

TEST_F(Registry, OutlivesScenesButNotTheEngine) {
    EXPECT_FALSE(Log::Get().IsEnabled());
    EXPECT_EQ(Application::Get().GetSleepTimeout(), kNeverSleep);
    // The next scene is empty, so a registry found after loading it must have been carried over.
    Stage::Get().AddScene("Next", [] { return std::vector<Blueprint>{}; });
    Stage::Get().LoadScene("Next");
    // 174 frames stay just short of three seconds. The 9 frames below bring the total to 183, or
    // 3.05 seconds, and the timer moves from 2 to 3.
    RunSeconds(2.9);
    // An assertion rather than an expectation, because the next line reaches through the registry.
    ASSERT_NE(Def::Lc(), nullptr);
    EXPECT_EQ(Tables().m_CurrentTimer(), 2);
    RunSeconds(0.15);
    EXPECT_EQ(Tables().m_CurrentTimer(), 3);
    // Replacing the engine takes the registry with it, so the pointer must be null again.
    Restart();
    EXPECT_EQ(Def::Lc(), nullptr);
}

TEST_F(Registry, AMissLogsOneLineAndGivesNothing) {
    // The lookup runs while the arguments are evaluated, so its line is already logged when the
    // body starts. Taking the errors empties the list, which ties each line to its own lookup. The
    // untyped pointer lets one helper accept rows of every table.
    const auto misses = [this](const void* row, const char* line) {
        EXPECT_EQ(row, nullptr) << line;
        EXPECT_THAT(TakeErrors(), ElementsAre(line));
    };
    const GameConfig& all = Tables();
    misses(all.m_MyTreeConfig->GetInfos(EffectType::A004), "m_MyTreeInfos:A004");
    // The highest level of UT001 is 1, so 2 is the first one past its end.
    misses(all.m_MyTreeLevelConfig->GetMyTreeLevel(EffectType::UT001, 2), "effectType:UT001,level:2");
    misses(all.m_MyTreeLevelConfig->GetMyTreeLevel(EffectType::End, 0), "effectType:End");
    misses(all.m_PlayerLevelConfig->GetInfo(1402), "lv:1402");
    misses(all.m_TalentConfig->GetInfos(8010008), "m_TalentInfos:8010008,33");
    misses(all.m_SkillLevelConfig->GetSkillLevel(90101, -1), "技能ID: 90101 找不到对应的等级: -1");
    misses(all.m_SkillLevelConfig->GetSkillLevel(90005, 0), "找不到技能ID: 90005");
    misses(all.m_GemConfig->GetInfos(1), "m_GemInfos 找不到宝石ID:1");
    misses(all.m_NoviceConfig->GetInfos(NoviceType::End), "noviceType:End");
    misses(all.m_UnitConfig->GetInfos(0), "m_UnitInfo:0");
    misses(all.m_AchievementConfig->GetAchByIdx(111), "idx:111");
    misses(all.m_CollectConfig->GetInfos2(61), "m_CollectInfos2 找不到等级:61");
    misses(all.m_DiceConfig->GetInfos(-1), "m_DiceInfos lv:-1");
    misses(all.m_IconConfig->GetIconsByKey("x"), "m_Icons 找不到对应的图片键值:x");
    misses(all.m_AudioClipConfig->GetAudioClipByType(AudioClipType::End), "m_AudioClipInfos 找不到对应的音频类型:End");

    // These three misses give null without logging, as the empty list below confirms.
    EXPECT_EQ(all.m_IconConfig->GetIconsByKey(""), nullptr);
    EXPECT_EQ(all.m_AudioClipConfig->GetAudioClipByType(AudioClipType::Empty), nullptr);
    EXPECT_EQ(all.m_NumberSystemConfig->GetNumberInfo(306), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

TEST_F(Registry, AWholeTableCanBeTakenAndReplaced) {
    using enum TextType;
    GameConfig& all = Tables();
    EXPECT_EQ(all.m_TextConfig->GetTexts().size(), 101u);
    EXPECT_EQ(all.m_MyTreeLevelConfig->GetInfos().size(), 209u);

    OrderedMap<TextType, std::vector<std::string>> texts;
    // The new table holds a single text, so the other types now read as unknown and log a line
    // when asked for.
    texts.Add(LV, {"Niveau {0}"});
    all.m_TextConfig->SetTexts(std::move(texts));
    EXPECT_EQ(all.m_TextConfig->GetText(LV, 2), "Niveau 2");
    EXPECT_EQ(all.m_TextConfig->GetText(BText6), "unknown");

    // This is a copy: the registry keeps its old table until SetIcons hands over the changed one.
    auto icons = all.m_IconConfig->GetIcons();
    icons.Add("Coin", *icons.Find("GC"));
    all.m_IconConfig->SetIcons(std::move(icons));
    EXPECT_EQ(all.m_IconConfig->GetIconsByKey("Coin"), all.m_IconConfig->GetIconsByKey("GC"));

    auto clips = all.m_AudioClipConfig->GetInfos();
    // The row stays but has no clip. Looking it up gives null and logs nothing, unlike a missing
    // row.
    clips.Find(AudioClipType::Alert)->Clip = nullptr;
    all.m_AudioClipConfig->SetInfos(std::move(clips));
    EXPECT_EQ(all.m_AudioClipConfig->GetAudioClipByType(AudioClipType::Alert), nullptr);

    OrderedMap<EffectType, std::vector<MyTreeLevelInfo>> levels;
    // A row's place in the list is its level, starting at 0. Two rows make the highest level 1,
    // and the 5 read below is the value of the second row.
    levels.Add(EffectType::UT001, {{1, LvUpType::GC, 0}, {2, LvUpType::AD, 5}});
    all.m_MyTreeLevelConfig->SetInfos(std::move(levels));
    EXPECT_EQ(all.m_MyTreeLevelConfig->GetMaxLevel(EffectType::UT001), 1);
    EXPECT_EQ(all.m_MyTreeLevelConfig->GetMyTreeLevel(EffectType::UT001, 1)->val, 5);
    // A node without rows has a highest level of 0, the same as one with a single row. The logged
    // line tells them apart.
    EXPECT_EQ(all.m_MyTreeLevelConfig->GetMaxLevel(EffectType::UT002), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("type:BText6", "effectType:UT002"));
}

TEST_F(Registry, TextsShowTheirFirstLanguageWithArgumentsFilledIn) {
    using enum TextType;
    TextConfig& texts = *Tables().m_TextConfig;
    EXPECT_EQ(texts.GetText(BText6), "设置");
    EXPECT_EQ(texts.GetText(LV2, 3, 5), "Lv.3/5");
    // Fractions are written with two decimals, so 0.5 becomes 0.50.
    EXPECT_EQ(texts.GetText(Symbol2, "a", 0.5f), "a/0.50");
    // An argument may itself be a text type. It is looked up first and then placed inside the
    // outer text.
    EXPECT_EQ(texts.GetText(FontStyleBold, Symbol6), "<b>MAX</b>");
    // The plain lookup takes the first language, and an index reaches the others.
    EXPECT_EQ(texts.GetTextLanguage(BText6, 2), "Option");

    EXPECT_EQ(texts.GetText(VMText44, 1), "unknown");
    // LV has a text already, so giving it another is reported. VMText44 had none, and setting it
    // below logs nothing.
    texts.InitText(LV, "again");
    EXPECT_THAT(TakeErrors(), ElementsAre("type:VMText44", "TextType:LV,str:again"));
    texts.InitText(VMText44, "");
    EXPECT_EQ(texts.GetText(LV, VMText44), "");
}

TEST_F(Registry, SuffixesFollowTheShortScale) {
    // In the short scale, the nth name stands for 10 to the power 3n + 3: decillion, the tenth, is
    // 33, vigintillion 63 and centillion 303.
    const std::pair<int, const char*> cases[] = {{3, "K Kilo 10³"},
                                                 {33, "Dc Decillion 10³³"},
                                                 {36, "UD Undecillion 10³⁶"},
                                                 {39, "DD Duodecillion 10³⁹"},
                                                 {63, "Vg Vigintillion 10⁶³"},
                                                 {69, "DVg Dovigintillion 10⁶⁹"},
                                                 {303, "Ct Centillion 10³⁰³"}};
    for (const auto& [power, expected] : cases) {
        const NumbaerInfo& info = *Tables().m_NumberSystemConfig->GetNumberInfo(power);
        EXPECT_EQ(info.abb + " " + info.fullName + " " + info.value, expected);
        // Number display finds its suffix through another table, which must agree with the
        // registry's row.
        EXPECT_EQ(*DisplayTables::Get().LookUpSuffix(power), info.abb);
    }
}

} // namespace
} // namespace velmora
