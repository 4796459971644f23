/*
 * Builds everything the game runs on in one holder, whose member order matters: the settings come
 * first because choosing the server writes its address into them, the engine exists before the ad
 * library and the ad client, and destruction runs the other way round. The constructor then takes
 * the startup steps in turn and ends by loading the first scene.
 */
#include "app/Game.h"

#include "ads/AdsManager.h"
#include "ads/tavrin/TavrinSdk.h"
#include "app/Settings.h"
#include "platform/java/JniJava.h"
#include "platform/scene/Stage.h"
#include "scenes/Scenes.h"
#include "standins/AdLibraryStandIn.h"
#include "standins/StandInServer.h"
#include "standins/StandInStore.h"
#include "toolkit/tween/TweenInitializer.h"

#include <ctime>

namespace velmora {
namespace {

/// Points the settings at a server, and gives the stand-in if that is the one.
std::unique_ptr<StandInServer> ChooseServer(Settings& settings, Outside outside) {
    if (!outside.serverUrl.empty())
        settings.ServerBaseUrl = outside.serverUrl;
    while (settings.ServerBaseUrl.ends_with('/'))
        settings.ServerBaseUrl.pop_back();
    if (!settings.ServerBaseUrl.empty())
        return nullptr;

    if (!outside.serverClock)
        outside.serverClock = [] { return std::time(nullptr); };
    auto server = std::make_unique<StandInServer>(std::move(outside.serverClock));
    // The address comes from the running object, so the settings can be filled in only after it is
    // made.
    settings.ServerBaseUrl = server->GetBaseUrl();
    return server;
}

std::unique_ptr<Java> ChooseAdLibrary(const Settings& settings) {
    if (settings.AdClassPath.empty())
        return std::make_unique<AdLibraryStandIn>();
    return std::make_unique<JniJava>(settings.AdClassPath);
}

} // namespace

/// Each may use those above it.
struct Game::Parts {
    Parts(const EngineSetup& setup, Outside outside)
        : server(ChooseServer(settings, std::move(outside))), engine(setup), adLibrary(ChooseAdLibrary(settings)) {}

    /// The scene goes first, since it uses all of them.
    ~Parts() { Stage::Get().Clear(); }

    Settings settings;
    std::unique_ptr<StandInServer> server;
    StandInStore store;
    Engine engine;
    std::unique_ptr<Java> adLibrary;
    Tavrin::Mediation::TavrinSdk adClient;
};

Game::Game(const EngineSetup& setup, Outside outside) : m_Parts(std::make_unique<Parts>(setup, std::move(outside))) {
    // The order counts: the ad client has to know its main thread before scene code can use it,
    // and the scenes are added before the first one is loaded.
    m_Parts->adClient.CaptureMainThreadContext();
    TweenInitializer::InitializeTweens();
    AddScenes();
    Stage::Get().LoadScene(kFirstScene);
}

// Defined here, where Parts is complete, because std::unique_ptr needs the full type to delete it.
Game::~Game() = default;

Engine& Game::GetEngine() {
    return m_Parts->engine;
}

StandInStore& Game::GetStore() {
    return m_Parts->store;
}

AdLibraryStandIn* Game::GetAdStandIn() {
    // A JniJava fails this cast, which gives null.
    return dynamic_cast<AdLibraryStandIn*>(m_Parts->adLibrary.get());
}

} // namespace velmora
