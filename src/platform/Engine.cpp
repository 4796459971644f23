/*
 * Builds the platform's services as one block and drives them through a frame in a fixed order.
 * The clock and input open the frame, HTTP is polled and posted work runs; then come fixed steps,
 * updates, scheduled work, tweens, input events, layout and late updates. Pause, focus and quit
 * notices go to live components only when the state really changes. Once m_HasQuit is set, no
 * further frame runs and no further notice goes out.
 */
#include "platform/Engine.h"

#include "platform/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Tween.h"
#include "platform/system/Application.h"
#include "platform/system/Clock.h"
#include "platform/system/Files.h"
#include "platform/system/Http.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "platform/system/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"

namespace velmora {

/// Each may use those above it. The stage is last, so that its nodes have all the others until they are gone.
struct Engine::Services {
    // Members are built in the order of their declaration below, so files is ready when
    // preferences takes it.
    explicit Services(const EngineSetup& setup)
        : random(setup.seed), application(setup.device), files(setup.dataFolder), preferences(files),
          assets(setup.assetFolder), screen(setup.screenSize), audio(setup.speaker) {}

    Log log;
    Clock clock;
    Random random;
    Application application;
    Files files;
    Preferences preferences;
    Http http;
    Assets assets;
    Screen screen;
    Audio audio;
    Input input;
    Ui ui;
    Tweens tweens;
    Scheduler scheduler;
    Stage stage;
};

Engine::Engine(const EngineSetup& setup) : m_Services(std::make_unique<Services>(setup)) {}

Engine::~Engine() = default;

void Engine::RunFrame(double elapsed) {
    if (m_HasQuit)
        return;
    Services& services = *m_Services;
    Stage& stage = services.stage;

    services.clock.BeginFrame(elapsed);
    services.input.BeginFrame();
    services.http.Poll();
    services.application.RunPosted();

    // Runs as many times as the clock grants, perhaps not at all. The FixedUpdate pass ends before
    // the LateFixedUpdate pass of the same step begins.
    while (services.clock.TakeFixedStep()) {
        stage.Run(Component::Fixed, &Component::FixedUpdate);
        stage.Run(Component::LateFixed, &Component::LateFixedUpdate);
    }
    stage.Run(Component::Frame, &Component::Update);
    services.scheduler.ResumeDue();
    services.tweens.Advance();

    // After Update, so that the field sees a touch over the panel that this very touch closes.
    for (const InputEvent& event : services.input.GetEvents())
        if (!services.application.IsQuitting())
            services.ui.Dispatch(event);

    services.ui.UpdateLayout();
    stage.Run(Component::LateFrame, &Component::LateUpdate);
    stage.EndFrame();
    // LateUpdate and EndFrame come after the first layout, so a second one takes in what they
    // changed.
    services.ui.UpdateLayout();

    if (services.application.IsQuitting())
        Quit();
}

void Engine::SetPaused(bool paused) {
    // The new state is stored even after quitting, but a repeated value, such as true twice, tells
    // nobody.
    if (std::exchange(m_Paused, paused) != paused && !m_HasQuit)
        m_Services->stage.ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(m_Services->application.m_HasFocus, focused) != focused && !m_HasQuit)
        m_Services->stage.ForEachLive([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Engine::Quit() {
    m_Services->application.Quit();
    // The flag is set before the components are told, so an OnApplicationQuit that calls Quit
    // again does not start a second round.
    if (!std::exchange(m_HasQuit, true))
        m_Services->stage.ForEachLive([](Component& component) { component.OnApplicationQuit(); });
}

} // namespace velmora
