/*
 * Starts the game on headless devices and plays it through input events at screen points. Launch
 * builds the Game and hands it the ad ending and compliance code, which the harness keeps because
 * a restart replaces the Game. Time moves in Step, which runs a frame, waits for replies and then
 * sets the server's clock; Suspend skips time without frames. The finger's calls queue their
 * events and step, so a frame has run on them by the time they return. Boot must come before
 * whatever needs the main scene.
 */
#include "playtest/Harness.h"

#include "core/field/BattleControl.h"
#include "core/frame/TipsControl.h"
#include "core/player/UserControl.h"
#include "core/startup/LoginControl.h"
#include "core/startup/PrivacyControl.h"
#include "platform/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Stage.h"
#include "platform/system/Http.h"
#include "platform/system/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "playtest/Inspect.h"
#include "standins/StandInStore.h"

namespace velmora {
namespace {

// In game time, so about 600 frames, however long they take to run.
constexpr double kBootLimit = 10;
constexpr int kDragFrames = 8;

/// Real time. A server that takes longer is left to answer in whichever frame it will.
constexpr std::chrono::seconds kReplyPatience{5};

void Push(InputEvent::Type type, Vec2 screen) {
    Input::Get().Push({.type = type, .position = screen});
}

// A node counts as within itself. The climb ends at the root, which has no parent.
bool IsWithin(const Node& node, const Node& ancestor) {
    return &node == &ancestor || (node.GetParent() && IsWithin(*node.GetParent(), ancestor));
}

// Works outwards, so in nested views the inner one scrolls first. Parts of a view outside its
// content, such as a scrollbar, do not make that view scroll.
void ScrollIntoView(const Node& node) {
    for (const Node* above = node.GetParent(); above; above = above->GetParent())
        if (ScrollView* view = above->Get<ScrollView>(); view && IsWithin(*node.GetParent(), view->GetContent()))
            view->Reveal(node);
}

bool IsRoutine(std::string_view line) {
    return line.ends_with("(存档) 没有或者错误")      // A first start.
           || line.starts_with("AudioSourceControl ") // Around a video.
           || line.starts_with(",UT")                 // The tree's values, when the settings open or close.
           || line.empty()                            // The same, with nothing bought.
           || line.starts_with("str:")                // The reply to a gift code.
           || line == "AddPlayerExp:0" || line == "AddGC val:0";
}

/// The button that leads on from the consent or the login, if it is showing.
Node* WayIn() {
    Node* button = nullptr;
    Stage::Get().ForEachLive([&button](Component& component) {
        if (const auto* consent = dynamic_cast<PrivacyControl*>(&component))
            button = consent->m_ButtonPlay2;
        else if (const auto* login = dynamic_cast<LoginControl*>(&component))
            button = login->m_ButtonPlay.Get();
    });
    // A hidden button counts as none, so Boot runs a plain frame instead of failing on a tap.
    return button && button->IsActiveInHierarchy() ? button : nullptr;
}

} // namespace

Harness::Harness(PlayOptions options) : m_Options(std::move(options)) {
    Launch();
}

// Members go in reverse order of declaration, so m_Game, the last, is gone before m_ServerTime and
// m_RunFrame.
Harness::~Harness() = default;

void Harness::Launch() {
    m_Device.m_StartTime = m_ServerTime = m_Options.time;
    // The callback reads m_ServerTime anew at each call, and so follows SyncServerClock.
    m_Game = std::make_unique<Game>(EngineSetup{m_Device, m_Speaker, m_Options.dataFolder, Assets::DefaultFolder(),
                                                m_Options.screenSize, m_Options.seed},
                                    Outside{m_Options.serverUrl, [this] { return m_ServerTime.load(); }});
    Log::Get().SetObserver([this](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(m_ErrorsMutex);
        if (level == LogLevel::Error)
            m_Errors.emplace_back(line);
    });
    if (m_Game->GetAdStandIn())
        SetAdEnding(m_AdEnding);
    SetComplianceCode(m_ComplianceCode);
    Step();
}

void Harness::Boot() {
    for (double waited = 0; Stage::Get().GetSceneName() != "Main"; waited += kFrame) {
        if (waited > kBootLimit || HasQuit())
            throw PlayError("the game is still in the scene " + Stage::Get().GetSceneName());
        if (Node* button = WayIn())
            Tap(*button);
        else
            Step();
    }
    // One more frame in Main, which is also all that Boot does when the game is already there.
    Step();
}

void Harness::Step() {
    m_RunFrame();
    AwaitReplies();
    SyncServerClock();
}

// Frames take no real time here, so without this every server would be a slow one.
void Harness::AwaitReplies() {
    // After one wait that runs out, later frames look without waiting until all replies are in. A
    // hung server thus costs five real seconds once, not in each frame.
    m_ServerHangs = !Http::Get().WaitForAll(m_ServerHangs ? std::chrono::seconds(0) : kReplyPatience);
}

// Whole seconds: 90.7 counts as 90. The sum needs GetRealtime to count from the launch, as Restart
// moves m_Options.time on.
void Harness::SyncServerClock() {
    m_ServerTime = m_Options.time + static_cast<std::int64_t>(Clock::Get().GetRealtime());
}

void Harness::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Harness::WaitUntil(const std::function<bool()>& condition, double limit) {
    // Half a second is 30 frames; rounding keeps a quotient just under a whole number from losing
    // one. The condition is tested before each frame and once after the last, so a limit of 0
    // tests it without stepping.
    for (auto frames = std::llround(limit / kFrame); !condition(); --frames) {
        if (frames <= 0 || HasQuit())
            return false;
        Step();
    }
    return true;
}

void Harness::Suspend(double seconds) {
    GetEngine().SetFocused(false);
    GetEngine().SetPaused(true);
    Clock::Get().Skip(seconds);
    // Set before the app resumes, so that a request made on resuming already sees the later time.
    SyncServerClock();
    GetEngine().SetPaused(false);
    GetEngine().SetFocused(true);
}

void Harness::Quit() {
    GetEngine().Quit();
}

bool Harness::HasQuit() const {
    return m_Game->GetEngine().HasQuit();
}

void Harness::Restart(double secondsLater) {
    Quit();
    // Read before the old game goes. Begun at 1'800'000'000, played for 60 seconds and restarted
    // 3600 later, the next one begins at 1'800'003'660.
    m_Options.time = m_ServerTime + static_cast<std::int64_t>(secondsLater);
    ++m_Options.seed;
    // Without this the new Game would be built while the old one still existed on the same data
    // folder, since the assignment in Launch destroys the old one last.
    m_Game.reset();
    Launch();
}

// The first Boot gets the record loaded. The edit changes it in memory and counts on the quit in
// Restart to store it.
void Harness::PutSave(const std::function<void(SavedData&)>& edit) {
    Boot();
    edit(Player().GetSData());
    Restart();
    Boot();
}

void Harness::Tap(std::string_view path) {
    Tap(At(path));
}

void Harness::Tap(Node& node) {
    // Scrolling works from the layout, so that must be current first. WhyNotTappable updates it
    // again after the scroll, and the centre pressed is the one it has just checked.
    Ui::Get().UpdateLayout();
    if (node.IsActiveInHierarchy())
        ScrollIntoView(node);
    if (const std::string fault = WhyNotTappable(node); !fault.empty())
        throw PlayError(fault);
    Press(Canvas::ScreenRectOf(node).Centre());
}

std::string Harness::WhyNotTappable(Node& node) const {
    if (!node.IsActiveInHierarchy())
        return node.GetPath() + " is hidden";
    Ui::Get().UpdateLayout();

    // A button's label stands for the button, and a slot for the button in it.
    const Vec2 centre = Canvas::ScreenRectOf(node).Centre();
    // A centre off the screen gets no hit test and is reported as a tap that nothing takes.
    const Widget* hit = Screen::Get().GetViewport().Contains(centre) ? Ui::Get().HitTest(centre) : nullptr;
    if (!hit)
        return "nothing takes a tap at the centre of " + node.GetPath();
    if (!IsWithin(hit->GetNode(), node) && hit != node.GetInParents<Control>())
        return hit->GetNode().GetPath() + " would take the tap meant for " + node.GetPath();
    return {};
}

void Harness::Press(Vec2 screen) {
    Push(InputEvent::Type::Press, screen);
    Push(InputEvent::Type::Release, screen);
    Step();
}

// Takes nine frames. The press gets one to itself, seven moves follow one a frame, and the eighth,
// which lands on the end point, shares the last with the release. From x = 0 to 80 each move is
// 10.
void Harness::Drag(Vec2 from, Vec2 to) {
    Push(InputEvent::Type::Press, from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Step();
        Push(InputEvent::Type::Move, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    }
    Push(InputEvent::Type::Release, to);
    Step();
}

void Harness::Touch(Vec2 position) {
    Press(ScreenPointOf(position));
}

Vec2 Harness::ScreenPointOf(Vec2 position) const {
    if (!BattleControl::Instance || !Camera::Main())
        throw PlayError("there is no field");
    return Camera::Main()->WorldToScreenPoint(BattleControl::Instance->GetNode().GetWorldTransform().Apply(position));
}

void Harness::Type(const std::string& text) {
    if (!Ui::Get().GetFocus())
        throw PlayError("no input field has the focus");
    Input::Get().Push({.type = InputEvent::Type::Text, .text = text});
    Step();
}

Node& Harness::At(std::string_view path) const {
    Node* node = FindNode(path);
    if (!node)
        throw PlayError("there is no " + std::string(path));
    return *node;
}

bool Harness::IsVisible(std::string_view path) const {
    const Node* node = FindNode(path);
    return node && node->IsActiveInHierarchy();
}

// The reference is the Text's own, so copy it before running frames that may change it.
const std::string& Harness::TextOf(std::string_view path) const {
    return At(path).At<Text>().GetText();
}

bool Harness::IsInteractable(std::string_view path) const {
    return At(path).At<Control>().IsInteractable();
}

std::vector<std::string> Harness::GetAlerts() const {
    std::vector<std::string> alerts;
    if (TipsControl::Instance)
        for (const auto& tip : TipsControl::Instance->GetNode().GetChildren())
            if (tip->GetName() == "Alert" && tip->IsActive())
                alerts.push_back(tip->At<Text>("Text").GetText());
    return alerts;
}

std::vector<std::string> Harness::TakeErrors() {
    const std::scoped_lock lock(m_ErrorsMutex);
    return std::exchange(m_Errors, {});
}

// The routine lines are taken as well, so a later TakeErrors does not give them.
std::vector<std::string> Harness::TakeUnexpectedErrors() {
    std::vector<std::string> errors = TakeErrors();
    std::erase_if(errors, IsRoutine);
    return errors;
}

void Harness::SetAdEnding(AdLibraryStandIn::Ending ending) {
    AdLibraryStandIn* ads = m_Game->GetAdStandIn();
    if (!ads)
        throw PlayError("this build uses a real ad library, which cannot be steered");
    // Kept after the check, so a call that throws leaves the earlier choice for the next launch.
    m_AdEnding = ending;
    ads->SetEnding(ending);
}

void Harness::SetComplianceCode(int code) {
    m_ComplianceCode = code;
    m_Game->GetStore().SetComplianceCode(code);
}

} // namespace velmora
