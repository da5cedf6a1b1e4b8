/*
 * Builds a working lobby for tests: the constructor prepares a world with a camera and a drop
 * zone, Build binds fakes into a dependency scope and wakes the screen and the shelf, and time
 * then moves when a test steps the world. A test fills the catalogue first, calls Build, and may
 * then let AddDrones put the drones on the shelf. The fakes write to one shared journal, so the
 * order of effects across services can be checked. Members are declared in dependency order,
 * because C++ initialises them in that order and destroys them in reverse.
 */
#pragma once

// A lobby in a world of twentieth-of-a-second frames: a main camera at (0, 0, -10) looking along +z,
// a physics world, the lobby screen with its arrows and warning label, and a shelf whose item
// template (collider, view root, card) and models are written in code. A catalogue of drones and
// guns is set up by the test before Build; the services are the journaling stand-ins.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/di/ComponentInjectors.h"
#include "engine/di/IInstaller.h"
#include "engine/di/Inject.h"
#include "engine/di/Resolver.h"
#include "engine/di/Scope.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/visual/Material.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleSystem.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/EffectsConfig.h"
#include "foundation/events/LevelEvents.h"
#include "lobby/screens/BoosterBtn.h"
#include "lobby/screens/ContactItemCanvas.h"
#include "lobby/screens/LobbyScreen.h"
#include "lobby/shelf/ContactItem.h"
#include "lobby/shelf/ContactItemsPanel.h"
#include "lobby/shelf/ContactZone.h"
#include "tests/lobby/LobbyFakes.h"

namespace Game::Lobby::Testing {

using Scripts::Lobby::ContactItem;
using Scripts::Lobby::ContactItemsPanel;

// Gives the world a fixed step of 0.05 s, so twenty steps make one second and timings in tests can
// be counted in whole frames.
inline engine::WorldSettings TwentiethSecondFrames() {
    engine::WorldSettings settings;
    settings.secondsPerFrame = 0.05;
    return settings;
}

// Adapts a callable to the installer interface, so a fixture can write its bindings as a lambda
// that reads its own members at the moment the bindings are installed.
class BindingInstaller final : public engine::di::IInstaller {
public:
    explicit BindingInstaller(std::function<void(engine::di::ScopeBuilder&)> install)
        : install(std::move(install)) {}
    void InstallBindings(engine::di::ScopeBuilder& builder) override { install(builder); }

private:
    std::function<void(engine::di::ScopeBuilder&)> install;
};

// Wraps an asset made in code in a handle that looks like a loaded one. Callers name both types:
// Handle appears only as the return type and cannot be deduced, and naming Asset lets a pointer to
// a concrete template convert to a pointer to the factory interface.
template <class Asset, class Handle>
Handle HandleTo(std::string path, std::shared_ptr<Asset> asset) {
    Handle handle;
    handle.path = std::move(path);
    handle.asset = std::move(asset);
    return handle;
}

// The name serves both as the handle's path and as the template's own name; the fill callback adds
// the components and children of an object made from it.
inline engine::TemplateHandle TemplateOf(const std::string& name, engine::ObjectTemplate::Fill fill) {
    return HandleTo<const engine::IObjectFactory, engine::TemplateHandle>(
        name, std::make_shared<engine::ObjectTemplate>(name, std::move(fill)));
}

// A derived fixture may add catalogue entries in its own constructor, since the base is complete
// by then, but the pointers to the screen, boosters and panel stay null until Build.
class LobbyFixture : public ::testing::Test {
protected:
    LobbyFixture() {
        // The shelf's items are made from a template while the test runs and do not pass through
        // Wake, so the world's services need injectors for the two component types on that
        // template.
        injectors.Add<ContactItem>();
        injectors.Add<UI::ContactItemCanvas>();
        world.GetServices().Provide(injectors);
        // The fake keeps a pointer to the catalogue, so entries added later in the test are
        // visible to it as well.
        data.catalogue = &catalogue;
        cameraObject.SetTag(std::string(engine::Camera::mainCameraTag));
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        zone.GetTransform().SetPosition({0.0f, 2.0f, 5.0f});
        // A unit cube around (0, 2, 5): it spans -0.5 to 0.5 in x, 1.5 to 2.5 in y and 4.5 to 5.5
        // in z, which puts its centre 15 units in front of the camera.
        zone.AddComponent<engine::BoxCollider>().SetSize({1.0f, 1.0f, 1.0f});
        zone.AddComponent<Scripts::Lobby::ContactZone>();
    }

    // A catalogue entry with its saved status entry.
    Configs::DroneData& AddDrone(int levelToOpen, int cost, bool isReward, bool purchased = false,
                                 int seenAds = 0) {
        Configs::DroneData drone;
        // The id is the entry's position in the catalogue, and the level and analytic name follow
        // from it: the third drone gets ID 2, level 3 and "Rw_Drone_2".
        drone.ID = static_cast<int>(catalogue.dronesData.size());
        drone.DroneViewPrefab = model;
        drone.levelToOpen = levelToOpen;
        drone.level = drone.ID + 1;
        drone.cost = cost;
        drone.isReward = isReward;
        drone.forAnalyticName = "Rw_Drone_" + std::to_string(drone.ID);
        // The status carries the same id as the catalogue entry, which is how the two are matched;
        // their positions in the two lists need not agree.
        data.data.DronePurchaseStatuses.emplace_back(drone.ID, purchased, seenAds);
        catalogue.dronesData.push_back(drone);
        // The reference points into a vector, so adding another drone may invalidate it. Finish
        // changing one entry before adding the next.
        return catalogue.dronesData.back();
    }
    // Guns are numbered separately from drones, again from 0, and start unpurchased. The returned
    // reference lasts until the next gun is added.
    Configs::MachineGunData& AddGun(int levelToOpen, int cost, bool isReward) {
        Configs::MachineGunData gun;
        gun.ID = static_cast<int>(catalogue.machineGunsData.size());
        gun.ViewPrefab = model;
        gun.levelToOpen = levelToOpen;
        gun.cost = cost;
        gun.isReward = isReward;
        data.data.MachineGunPurchaseStatuses.emplace_back(gun.ID, false);
        catalogue.machineGunsData.push_back(gun);
        return catalogue.machineGunsData.back();
    }

    // Binds the services, wakes the screen and the shelf; the shelf stands rotated half a turn, as in
    // the lobby scene, so its local x is world -x.
    void Build() {
        catalogue.lockerView = padlock;
        // The screen must exist before the scope is installed, because the installer dereferences
        // its pointer to bind it.
        MakeScreen();
        scope.Install(installer);
        scope.Build();
        scope.Initialize();
        // Injection comes before activation: the screen's object was made inactive, so the
        // component has its dependencies by the time it wakes.
        Wake(*screen);
        screen->GetGameObject().SetActive(true);
        engine::GameObject& shelfObject = world.GetSceneManager().StartScene().CreateRoot("Shelf");
        // Switched off before the panel is added, so that adding the component does not wake it
        // without its dependencies.
        shelfObject.SetActive(false);
        shelfObject.GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
        shelfObject.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        panel = &Wake(shelfObject.AddComponent<ContactItemsPanel>());
        // Set while the shelf is still inactive, so the panel already has its item template when
        // the next line wakes it.
        panel->item = itemTemplate;
        shelfObject.SetActive(true);
    }

    // Puts the whole catalogue on the shelf in catalogue order. Needs Build first, since the panel
    // is null until then, and entries added to the catalogue afterwards are not picked up.
    void AddDrones() {
        for (const Configs::DroneData& drone : catalogue.dronesData) {
            // The id is copied into the buy callback because the loop's reference is gone when the
            // callback runs. The journal line is written before the purchase, so "buy 1" precedes
            // whatever the fake records for it. The stream of watched ads comes from the fixture's
            // own fake, even when adsService points at another one.
            panel->AddDroneItem(
                drone.ID,
                [this, id = drone.ID] {
                    journal.push_back("buy " + std::to_string(id));
                    data.BuyDrone(id);
                },
                {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, engine::Vector3::zero,
                [this] { journal.push_back("drag start action"); },
                [this] { journal.push_back("drag end action"); }, ads.OnVideoAdsWatch().AsObservable());
        }
    }

    // A page or slot out of range throws from at(). A slot can also stand empty, and this
    // dereferences it unchecked, so the test must name a filled one.
    ContactItem& ItemAt(int page, int slot) { return *panel->Pages().at(page).Items().at(slot); }
    engine::Vector3 ScreenOf(engine::Vector3 world) const { return camera.WorldToScreenPoint(world); }
    // Projects a world point through the camera and keeps x and y, so a test can aim a pointer at
    // an object by its place in the world instead of by pixels.
    engine::PointerEventData PointerAt(engine::Vector3 worldPoint) const {
        engine::PointerEventData pointer;
        const engine::Vector3 screen = ScreenOf(worldPoint);
        pointer.position = {screen.x, screen.y};
        return pointer;
    }
    // Advances the world by whole steps; Frames(20) is one second of unscaled time.
    void Frames(int count) { world.Step(count); }

    // Declared first, so it exists before the world and the fakes are made and is destroyed after
    // them.
    engine::LogCapture log;
    // The fakes below are constructed with this journal, so it has to stand above them.
    Journal journal;
    engine::di::ComponentInjectors injectors;
    engine::World world{TwentiethSecondFrames()};
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>(world.GetServices());
    engine::CameraSystem& cameras = world.AddSystem<engine::CameraSystem>();
    // Calls made by the test between frames play in this world, as a callback's would.
    engine::CurrentWorldScope current = world.MakeCurrent();
    FakeAds ads{journal};
    // What the scope binds as the ads service; a test may point it at another before Build.
    Scripts::Services::IAdsController* adsService = &ads;
    FakePlayerData data{journal};
    RecordingVibration vibration{journal};
    RecordingSound sound{journal};
    engine::Application application{"2.18"};
    Scripts::Infrastructure::LevelEvents levelEvents;
    Configs::DronesConfig catalogue;
    Configs::EffectsConfig effects;
    engine::GameObject& cameraObject = world.GetSceneManager().StartScene().CreateRoot("Main Camera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    engine::GameObject& zone = world.GetSceneManager().StartScene().CreateRoot("Zone");

    std::shared_ptr<engine::Material> grey = std::make_shared<engine::Material>("grey");
    // The shared look of drones and guns: a mesh with a particle child, so code that handles a
    // model's renderers and its particles has one of each to work on.
    engine::TemplateHandle model = TemplateOf("Model", [](engine::GameObject& root) {
        root.AddComponent<engine::MeshRenderer>();
        root.CreateChild("Sparks").AddComponent<engine::ParticleSystem>();
    });
    engine::TemplateHandle padlock =
        TemplateOf("Padlock", [](engine::GameObject& root) { root.AddComponent<engine::MeshRenderer>(); });
    engine::ParticleEffectHandle confetti =
        HandleTo<const engine::IObjectFactory, engine::ParticleEffectHandle>(
            "Confetti", std::make_shared<engine::ObjectTemplate>("Confetti", [](engine::GameObject& root) {
                auto& particles = root.AddComponent<engine::ParticleSystem>();
                // At 0.05 s a frame, 0.2 s is four frames, which keeps tests that wait for the
                // effect short.
                particles.SetDuration(0.2f);
                particles.SetStartLifetime(0.2f);
                particles.SetLoop(true);
                // The effect stays still when its object is made, so seeing it play means that
                // some code started it.
                particles.SetPlayOnAwake(false);
            }));
    // The fill reads the grey material and the confetti handle through the fixture when an item is
    // made; both are declared above it.
    engine::TemplateHandle itemTemplate = TemplateOf("ShelfItem", [this](engine::GameObject& root) {
        auto& item = root.AddComponent<ContactItem>();
        root.AddComponent<engine::BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
        root.CreateChild("ViewRoot");
        engine::GameObject& card = root.CreateChild("Card");
        auto& canvas = card.AddComponent<UI::ContactItemCanvas>();
        // These references stand in for what a scene file would wire up. A new reference on the
        // card has to be set here too, or it stays empty in the tests built on this fixture.
        item.canvas = canvas;
        item.disableMaterial = HandleTo<engine::Material, engine::MaterialHandle>("grey", grey);
        canvas.confettiEffect = confetti;
        canvas.btn = card.CreateChild("Button").AddComponent<engine::Button>();
        canvas.costLbl = card.CreateChild("Cost").AddComponent<engine::Text>();
        canvas.lvlLbl = card.CreateChild("Level").AddComponent<engine::Text>();
        canvas.openLvlLbl = card.CreateChild("OpenLevel").AddComponent<engine::Text>();
        canvas.numberOfRewards = card.CreateChild("Counter").AddComponent<engine::Text>();
        canvas.lockRewardLvlLbl = card.CreateChild("RewardLockLevel").AddComponent<engine::Text>();
        canvas.lockItem = card.CreateChild("Lock");
        canvas.lockRewardPanel = card.CreateChild("RewardLock");
        canvas.emptyLockItem = card.CreateChild("Empty");
        canvas.rewardIcon = card.CreateChild("RewardIcon");
        canvas.rewardLoadingIcon = card.CreateChild("Loading");
        canvas.rewardLoadedIcon = card.CreateChild("Loaded");
        // The counter, both locks and the empty marker start hidden, while the reward, loading and
        // loaded icons stay active. A test that finds one of the hidden objects shown therefore
        // knows that code turned it on.
        canvas.numberOfRewards->GetGameObject().SetActive(false);
        canvas.lockItem->SetActive(false);
        canvas.lockRewardPanel->SetActive(false);
        canvas.emptyLockItem->SetActive(false);
    });

    // The fakes are bound under their interfaces, which are the types the lobby code asks for. The
    // ads service needs no explicit type, because its pointer is already of the interface type.
    BindingInstaller installer{[this](engine::di::ScopeBuilder& builder) {
        builder.BindInstance(camera);
        builder.BindInstance(physics);
        builder.BindInstance(levelEvents);
        builder.BindInstance<engine::IApplication>(application);
        builder.BindInstance(*adsService);
        builder.BindInstance<Scripts::Infrastructure::IPlayerDataController>(data);
        builder.BindInstance<Scripts::Infrastructure::IVibrationController>(vibration);
        builder.BindInstance<Scripts::Infrastructure::ISoundController>(sound);
        builder.BindInstance(catalogue);
        builder.BindInstance(effects);
        builder.BindInstance(*screen);
    }};
    // Declared after the world and the bound objects, so it is destroyed before them.
    engine::di::Scope scope{"lobby", world.GetServices(), nullptr};

    UI::LobbyScreen* screen = nullptr;
    UI::BoosterBtn* airStrike = nullptr;
    UI::BoosterBtn* specialRocket = nullptr;
    ContactItemsPanel* panel = nullptr;

    // Injects a component of an inactive object from the lobby scope, so it may wake.
    template <class T>
    T& Wake(T& component) {
        // The text names who is asking. Nothing is activated here: the caller switches the object
        // on afterwards.
        engine::di::Resolver resolver(scope, "a test's component");
        engine::di::Inject(component, resolver);
        // Injecting by hand bypasses the world's own injection, so the component is marked as done
        // here.
        component.MarkInjected();
        return component;
    }

private:
    // The booster starts as an unusable button with its ad icon hidden, so a test can tell when
    // the screen enables it or offers an ad. It lives as long as its parent object, and the
    // returned reference no longer.
    static UI::BoosterBtn& MakeBooster(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = parent.CreateChild(name);
        auto& booster = object.AddComponent<UI::BoosterBtn>();
        booster.btn = object.AddComponent<engine::Button>();
        booster.btn->SetInteractable(false);
        booster.number = object.CreateChild("Count").AddComponent<engine::Text>();
        booster.rewardIcon = object.CreateChild("Ad").AddComponent<engine::Image>();
        booster.rewardIcon->GetGameObject().SetActive(false);
        booster.stringIncrement = "x";
        return booster;
    }

    // Builds the screen inactive and leaves it so: Build injects it first and then activates it.
    void MakeScreen() {
        engine::GameObject& object = world.GetSceneManager().StartScene().CreateRoot("LobbyScreen");
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        object.AddComponent<engine::CanvasGroup>();
        screen = &object.AddComponent<UI::LobbyScreen>();
        // The order matters: index 0 is the left arrow and index 1 the right one.
        for (const char* name : {"Left", "Right"}) {
            screen->arrows.emplace_back(object.CreateChild(name).AddComponent<engine::Button>());
        }
        engine::GameObject& warning = object.CreateChild("Warning");
        warning.AddComponent<engine::RectTransform>();
        screen->failPurchaseText = warning.AddComponent<engine::Text>();
        airStrike = &MakeBooster(object, "AirStrike");
        specialRocket = &MakeBooster(object, "SpecialRocket");
        screen->airStrikeBoosterBtn = *airStrike;
        screen->specialRocketBoosterBtn = *specialRocket;
    }
};

}  // namespace Game::Lobby::Testing
