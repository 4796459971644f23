/*
 * Turns a line of text into calls on the harness, and the result into one line of JSON. Answer
 * splits the command from its argument and hands both to Run, which either reads something from
 * the game or acts on it. The Describe functions build what is read, and Quoted escapes the free
 * text in it. Bad arguments and impossible moves are thrown as exceptions, which Answer turns into
 * the error reply, so the next command can still be given. The game lives in the harness and
 * carries over from one line to the next.
 */
#include "playtest/Driver.h"

#include "core/field/BattleControl.h"
#include "core/field/UnitBase.h"
#include "core/field/UnitPlayerControl.h"
#include "core/player/UserControl.h"
#include "platform/render/Screen.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "playtest/Inspect.h"
#include "playtest/Saves.h"
#include "toolkit/save/ToolsJson.h"

#include <fmt/format.h>

#include <sstream>

namespace velmora {
namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    while (!text.empty()) {
        const char* const start = text.data();
        const char32_t character = TakeCharacter(text);
        if (character == '"' || character == '\\')
            quoted += '\\';
        // What decodes as the replacement character goes out as an escape rather than as its
        // source bytes, which may not be valid UTF-8.
        if (character < ' ' || character == kReplacementCharacter)
            quoted += fmt::format("\\u{:04x}", std::uint32_t{character});
        else
            quoted.append(start, text.data());
    }
    return quoted + '"';
}

// The value goes in as it is, so a string must pass through Quoted first. The leading comma needs
// something before it, which is "ok" in an answer.
std::string Member(std::string_view name, const auto& json) {
    return fmt::format(",\"{}\":{}", name, json);
}

std::string ListOf(const auto& items, auto describe) {
    std::string list;
    for (const auto& item : items)
        list += (list.empty() ? "" : ",") + describe(item);
    return "[" + list + "]";
}

// A corner and a size, not two corners: from (10, 20) to (110, 70) gives [10.0,20.0,100.0,50.0].
std::string DescribeRect(const Rect& rect) {
    return fmt::format("[{:.1f},{:.1f},{:.1f},{:.1f}]", rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
}

std::string DescribeNode(const Node* node) {
    std::string json = "{\"path\":" + Quoted(node->GetPath()) + Member("visible", node->IsActiveInHierarchy()) +
                       Member("rect", DescribeRect(Canvas::ScreenRectOf(*node)));
    // The screen's scale brings the fitted size into the same units as rect. A hidden node reports
    // no overflow, whatever its text.
    if (const Text* text = node->Get<Text>())
        json += Member("text", Quoted(text->GetText())) +
                Member("size", text->GetFittedSize() * Screen::Get().GetScale()) +
                Member("overflow", node->IsActiveInHierarchy() && text->Overflows());
    if (const Image* image = node->Get<Image>())
        json += Member("sprite", image->IsEnabled() && image->GetSprite() ? Quoted(image->GetSprite()->name) : "null");
    if (const Control* control = node->Get<Control>()) {
        // The right-hand transform applies first: the hit rectangle goes from the node's own space
        // to the canvas and then to the screen, where it can be compared with rect.
        const Transform toScreen = Screen::Get().CanvasToScreen() * node->GetWorldTransform();
        json += Member("interactable", control->IsInteractable()) +
                Member("hit", DescribeRect(toScreen.Apply(control->GetHitRect())));
    }
    return json + "}";
}

std::string DescribeUnit(const UnitBase* unit) {
    const UnitRecord& record = unit->m_UnitRecord;
    const Vec2 position = unit->GetNode().GetPosition();
    return fmt::format(R"({{"id":{},"kind":"{}","cell":{},"x":{},"y":{}}})", record.id, NameOf(record.unitType),
                       record.idx, position.x, position.y);
}

std::string DescribeField() {
    if (!BattleControl::Instance)
        throw PlayError("there is no field");
    const Vec2 robot = BattleControl::Instance->m_UnitPlayerControl->GetNode().GetPosition();
    return Member("robot", fmt::format("[{},{}]", robot.x, robot.y)) +
           Member("units", ListOf(ActiveUnits(), DescribeUnit));
}

// The record is JSON inside a JSON string, so a reader has to decode it twice.
std::string DescribeRecord() {
    if (!UserControl::Instance || !Player().HasSData())
        throw PlayError("no record is loaded");
    return Member("json", Quoted(ToolsJson::JsonEncode(Player().GetSData())));
}

// Fails on too few numbers, on a word in place of one and on anything left over. For a single int,
// "4.5" reads 4, leaves ".5" and throws; spaces around the numbers do no harm.
template <class T, std::size_t kCount>
std::array<T, kCount> Numbers(const std::string& text) {
    std::istringstream stream(text);
    std::array<T, kCount> numbers{};
    for (T& number : numbers)
        stream >> number;
    if (std::string more; !stream || stream >> more)
        throw PlayError(fmt::format("expected {} number(s), not \"{}\"", kCount, text));
    return numbers;
}

// Both 0 and 1e9 pass. An empty argument throws in Numbers, so a restart without delay has to be
// written "restart 0".
double Duration(const std::string& text) {
    constexpr double kLongest = 1e9;
    const auto [seconds] = Numbers<double, 1>(text);
    if (seconds < 0 || seconds > kLongest)
        throw PlayError(text + " is no number of seconds");
    return seconds;
}

Vec2 Point(const std::string& text) {
    const auto [x, y] = Numbers<float, 2>(text);
    return {x, y};
}

template <class T>
T Choose(const std::string& word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [name, value] : choices)
        if (name == word)
            return value;
    throw PlayError("unknown choice \"" + word + "\"");
}

} // namespace

std::string Driver::Answer(std::string_view line) {
    // An empty line, or one of nothing but carriage returns, has no last character to find: npos +
    // 1 wraps to 0, which leaves the line empty.
    line = line.substr(0, line.find_last_not_of('\r') + 1);
    const std::string_view command = line.substr(0, line.find(' '));
    try {
        // One space after the command is dropped and the rest kept as it stands, which matters for
        // "type". In "wait 2" the argument starts at 5; in "boot" the minimum holds the start at
        // 4, the end of the line, where substr gives an empty string instead of throwing.
        return "{\"ok\":true" + Run(command, std::string(line.substr(std::min(command.size() + 1, line.size())))) + "}";
    } catch (const std::exception& error) {
        return "{\"ok\":false" + Member("error", Quoted(error.what())) + "}";
    }
}

std::string Driver::Run(std::string_view command, const std::string& rest) {
    using Ending = AdLibraryStandIn::Ending;
    Harness& game = m_Harness;

    // Comes before the check for a game that has quit, so that the errors logged up to its end can
    // still be read.
    if (command == "log")
        return Member("lines", ListOf(game.TakeErrors(), Quoted));
    if (command == "quit") {
        game.Quit();
        m_Done = true;
        return {};
    }
    if (game.HasQuit())
        throw PlayError("the game has quit");

    if (command == "get")
        return Member("node", DescribeNode(&game.At(rest)));
    if (command == "tree")
        return Member("nodes",
                      ListOf(VisibleNodes(rest.empty() ? Stage::Get().GetRoot() : game.At(rest)), DescribeNode));
    if (command == "units")
        return DescribeField();
    if (command == "record")
        return DescribeRecord();
    if (command == "sounds")
        return Member("clips", ListOf(game.TakeSounds(), Quoted));
    if (command == "links")
        return Member("urls", ListOf(game.TakeLinks(), Quoted));
    if (command == "check")
        return Member("faults", ListOf(FindScreenFaults(), Quoted));

    // From here on the commands act and fall through to the empty return, so their answer is a
    // bare "ok". One that throws midway does not undo the frames it has already run.
    if (command == "boot")
        game.Boot();
    else if (command == "wait")
        game.Wait(Duration(rest));
    else if (command == "suspend")
        game.Suspend(Duration(rest));
    else if (command == "restart")
        game.Restart(Duration(rest));
    else if (command == "tap")
        game.Tap(rest);
    else if (command == "press")
        game.Press(Point(rest));
    else if (command == "touch")
        game.Touch(Point(rest));
    else if (command == "drag")
        std::apply(
            [&](float x, float y, float toX, float toY) {
                game.Drag({x, y}, {toX, toY});
            },
            Numbers<float, 4>(rest));
    else if (command == "type")
        game.Type(rest);
    else if (command == "shot")
        SaveScreenshot(rest);
    else if (command == "store")
        game.SetComplianceCode(Numbers<int, 1>(rest).front());
    else if (command == "ad")
        game.SetAdEnding(Choose<Ending>(rest, {{"reward", Ending::Reward},
                                               {"close", Ending::Close},
                                               {"error", Ending::Error},
                                               {"watch", Ending::ByPlayer}}));
    else if (command == "save")
        game.PutSave(Choose<void (*)(SavedData&)>(rest, {{"early", saves::Early}, {"full", saves::FullyUpgraded}}));
    else
        throw PlayError("unknown command \"" + std::string(command) + "\"");
    return {};
}

} // namespace velmora
