#pragma once

// The game's composition booted in a world whose scenes are written in code: a start scene with the
// components MainInstaller binds (how many of each is up to the test), the two lobby scenes, and
// platform stand-ins whose store journals every write of the saved record.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/src/GameContent.h"
#include "battle-ui/arrows/ArrowsManager.h"
#include "battle-ui/bars/HPBarsController.h"
#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battle-ui/markers/TargetAcquisitionPanel.h"
#include "battle-ui/preview/TextureObjectsRenderingController.h"
#include "battle-ui/screens/BetweenWavesScreen.h"
#include "battle-ui/screens/LoseScreen.h"
#include "battle-ui/screens/RewardItemsScreen.h"
#include "battle-ui/screens/WinScreen.h"
#include "battle-ui/waves/WaveCellsController.h"
#include "drone/camera/ImpulseController.h"
#include "engine/audio/RecordingAudioManager.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/di/ContainerSystem.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/InMemoryKeyValueStore.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/scene/CodeSceneSource.h"
#include "engine/scene/World.h"
#include "engine/sdk/LocalAdMediationSdk.h"
#include "engine/sdk/LocalAnalyticsSdk.h"
#include "engine/sdk/LocalAttributionSdk.h"
#include "engine/sdk/LocalSocialSdk.h"
#include "engine/sdk/SdkAccountSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "foundation/composition/GameComposition.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/ILevelTimer.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/installers/LobbyInstaller.h"
#include "foundation/installers/MainInstaller.h"
#include "foundation/screens/LoadingScreen.h"
#include "foundation/screens/UIScreensController.h"
#include "foundation/sound/EngineEventsHandler.h"
#include "lobby/model/PlayerDroneView.h"
#include "lobby/screens/LobbyScreen.h"
#include "lobby/settings/SettingsScreen.h"
#include "lobby/shelf/ContactItemsPanel.h"

namespace Game::Scripts::Installers::Testing {

using Journal = std::vector<std::string>;

// An in-memory store that tells the test about every read and write of a key.
class JournalingStore final : public engine::IKeyValueStore {
public:
    // Reports before the value is fetched. The check is needed because calling an empty
    // std::function throws.
    std::string GetString(const std::string& key) const override {
        if (onRead) onRead(key);
        return store.GetString(key);
    }
    bool HasKey(const std::string& key) const override { return store.HasKey(key); }
    void SetString(const std::string& key, const std::string& value) override {
        // Stores first and reports afterwards, so a write hook can call GetString() with the key
        // and get the new value. That call goes through onRead too, if it is set.
        store.SetString(key, value);
        if (onWrite) onWrite(key);
    }
    // Deleting, saving and HasKey() pass straight through and are not reported.
    void DeleteKey(const std::string& key) override { store.DeleteKey(key); }
    void Save() override { store.Save(); }

    // Either hook may be left empty, or be set and cleared between calls. They run inside the
    // store call that triggers them, so what they record falls in line with the caller's other
    // effects.
    std::function<void(const std::string& key)> onRead;
    std::function<void(const std::string& key)> onWrite;

private:
    engine::InMemoryKeyValueStore store;
};

// How many of each component MainInstaller binds from the hierarchy the start scene holds.
struct StartSceneParts {
    // One of each is the complete scene. A test changes a count to leave a part out with 0 or to
    // double it with 2; the other parts stay as they are.
    int engineEventsHandlers = 1;
    int cameras = 1;
    int screensControllers = 1;
    int loadingScreens = 1;
    int winScreens = 1;
    int hudScreens = 1;
    int betweenWavesScreens = 1;
    int arrowsManagers = 1;
    int hpBarsControllers = 1;
    int acquisitionPanels = 1;
    int impulseControllers = 1;
    int previewRenderers = 1;
    int rewardItemsScreens = 1;
    int loseScreens = 1;
};

// Gives "Env0" to "Env4" and "Gm0" to "Gm4". They are only names in the config: the fixture adds
// scenes for the lobby pair and the start scene, not for these levels.
inline Configs::RootConfig LobbyAndFiveLevels() {
    Configs::RootConfig config;
    for (int i = 0; i < 5; ++i) {
        config.sceneConfig.environmentLevels.push_back({"Env" + std::to_string(i), true, false});
        config.sceneConfig.gamePlayLevels.push_back("Gm" + std::to_string(i));
    }
    // The two lobby names must match those under which the fixture's constructor adds its scenes,
    // or the lobby road would ask for scenes the source does not have.
    config.sceneConfig.lobbyArtScene = "LobbyArt";
    config.sceneConfig.lobbyTechScene = "LobbyTech";
    return config;
}

class BootFixture : public ::testing::Test {
protected:
    BootFixture() {
        engine::Services& services = world.GetServices();
        // Registers the components before Injectors() is handed on, so the world gets the
        // injectors of a filled registry.
        composition.RegisterComponents(components);
        services.Provide(components.Injectors());
        services.Provide<engine::IKeyValueStore>(store);
        services.Provide<engine::IApplication>(application);
        services.Provide<engine::IHaptics>(haptics);
        services.Provide<engine::IAudioManager>(audio);
        services.Provide<engine::IAdMediationSdk>(ads);
        services.Provide<engine::IAnalyticsSdk>(analytics);
        services.Provide<engine::IAttributionSdk>(attribution);
        services.Provide<engine::ISocialSdk>(social);
        services.Provide<engine::SdkAccountSettings>(accounts);
        // The source is shared, so the start scene that Boot() adds later reaches the scene
        // manager as well.
        world.GetSceneManager().SetSource(source);
        source->Add("LobbyArt", [](engine::Scene& scene, engine::World&) { scene.CreateRoot("Floor"); });
        source->Add("LobbyTech", [](engine::Scene& scene, engine::World&) {
            engine::GameObject& object = scene.CreateRoot("SceneContext");
            auto& installer = object.AddComponent<LobbyInstaller>();
            // The lobby's own installer goes into a scene context, which gives this scene the
            // scope that tests look up through SceneScope().
            object.AddComponent<engine::di::SceneContext>().AddInstaller(installer);
            scene.CreateRoot("Shelf").AddComponent<Lobby::ContactItemsPanel>();
            scene.CreateRoot("PlayerDrone").AddComponent<Units::PlayerDroneView>().updateOnStart = false;
        });
    }

    // Adds the start scene and boots; what the boot throws reaches the test.
    void Boot(StartSceneParts parts = {}) {
        // The counts are captured by value, because the scene is filled from a callback and must
        // not depend on the argument's lifetime. The callback also holds this, so the source must
        // not build the scene once the fixture is gone.
        source->Add("Start",
                    [this, parts](engine::Scene& scene, engine::World&) { FillStartScene(scene, parts); });
        // Hooks meant to hear the start-up have to be set before this call, as the initialise
        // hooks run inside it.
        composition.Boot(world, content, source.get());
    }

    // Steps until the lobby road is announced, or fails after many frames.
    void RunToLobby() {
        // Looks at the log before each step, so it returns at once if the lobby was already
        // announced, and gives up after 300 frames. It matches the text of the log line, so a
        // change of that wording makes every wait here fail.
        for (int frame = 0; frame < 300 && !log.Contains("OnSceneLoaded(Lobby)"); ++frame) world.Step();
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(log.Contains("OnSceneLoaded(Lobby)")) << ::testing::PrintToString(log.Lines());
    }

    // Call this and the accessors below only after Boot(): until then the start scene has no
    // scope, and the pointer is dereferenced unchecked.
    engine::di::Scope& Application() { return *container.SceneScope(world.GetSceneManager().StartScene()); }
    Scripts::Infrastructure::LevelEvents& Bus() {
        return Application().Resolve<Scripts::Infrastructure::LevelEvents>();
    }
    Scripts::Infrastructure::IPlayerDataController& Data() {
        return Application().Resolve<Scripts::Infrastructure::IPlayerDataController>();
    }
    Scripts::Infrastructure::ILevelTimer& Timer() {
        return Application().Resolve<Scripts::Infrastructure::ILevelTimer>();
    }

    // Runs before any member is destroyed, and so before the world's teardown writes its last
    // save. By now the test body has returned, and locals that a hook captured by reference no
    // longer exist.
    ~BootFixture() override {
        // The world's teardown still saves; the journal's readers may not outlive the scopes.
        store.onRead = nullptr;
        store.onWrite = nullptr;
    }

    // Read by the start scene as it is built: the scene flow opens it for every load.
    std::function<void()> onLoadingScreenOpens;

    // Declared first, so it is destroyed last and still captures what the other members log while
    // they go.
    engine::LogCapture log;
    Journal journal;
    JournalingStore store;
    engine::Application application{"2.18"};
    engine::RecordingHaptics haptics;
    engine::RecordingAudioManager audio{engine::SoundBank{}};
    engine::LocalAdMediationSdk ads;
    engine::LocalAnalyticsSdk analytics;
    engine::LocalAttributionSdk attribution;
    engine::LocalSocialSdk social;
    engine::SdkAccountSettings accounts;  // not configured: the ad service stays idle
    // Takes the content root of the source tree but replaces the root config with the small one
    // built above.
    const dronegame::GameContent content{engine::ContentRoot::SourceTree(), {}, LobbyAndFiveLevels(), {}};
    Composition::GameComposition composition;
    engine::ComponentRegistry components;
    engine::World world;
    // The systems are added to the world in the order of these three lines, before the
    // constructor's body runs. The members are references to what AddSystem() returns, not copies.
    engine::Input& input = world.AddSystem<engine::Input>(world.GetTime());
    engine::CameraSystem& cameras = world.AddSystem<engine::CameraSystem>();
    engine::di::ContainerSystem& container = world.AddSystem<engine::di::ContainerSystem>(world);
    // Held by shared pointer because the scene manager is given it as well.
    std::shared_ptr<engine::CodeSceneSource> source = std::make_shared<engine::CodeSceneSource>();

private:
    // Called by the source when the start scene is built. Each loop makes one root object per part
    // and appends the index to its name: with cameras at 2 the scene gets "Camera0" and "Camera1",
    // and with 0 the loop adds nothing.
    void FillStartScene(engine::Scene& scene, const StartSceneParts& parts) {
        engine::GameObject& contextObject = scene.CreateRoot("SceneContext");
        auto& installer = contextObject.AddComponent<MainInstaller>();
        // The installer is added to the context while the scene is still being filled, so it is in
        // place before the scope is built.
        contextObject.AddComponent<engine::di::SceneContext>().AddInstaller(installer);
        for (int i = 0; i < parts.engineEventsHandlers; ++i) {
            scene.CreateRoot("EngineEvents" + std::to_string(i))
                .AddComponent<Scripts::Infrastructure::EngineEventsHandler>();
        }
        for (int i = 0; i < parts.impulseControllers; ++i) {
            scene.CreateRoot("CameraShakes" + std::to_string(i))
                .AddComponent<Scripts::Drone::ImpulseController>();
        }
        for (int i = 0; i < parts.cameras; ++i) {
            engine::GameObject& camera = scene.CreateRoot("Camera" + std::to_string(i));
            // Each camera gets the same tag, so a test that asks for two has two candidates for
            // the main camera.
            camera.SetTag("MainCamera");
            camera.AddComponent<engine::Camera>();
        }
        for (int i = 0; i < parts.screensControllers; ++i) {
            scene.CreateRoot("Canvas" + std::to_string(i)).AddComponent<UI::UIScreensController>();
        }
        for (int i = 0; i < parts.winScreens; ++i) {
            engine::GameObject& object = scene.CreateRoot("Win" + std::to_string(i));
            // The CanvasGroup goes on before the screen, here and on the other objects that carry
            // one, so it is already there when the screen is added.
            object.AddComponent<engine::CanvasGroup>();
            object.AddComponent<UI::WinScreen>();
        }
        for (int i = 0; i < parts.previewRenderers; ++i) {
            scene.CreateRoot("Preview" + std::to_string(i)).AddComponent<TextureObjectsRenderingController>();
        }
        for (int i = 0; i < parts.rewardItemsScreens; ++i) {
            engine::GameObject& object = scene.CreateRoot("RewardItems" + std::to_string(i));
            object.AddComponent<engine::CanvasGroup>();
            object.AddComponent<UI::RewardItemsScreen>();
        }
        for (int i = 0; i < parts.loseScreens; ++i) {
            engine::GameObject& object = scene.CreateRoot("Lose" + std::to_string(i));
            object.AddComponent<engine::CanvasGroup>();
            object.AddComponent<UI::LoseScreen>();
        }
        for (int i = 0; i < parts.arrowsManagers; ++i) {
            engine::GameObject& object = scene.CreateRoot("Arrows" + std::to_string(i));
            object.AddComponent<engine::CanvasGroup>();
            object.AddComponent<UI::ArrowsManager>();
        }
        for (int i = 0; i < parts.hpBarsControllers; ++i) {
            engine::GameObject& object = scene.CreateRoot("Bars" + std::to_string(i));
            object.AddComponent<engine::CanvasGroup>();
            object.AddComponent<UI::HPBarsController>();
        }
        for (int i = 0; i < parts.acquisitionPanels; ++i) {
            scene.CreateRoot("LockMarkers" + std::to_string(i)).AddComponent<UI::TargetAcquisitionPanel>();
        }
        for (int i = 0; i < parts.loadingScreens; ++i) {
            engine::GameObject& object = scene.CreateRoot("Loading" + std::to_string(i));
            object.AddComponent<engine::CanvasGroup>();
            auto& loading = object.AddComponent<UI::LoadingScreen>();
            // The slider sits on a child object and is wired by hand, since no scene asset fills
            // the field.
            loading.progress = object.CreateChild("Progress").AddComponent<engine::Slider>();
            // The hook is looked up when the screen opens, not when the scene is built, so a test
            // may set it late or leave it empty. With several loading screens they all call the
            // same hook.
            loading.OnScreenOpenStart().Subscribe(loading, [this] {
                if (onLoadingScreenOpens) onLoadingScreenOpens();
            });
        }
        // Bound and injected, but inactive: these tests are about the services, not the HUD's elements.
        for (int i = 0; i < parts.hudScreens; ++i) {
            engine::GameObject& object = scene.CreateRoot("HUD" + std::to_string(i));
            // Switched off before the components are added, so they are never on an active object.
            object.SetActive(false);
            object.AddComponent<engine::CanvasGroup>();
            object.AddComponent<UI::DroneGameplayScreen>();
        }
        for (int i = 0; i < parts.betweenWavesScreens; ++i) {
            engine::GameObject& object = scene.CreateRoot("BetweenWaves" + std::to_string(i));
            object.AddComponent<engine::CanvasGroup>();
            object.AddComponent<UI::BetweenWavesScreen>();
        }
        // The wave strip, the lobby screen and the settings screen are made once each, whatever
        // the counts say.
        scene.CreateRoot("WaveStrip").AddComponent<UI::WaveCellsController>();
        engine::GameObject& lobbyScreen = scene.CreateRoot("LobbyScreen");
        lobbyScreen.AddComponent<engine::CanvasGroup>();
        lobbyScreen.AddComponent<UI::LobbyScreen>();
        // Bound and injected, but inactive, as the HUD.
        engine::GameObject& settingsScreen = scene.CreateRoot("SettingsScreen");
        // Comes before the components for the same reason as on the HUD objects.
        settingsScreen.SetActive(false);
        settingsScreen.AddComponent<engine::CanvasGroup>();
        settingsScreen.AddComponent<UI::SettingsScreen>();
    }
};

}  // namespace Game::Scripts::Installers::Testing
