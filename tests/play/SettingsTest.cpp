/*
 * Drives the settings panel by taps and typing, then checks what reaches the audio sources, the
 * preferences, the save and the server. Gift codes go in through Enter, which first waits out the
 * cool-down, since a press during it is refused. Redeem leaves the server address as it is, while
 * EnterAnswered points the game at a server with one prepared reply and returns the request. The
 * panel must be open before a Row path is used, so a test that restarts the game opens it again.
 */
#include "PlayTest.h"
#include "core/audio/AudioSourceControl.h"
#include "platform/system/Application.h"
#include "platform/system/Files.h"
#include "platform/system/Http.h"
#include "platform/system/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "support/CannedServer.h"
#include "toolkit/BuildSettings.h"
#include "toolkit/save/ToolsJson.h"
#include "toolkit/text/Format.h"
#include "views/panels/SettingView.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kConfirmDeletion = "PopupDel/View/Buttons/ButtonConfirm";

std::string Row(std::string_view path) {
    return "SettingView/View/Scroll View/Viewport/Content/" + std::string(path);
}

// The value is passed as quoted text, so a test can send words such as five or NaN and leave the
// parsing to the game.
std::string Gift(std::string_view type, std::string_view value, std::string_view id = "0") {
    return Format(R"({{"ret":"OK","type":"{0}","id":"{1}","value":"{2}"}})", type, id, value);
}

class SettingsTest : public PlayTest {
protected:
    void Open() { Tap("ButtonBarView/View/ButtonSetting"); }

    /// Waits out the last code's cool-down and alerts, and presses the button.
    void Enter(const std::string& code) {
        Wait(3);
        At(Row("CDK/InputField")).At<InputField>().SetText("");
        Tap(Row("CDK/InputField"));
        Type(code);
        Tap(Row("CDK/InputField/ButtonCheck"));
    }

    /// Gives the request that the server saw.
    std::string EnterAnswered(const std::string& code, const std::string& body, int status = 200) {
        // The server lives until this method returns, so the Step below has to run first. The
        // address is set before Enter because the last tap there sends the request.
        CannedServer server(CannedServer::Reply(status, body));
        BuildSettings::Get().ServerBaseUrl = server.GetUrl();
        Enter(code);
        Step();
        return server.TakeRequest();
    }

    void Redeem(const std::string& code) {
        Enter(code);
        Step();
    }

    /// With nothing on the field, only a gift changes what the player has.
    void OpenOverAStillField() {
        PutSave(saves::SkipTutorial);
        At("Field/BattleControl").SetActive(false);
        Open();
    }

    static int FrameRate() { return Application::Get().GetRunSettings().targetFrameRate; }
    static AudioSource& Source(AudioSourceType type) {
        return AudioSourceControl::Instance->GetStackFeedback(type)->At<AudioSource>();
    }
};

TEST_F(SettingsTest, EveryChoiceTakesEffectAtOnceAndAfterARestart) {
    PutSave(saves::FullyUpgraded);
    Open();
    EXPECT_EQ(FrameRate(), 45);
    EXPECT_TRUE(At(Row("FpsUnits/RadioButtonHolder/RadioButton0")).At<Toggle>().IsOn());
    EXPECT_THAT(FindScreenFaults(), IsEmpty());

    // The tap lands on the middle of the slider, hence the volume of 0.5 expected below.
    Tap(Row("Volume/Slider"));
    Tap(Row("AllSounds/ToggleOnOff"));
    EXPECT_FALSE(Source(AudioSourceType::ClickAudioSource1).IsMuted());
    Tap(Row("AllMusic/ToggleOnOff"));
    Tap(Row("BossEff/ToggleOnOff"));
    Tap(Row("FpsUnits/RadioButtonHolder/RadioButton1"));
    Tap(Row("NumericalUnits/RadioButtonHolder/RadioButton1"));

    // The same checks run on the running game and again after a restart, when the values have to
    // come from storage.
    for (const bool restarted : {false, true}) {
        if (restarted) {
            Restart();
            Boot();
            Open();
        }
        for (const auto source : {AudioSourceType::BackgroundMusic, AudioSourceType::ClickAudioSource5}) {
            EXPECT_EQ(Source(source).GetVolume(), 0.5f);
            EXPECT_TRUE(Source(source).IsMuted());
        }
        // A stored 1 goes with the off picture of a switch. One tap on a row gives 1, and the
        // second tap on AllSounds below brings SSound back to 0.
        EXPECT_EQ(Preferences::Get().GetInt("SBoss"), 1);
        EXPECT_EQ(FrameRate(), 30);
        EXPECT_EQ(TextOf("TopGI/Text"), "8.89E+05");

        EXPECT_EQ(At(Row("Volume/Slider")).At<Slider>().GetValue(), 0.5f);
        for (const std::string row : {"AllSounds", "AllMusic", "BossEff"})
            EXPECT_TRUE(IsVisible(Row(row + "/ToggleOnOff/ToggleOff")) &&
                        !IsVisible(Row(row + "/ToggleOnOff/ToggleOn")));
        for (const std::string row : {"FpsUnits", "NumericalUnits"})
            EXPECT_TRUE(At(Row(row + "/RadioButtonHolder/RadioButton1")).At<Toggle>().IsOn());
    }

    Tap(Row("AllSounds/ToggleOnOff"));
    EXPECT_FALSE(Source(AudioSourceType::BackgroundMusic).IsMuted());
    EXPECT_EQ(Preferences::Get().GetInt("SSound"), 0);
    EXPECT_EQ(Preferences::Get().GetInt("SMusic"), 1);
}

TEST_F(SettingsTest, TheVolumeIsStoredInAFewStepsHoweverFinelyItIsMoved) {
    Boot();
    Open();
    Node& slider = At(Row("Volume/Slider"));
    int changes = 0;
    slider.At<Slider>().onValueChanged.AddListener([&changes](float) { ++changes; });
    // Presses are 3 units apart, so many land on a stop already reached and must raise no event.
    // Eleven changes fit stops a tenth apart: the first press moves the value to 0, and ten more
    // stops lead up to 1.
    const Rect track = Canvas::ScreenRectOf(slider);
    for (float x = track.min.x + 1; x < track.max.x; x += 3)
        Press({x, track.Centre().y});
    EXPECT_EQ(changes, 11);
    EXPECT_EQ(Preferences::Get().GetFloat("SVolume"), 1);
}

TEST_F(SettingsTest, EachKindOfGiftIsPaidOnceAndEachRefusalIsTold) {
    OpenOverAStillField();
    const double coins = Save().GC;
    for (const char* code : {"COINS", "HARVEST", "BRICKS", "GEMS", "STONES", "MEDAL", "TALENT"})
        Redeem(code);

    // BRICKS was redeemed in the loop above, so it is refused here. GI at exactly 50 further down
    // confirms that it paid once.
    for (const auto& [code, alert] :
         {std::pair{"BRICKS", "礼包码已兑换"}, {"EXPIRED", "礼包码已过期"}, {"NOSUCH", "礼包码不存在"}}) {
        Redeem(code);
        EXPECT_THAT(GetAlerts(), ElementsAre(alert));
    }
    EXPECT_DOUBLE_EQ(Save().GC, coins + 6000);
    EXPECT_EQ(Save().GI, 50);
    EXPECT_EQ(Save().AchievementDataVals[UnlockType::A_13], 3);
    EXPECT_EQ(Save().SkillStone, 20);
    EXPECT_EQ(Save().PositiveEnergyLv, 1);
    EXPECT_EQ(Save().TalentPoint, 5);
}

TEST_F(SettingsTest, ABlankCodeIsNotSentButStartsTheCoolDown) {
    OpenOverAStillField();
    // Ordinary, zero-width and ideographic spaces add up to no code at all. Had it been sent, the
    // server's refusal would show as an alert.
    Redeem(" \u200b \u200b\u3000");
    EXPECT_THAT(GetAlerts(), IsEmpty());

    // Enter would wait out the cool-down, so these steps are done by hand. The press comes too
    // early: it gives an alert, and GI is still 0 three seconds later.
    Tap(Row("CDK/InputField"));
    Type("BRI\u200bCKS ");
    Tap(Row("CDK/InputField/ButtonCheck"));
    EXPECT_EQ(GetAlerts().size(), 1);
    Wait(3);
    EXPECT_EQ(Save().GI, 0);

    // The text still in the field now counts as BRICKS despite its zero-width space and trailing
    // blank. The panel closes right after the press, and the gift must arrive all the same.
    Tap(Row("CDK/InputField/ButtonCheck"));
    Tap("SettingView/View/ButtonX");
    EXPECT_EQ(Save().GI, 50);
}

TEST_F(SettingsTest, ACodeReachesTheServerUnchanged) {
    OpenOverAStillField();
    Save().GI = 7;
    // The leading blanks are dropped and the inner one becomes %20. The ampersand becomes %26, so
    // no second v parameter appears, and %41 becomes %2541, so the server does not read it as the
    // letter A. The braces must survive any formatting of the address.
    const std::string request = EnterAnswered("  a&v=b #?/+%41{2}<b>礼包🥕", Gift("Gem", "2", "50003"));
    EXPECT_THAT(request,
                StartsWith("GET /api/SubmitCheck.php?o=submit_check&id=" + Save().OpenID +
                           "&v=a%26v%3Db%20%23%3F%2F%2B%2541%7B2%7D%3Cb%3E%E7%A4%BC%E5%8C%85%F0%9F%A5%95&t=18"));
    EXPECT_THAT(request, HasSubstr("&e=7 HTTP"));
    EXPECT_EQ(Save().GemDatas[50003].l, 2);
}

TEST_F(SettingsTest, AHostileReplyDamagesNothing) {
    const char* const unknown = "礼包码不存在";
    // A body that cannot be read is told as an unknown code, and one that can be read but lacks
    // the exact OK as an unknown error. The remaining rows, from a bad amount to a failed status
    // or an overlong body, give no alert.
    const struct {
        // Several bodies sit at a limit: 3e9 is above the int maximum of 2147483647, 4294967296
        // would wrap to id 0 in 32 bits, and the padded gift is valid except for its length.
        std::string body;
        std::string alert;
        int status = 200;
    } replies[] = {{"", unknown},
                   {"null", unknown},
                   {"<html>\xff", unknown},
                   {std::string(100'000, '['), unknown},
                   {R"({"ret":"OK","type":"GoldenIngot","id":"0","value":)", unknown},
                   {R"({"ret":"OK","type":"GoldenIngot","id":[],"value":"5"})", unknown},
                   {Gift("GoldenIngot", "5") + std::string(2 * HttpRequest::kMaxBodySize, ' '), ""},
                   {"{}", "未知错误"},
                   {R"({"ret":"ok","type":"GoldenIngot","id":"0","value":"5"})", "未知错误"},
                   {Gift("GoldenIngot", "5"), "", 500},
                   {Gift("Diamond", "5"), ""},
                   {Gift("GoldenIngot", "five"), ""},
                   {Gift("GoldenIngot", "-5"), ""},
                   {Gift("GoldenIngot", "3e9"), ""},
                   {Gift("GoldenIngot", "5", "4294967296"), ""},
                   {Gift("GoldenCoin", "NaN"), ""},
                   {Gift("GoldenCoin", "1e999"), ""},
                   {Gift("GoldenCoin2", "1e308"), ""},
                   {Gift("SkillStone", "Infinity"), ""},
                   {Gift("PositiveEnergy", "NaN"), ""},
                   {Gift("TalentPoint", "11"), ""},
                   {Gift("Gem", "1", "12345"), ""}};
    OpenOverAStillField();
    // With this balance the GoldenCoin2 row would overflow: 1e308 twice is more than the largest
    // double, about 1.8e308, and would give infinity.
    Save().GC = Save().HGC = 1e308;
    const auto holdings = [] {
        SavedData record = Save();
        // These timers move on between two readings, so they are zeroed in the copy before the
        // rest is compared as text.
        record.GameTimer = record.MagicArrayTimer = record.LastSavedTimer = 0;
        return ToolsJson::JsonEncode(record);
    };
    const std::string before = holdings();
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.body.substr(0, 80));
        EnterAnswered("CODE", reply.body, reply.status);
        EXPECT_EQ(LastAlert(), reply.alert);
        ASSERT_TRUE(holdings() == before);
    }
    TakeErrors();
}

TEST_F(SettingsTest, DeletionTakesThreeTapsAndLeavesNothingEvenWithAGiftOnItsWay) {
    PutSave(saves::Early);
    const std::string player = Save().OpenID;
    const std::string folder = Files::Get().PathOf("");
    Player().SavePlyaerData("for a backup");
    Open();
    // The first round stops one confirmation short and cancels. The second confirms twice again
    // and still deletes nothing, which shows that cancelling resets the count; otherwise its first
    // confirmation would have been the third.
    for (const bool cancel : {true, false}) {
        Tap(Row("ButtonDel/Button"));
        Tap(kConfirmDeletion);
        Tap(kConfirmDeletion);
        if (cancel)
            Tap("PopupDel/View/Buttons/ButtonCancel");
    }
    EXPECT_THAT(Files::Get().List(folder), Contains(HasSubstr("SData.txt.bak")));

    At("SettingView").At<SettingView>().GetSubmitCheck("BRICKS");
    Tap(kConfirmDeletion);
    EXPECT_TRUE(HasQuit());

    // No frame follows in which the reply could be handed over, but it must not matter if one did.
    const int bricks = Save().GI;
    // Hands the reply over directly. It must neither change GI nor write a save, which would put a
    // file back into the emptied folder.
    SettingView::CallGetSubmitCheckUrl(true, Gift("GoldenIngot", "50"), 0);
    EXPECT_EQ(Save().GI, bricks);
    EXPECT_THAT(Files::Get().List(folder), IsEmpty());

    Restart();
    EXPECT_FALSE(Preferences::Get().HasKey("PrivacyState"));
    Boot();
    EXPECT_NE(Save().OpenID, player);
    EXPECT_EQ(Save().GI, 0);
}

} // namespace
} // namespace velmora
