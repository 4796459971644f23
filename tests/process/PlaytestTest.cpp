/*
 * Talks to the playtest driver as a script would, writing commands to its standard input and
 * reading a line of JSON for each. Some tests ask one question at a time through Playtest, and
 * others send a whole script with Transcript and compare the lines that come back. Together they
 * fix the form of the answers, how the driver ends, and that a seed repeats a game. Each driver
 * gets a temporary data folder, so no save carries over from one run to another.
 */
#include "process/Process.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace velmora {
namespace {

using namespace testing;

constexpr const char* kDone = R"({"ok":true})";

// The names keep the order in which the object is walked, and the tests compare that order too.
// The value must be an object, as the pointer is used unchecked.
std::vector<std::string> NamesIn(const Json& object) {
    std::vector<std::string> names;
    for (const auto& [name, value] : *object.AsObject())
        names.push_back(name);
    return names;
}

/// All that the driver prints for the script, up to its end.
std::vector<std::string> Transcript(const std::string& script, const Process::Command& options = {}) {
    const TempFolder data;
    Playtest driver(data.GetPath(), options);
    driver.Write(script);
    // The end of input is what stops the driver when the script has no quit of its own. Without it
    // the loop below would wait forever for another line.
    driver.CloseInput();
    std::vector<std::string> lines;
    while (const auto line = driver.ReadLine())
        lines.push_back(*line);
    EXPECT_EQ(driver.Wait(), 0) << driver.GetErrors();
    return lines;
}

TEST(PlaytestProgram, AnswersEachCommandWithOneLineOfJson) {
    const TempFolder data;
    const std::string shot = data.GetPath() + "/a shot.png";
    Playtest driver(data.GetPath(), {"--size", "270x480"});

    // The command, and the members of its answer after "ok".
    const std::pair<std::string, std::vector<std::string>> kSession[] = {
        {"units", {"error"}},
        {"record", {"error"}},
        {"store 1000", {}},
        {"boot", {"error"}},
        {"store 500", {}},
        {"boot\r", {}},
        {"wait 0.5", {}},
        {"press 135 240", {}},
        {"touch -1.5 2", {}},
        {"tap MyTreeView/View/ButtonBuy", {"error"}},
        {"tap ButtonMyTree", {}},
        {"tap MyTreeView/View/ButtonBuy", {}},
        {"type no field", {"error"}},
        {"get MyTreeView/View", {"node"}},
        {"tree", {"nodes"}},
        {"tree NoviceView", {"nodes"}},
        {"units", {"robot", "units"}},
        {"record", {"json"}},
        {"log", {"lines"}},
        {"sounds", {"clips"}},
        {"links", {"urls"}},
        {"shot " + shot, {}},
        {"shot /dev/null/shot.png", {"error"}},
        {"ad close", {}},
        {"ad error", {}},
        {"ad reward", {}},
        {"ad never", {"error"}},
        {"suspend 86400", {}},
        {"wait -1", {"error"}},
        {"press 1", {"error"}},
        {"get \"\\\t\xff金", {"error"}},
        {"", {"error"}},
        {"quit", {}},
    };
    // The pair is copied because its list is changed below, where "ok" goes in front to match the
    // answer.
    for (auto [command, members] : kSession) {
        SCOPED_TRACE(command);
        const Json answer = driver.Ask(command);
        // A list holding only "error" marks a command that must fail, so "ok" has to be true for
        // any other list.
        EXPECT_EQ(answer.Find("ok")->AsBool(), members != std::vector<std::string>{"error"});
        members.insert(members.begin(), "ok");
        EXPECT_EQ(NamesIn(answer), members);
    }
    EXPECT_FALSE(driver.ReadLine());
    EXPECT_EQ(driver.Wait(), 0) << driver.GetErrors();
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(PlaytestProgram, TypesAGiftCodeThatTheStandInServerRedeemsAndTellsOfTheLinksOpened) {
    const TempFolder data;
    Playtest driver(data.GetPath());
    const auto text = [&](const std::string& path) {
        return *driver.Ask("get " + path).Find("node")->Find("text")->AsString();
    };
    // The code is typed in two parts to show that typing adds to the field: BRI and then CKS must
    // read BRICKS.
    for (const char* command : {"save early", "tap ButtonSetting", "tap CDK/InputField", "type BRI", "type CKS"})
        ASSERT_TRUE(driver.Ask(command).Find("ok")->AsBool()) << command;
    EXPECT_EQ(text("CDK/InputField/Text"), "BRICKS");
    const std::string bricks = text("TopGI/Text");
    driver.Ask("tap CDK/InputField/ButtonCheck");
    driver.Ask("wait 0.5");
    // The half second above gives the server's answer time to arrive. The gift is 50 bricks,
    // counted from what the save held before.
    EXPECT_EQ(std::stoi(text("TopGI/Text")), std::stoi(bricks) + 50);

    driver.Ask("tap SettingView/View/ButtonX");
    driver.Ask("tap ButtonPositiveEnergy");
    driver.Ask("tap Image4/Buttons/Button3");
    const auto urls = [&] {
        const Json answer = driver.Ask("links");
        std::vector<std::string> opened;
        for (const Json& url : *answer.Find("urls")->AsArray())
            opened.push_back(*url.AsString());
        return opened;
    };
    // Asking for the links also empties the list, so the first call returns the one just opened
    // and the second returns none.
    EXPECT_THAT(urls(), ElementsAre(StartsWith("https://")));
    EXPECT_THAT(urls(), IsEmpty());
    driver.Ask("quit");
    EXPECT_EQ(driver.Wait(), 0) << driver.GetErrors();
}

TEST(PlaytestProgram, DescribesANodeByWhatItIs) {
    const TempFolder data;
    Playtest driver(data.GetPath());
    // A path, visibility and rectangle are given for both nodes. The rest depends on the node: the
    // button tells of its sprite and touches, the text of its wording and fit.
    const auto describe = [&](const std::string& path) { return NamesIn(*driver.Ask("get " + path).Find("node")); };
    EXPECT_THAT(describe("ButtonPlay2"), ElementsAre("path", "visible", "rect", "sprite", "interactable", "hit"));
    EXPECT_THAT(describe("ButtonPlay2/Text"), ElementsAre("path", "visible", "rect", "text", "size", "overflow"));
}

TEST(PlaytestProgram, TheSameSeedGivesTheSameGame) {
    const std::string script = "save full\nwait 2\ntouch 3 -5\nwait 3\nunits\nsounds\ntree\nrecord\n";
    const auto first = Transcript(script, {"--seed", "7"});
    EXPECT_TRUE(first == Transcript(script, {"--seed", "7"}));
    // Answers come one to a line, so index 4 is the fifth command, "units". Another seed must
    // change what is on the field.
    EXPECT_NE(first.at(4), Transcript(script, {"--seed", "8"}).at(4));
}

TEST(PlaytestProgram, OnlyLogAndQuitWorkAfterTheGameHasQuit) {
    const auto failure = StartsWith(R"({"ok":false,"error":)");
    // The first tap quits the game, though the driver lives on. Four commands then fail, "log" and
    // "quit" succeed, and the last "log" gets no line because the driver has ended: seven answers
    // to eight commands.
    EXPECT_THAT(Transcript("tap ButtonPlay1\nwait 1\nboot\ntree\nsounds\nlog\nquit\nlog\n"),
                ElementsAre(kDone, failure, failure, failure, failure, R"({"ok":true,"lines":[]})", kDone));
}

TEST(PlaytestProgram, TheEndOfInputQuitsWithASave) {
    const TempFolder data;
    Playtest driver(data.GetPath());
    // There is no newline after the command, so the driver must also accept a last line that only
    // the end of input closes.
    driver.Write("boot");
    driver.CloseInput();
    EXPECT_EQ(driver.Wait(), 0);
    EXPECT_TRUE(std::filesystem::exists(data.GetPath() + "/SData.txt"));
}

} // namespace
} // namespace velmora
