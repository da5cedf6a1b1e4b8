/*
 * Builds a small world in which the real rocket launcher can find, lock on and hit an enemy, and
 * records what it does. The constructor makes the scene and fills the configs; ArmedLauncher then
 * starts the HUD, builds the gameplay scope, injects the weapons, activates them and runs the
 * first frame. Anything the launcher reads at start, such as a prefab or the enemy's place, has to
 * be changed before ArmedLauncher. Afterwards tests press with Hold or FireSalvo, pass time with
 * Frames or FramesUntil, and read the counters and lists that the subscriptions fill.
 */
#pragma once

// The rocket launcher on a gameplay scope over the HUD fixture's application scope: a main camera at
// (0, 10, 0) looking down at an enemy standing on flat ground 20 m ahead, the view detector and the
// lock-marker panel, a registry of fake targets, recorded lock sounds and haptics, a rocket template
// and a catalogue of one rocket (and one gun, which the weapon selection needs) whose parameters each
// test sets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle-ui/markers/FollowAcquisitionPoint.h"
#include "battle-ui/markers/TargetAcquisitionPanel.h"
#include "battlefield/units/UnitDetector.h"
#include "drone/camera/EnemyCameraDetector.h"
#include "drone/camera/ImpulseController.h"
#include "drone/installers/DroneWeaponInstaller.h"
#include "drone/weapons/DroneWeaponController.h"
#include "drone/weapons/MachineGunController.h"
#include "drone/weapons/Rocket.h"
#include "drone/weapons/RocketController.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/di/Inject.h"
#include "engine/di/Resolver.h"
#include "engine/di/ScopeObjects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/configs/EffectsConfig.h"
#include "foundation/sound/ISoundController.h"
#include "foundation/sound/IVibrationController.h"
#include "tests/battle-ui/hud/HudFixture.h"
#include "tests/battlefield/units/UnitDetectorFakes.h"

namespace Game::Scripts::Drone::LauncherTesting {

using Configs::RocketParameterType;
using Units::Testing::FakeTarget;
using Units::Testing::FakeUnitsContainer;

// The lock sounds, in order: "Detection", "Aiming", "Stop".
class LockSounds final : public Infrastructure::ISoundController {
public:
    // The sounds without a journal entry are ignored on purpose of the list below: only the three
    // lock sounds are recorded, so tests can compare the latest entry directly.
    void PlayEnemyCarDeathSound() override {}
    void PlayAllyDeathSound() override {}
    void LobbyDroneChooseSound() override {}
    void LobbyMachineGunChooseSounds() override {}
    void LobbyRocketChooseSounds() override {}
    void StartSpecialDroneMovementSound() override {}
    void StopSpecialDroneMovementSound() override {}
    void ExploreSound(const engine::Vector3&, const engine::SoundRef&) override {}
    void RocketDetection() override { journal.emplace_back("Detection"); }
    void RocketAiming() override { journal.emplace_back("Aiming"); }
    void StopRocketStateSounds() override { journal.emplace_back("Stop"); }
    void MultyplayRocketSelectSound() override {}

    std::vector<std::string> journal;
};

class CountedVibrations final : public Infrastructure::IVibrationController {
public:
    // Adds 1 for a soft impact and 0 for another kind, since the comparison converts to a number.
    void Vibrate(engine::HapticKind kind) override { soft += kind == engine::HapticKind::SoftImpact; }
    int soft = 0;
};

// The seven parameters in their order.
struct LauncherParameters {
    // Six rockets at two per shot give three salvos. A lock takes 1 s, which is eight frames of
    // 0.125 s, and the recharge takes four.
    float ammoValue = 6.0f;
    float damage = 10.0f;
    float explosionRadius = 3.0f;
    float rechargeTime = 0.5f;
    float ammoPerShoot = 2.0f;
    float aimingTime = 1.0f;
    float projectileSpeed = 40.0f;
};

class LauncherFixture : public UI::Testing::HudFixture {
protected:
    static constexpr int terrainLayer = 3;
    static constexpr int unitLayer = 7;

    // Reads the fixture's pointers only when InstallBindings runs. By then the HUD must be started
    // and weaponInstaller set, because each pointer is dereferenced here.
    class GameplayInstaller final : public engine::di::IInstaller {
    public:
        explicit GameplayInstaller(LauncherFixture& fixture) : fixture(fixture) {}
        void InstallBindings(engine::di::ScopeBuilder& builder) override {
            builder.BindInstance(*fixture.hud);
            // The interface is named explicitly; otherwise the type would be deduced from the
            // fake, and classes that ask for the interface would not find it.
            builder.BindInstance<Infrastructure::ILevelUnitsContainer>(fixture.units);
            builder.BindInstance<Infrastructure::IVibrationController>(fixture.vibrations);
            builder.BindInstance<Infrastructure::ISoundController>(fixture.lockSounds);
            builder.BindInstance(*fixture.camera);
            builder.BindInstance(*fixture.panel);
            builder.BindInstance(*fixture.detector);
            builder.BindInstance(*fixture.impulses);
            builder.BindInstance(fixture.effects);
            builder.BindInstance(fixture.world.GetTime());
            builder.BindInstance(fixture.world.GetServices().GetLayers());
            builder.BindInstance(fixture.world.GetRandom());
            fixture.weaponInstaller->InstallBindings(builder);
            builder.BindInterfaces<DroneWeaponController>();
        }

    private:
        LauncherFixture& fixture;
    };

    LauncherFixture() {
        // Registered before anything is created. Rocket and UnitDetector appear only later, when a
        // salvo makes copies of the rocket template.
        injectors.Add<MachineGunController>();
        injectors.Add<RocketController>();
        injectors.Add<Rocket>();
        injectors.Add<Units::UnitDetector>();
        engine::Layers& layers = world.GetServices().GetLayers();
        layers.Define(terrainLayer, "Terrain");
        layers.Define(unitLayer, "Unit");
        layers.Define(6, Rocket::BuildingLayerName);

        engine::Scene& scene = world.GetSceneManager().StartScene();
        engine::GameObject& eye = scene.CreateRoot("MainCamera");
        eye.GetTransform().SetPosition({0, 10, 0});
        // The centre of the view drops 10 over 20 m, so it meets the enemy's near face, at z = 19,
        // at height 0.5, inside a box that reaches from 0 to 2. Moving the enemy to x = 60 takes
        // it off that line.
        eye.GetTransform().LookAt({0, 0, 20});
        camera = &eye.AddComponent<engine::Camera>();
        engine::GameObject& shakes = scene.CreateRoot("Impulses");
        impulses = &shakes.AddComponent<ImpulseController>();
        // Makes one source for each value from 0 up to and including Rocket. An impulse type added
        // after Rocket would get none until this bound moves.
        for (int kind = 0; kind <= static_cast<int>(ImpulseType::Rocket); ++kind) {
            impulses->_sources.emplace_back(
                &shakes.CreateChild("Shake").AddComponent<engine::ImpulseSource>());
        }

        engine::GameObject& ground = scene.CreateRoot("Ground");
        ground.SetLayer(terrainLayer);
        // The box is 1 thick and centred at -0.5, so its top lies exactly at height 0, where the
        // enemy's box begins.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({400, 1, 400});

        enemy = &AddEnemy("Enemy", {0, 1, 20}, 100.0f);

        engine::GameObject& rig = scene.CreateRoot("Rig");
        // Kept inactive until the mask is set, so the detector becomes active with its full setup.
        // The marker panel below follows the same order.
        rig.SetActive(false);
        detector = &Units::Testing::AddInjected<EnemyCameraDetector>(rig, units, *camera);
        detector->_mask = engine::LayerMask::FromLayer(unitLayer);
        rig.SetActive(true);

        engine::GameObject& markers = canvasObject.CreateChild("Markers");
        markers.AddComponent<engine::RectTransform>();
        markers.SetActive(false);
        panel = &Units::Testing::AddInjected<UI::TargetAcquisitionPanel>(markers, levelEvents, *camera);
        panel->targetPointerPrefab.path = "templates/battle-ui/lock_marker.json";
        // The template is built in code: the function adds a marker's components to each new root,
        // and the panel needs FollowAcquisitionPoint among them.
        panel->targetPointerPrefab.asset =
            std::make_shared<engine::ObjectTemplate>("Marker", [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                root.AddComponent<UI::FollowAcquisitionPoint>();
            });
        markers.SetActive(true);

        playerConfig.rocketGoodColor = engine::Color::green;
        playerConfig.rocketNeutralColor = engine::Color::white;
        playerConfig.rocketPrefab = RocketTemplate();
        // The gun's prefab list gets an entry as well; a rocket body serves, since Hold presses
        // the rocket area and not the gun's.
        playerConfig.bulletPrefab.push_back(RocketTemplate());
        Configs::MachineGunData gun;
        gun.ID = 0;
        // Gives every gun parameter the value 1, enough for the weapon selection to have a
        // complete gun.
        for (int k = 0; k < Configs::machineGunParameterCount; ++k) {
            gun.Parameters.push_back({static_cast<Configs::MachineGunParameterType>(k), 1.0f});
        }
        dronesConfig.machineGunsData = {gun};
        effects.effects = {{Configs::EffectType::RocketIdle, Effect("Trail")},
                           {Configs::EffectType::RocketExplosion, Effect("Explosion")}};
        // Leaves a valid catalogue for tests that never arm. ArmedLauncher calls SetRocket again
        // with its own argument, so a direct call made before it is overwritten.
        SetRocket({});
    }

    static engine::ParticleEffectHandle Effect(const std::string& name) {
        engine::ParticleEffectHandle handle;
        handle.path = "templates/effects/" + name + ".json";
        handle.asset = std::make_shared<engine::ObjectTemplate>(name, [](engine::GameObject&) {});
        return handle;
    }

    // The world's objects go while the stand-ins they call on their way out still live.
    ~LauncherFixture() override { world.Quit(); }

    // An enemy with a 2 m box on the unit layer, registered with the fake registry.
    FakeTarget& AddEnemy(const std::string& name, engine::Vector3 position, float hp) {
        engine::GameObject& object = world.GetSceneManager().StartScene().CreateRoot(name);
        object.SetLayer(unitLayer);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
        auto& target = object.AddComponent<FakeTarget>(Units::Team::Enemies, hp, 1.0f);
        // The registry does not own the target. Clearing this list leaves the object and its
        // collider in the scene, which is how a test gets an enemy that is seen but not
        // registered.
        units.targets.push_back(&target);
        return target;
    }

    void SetRocket(const LauncherParameters& p) {
        Configs::RocketData rocket;
        rocket.ID = 0;
        // The position in this array picks the parameter type through the cast below, so the order
        // must match RocketParameterType and the length must be at least rocketParameterCount.
        // Swapping two entries would compile and silently exchange their meaning.
        const float values[] = {p.ammoValue,    p.damage,     p.explosionRadius, p.rechargeTime,
                                p.ammoPerShoot, p.aimingTime, p.projectileSpeed};
        for (int k = 0; k < Configs::rocketParameterCount; ++k) {
            rocket.Parameters.push_back({static_cast<RocketParameterType>(k), values[k]});
        }
        rocket.exploreSound.path = "rocketBoom";
        rocket.ViewPrefab.path = "templates/rockets/model.json";
        rocket.ViewPrefab.asset =
            std::make_shared<engine::ObjectTemplate>("Model", [](engine::GameObject&) {});
        dronesConfig.rocketsData = {rocket};
    }

    // The HUD started, then the gun, the launcher and the weapon selection in the gameplay scope; the
    // next frame starts the launcher. With `select`, the rocket is the chosen weapon.
    RocketController& ArmedLauncher(const LauncherParameters& parameters = {}, bool select = true) {
        SetRocket(parameters);
        StartedHud();
        engine::GameObject& object = world.GetSceneManager().StartScene().CreateRoot("Weapons");
        // Inactive while the components are added and injected; activating it earlier would let
        // them run without their dependencies.
        object.SetActive(false);
        auto& gun = object.AddComponent<MachineGunController>();
        launcher = &object.AddComponent<RocketController>();
        launcher->launchSound.path = "rocketLaunch";
        weaponInstaller = &object.AddComponent<Installers::DroneWeaponInstaller>();
        // A child of the application scope, so what is not bound here can come from there. It has
        // to be built before the resolver can hand anything out.
        gameplay = std::make_unique<engine::di::Scope>(
            "gameplay", application, engine::di::ScopeObjects::Scene(world.GetSceneManager().StartScene()));
        gameplay->Install(gameplayInstaller);
        gameplay->Build();
        engine::di::Resolver resolver(*gameplay, "the weapons");
        // These two are injected by hand because they were added directly and not created through
        // the scope; marking them records that it has been done.
        engine::di::Inject(gun, resolver);
        gun.MarkInjected();
        engine::di::Inject(*launcher, resolver);
        launcher->MarkInjected();
        object.SetActive(true);
        gameplay->Initialize();
        // Raised once per rocket, so a salvo of four adds four to launched.
        launcher->OnShoot().Subscribe(canvasObject, [this] { ++launched; });
        launcher->OnHit().Subscribe(canvasObject, [this](engine::Vector3 at) { explosions.push_back(at); });
        levelEvents.OnPlayerHit().Subscribe(canvasObject,
                                            [this](const HitData& hit) { reported.push_back(hit); });
        world.Step();
        // Sent only after the first frame, when the launcher has started and can react to the
        // switch.
        if (select) hud->OnSwitchDroneWeaponType().Execute(DroneWeaponType::Rocket);
        return *launcher;
    }

    // Sets the flag directly, without pointer events. The HUD may clear it again when it hides the
    // area, so a press does not always last until Hold(false).
    void Hold(bool held) { hud->rocketDragHandler->isDown = held; }
    void Frames(int count) { world.Step(count); }
    // Frames until `done` holds, at most `limit`; the count, or -1.
    template <class Done>
    int FramesUntil(Done done, int limit = 200) {
        // Steps first and tests afterwards, so a condition that already holds still costs one
        // frame and returns 1. The default limit of 200 frames is 25 s. Callers that ignore the -1
        // go on as if the wait had succeeded.
        for (int frame = 1; frame <= limit; ++frame) {
            world.Step();
            if (done()) return frame;
        }
        return -1;
    }
    // Holds the fire area until the next salvo leaves (or nothing could leave), then lets go.
    void FireSalvo() {
        const int before = launched;
        Hold(true);
        // The second condition ends the wait when a salvo fails or too few rockets are left:
        // nothing is launched, but the launcher still goes to Recharge.
        FramesUntil([&] { return launched > before || launcher->CurrentStateName() == "Recharge"; });
        Hold(false);
    }
    void WaitForAiming() {
        FramesUntil([&] { return launcher->CurrentStateName() == "Aiming"; });
    }

    std::vector<Rocket*> Rockets() {
        std::vector<Rocket*> found;
        // Looks at root objects only and keeps their order, which tests use to pair a rocket with
        // its fire point. Exploded rockets that have not been removed yet are skipped.
        for (engine::GameObject* root : world.GetSceneManager().StartScene().Roots()) {
            if (auto* rocket = root->GetComponent<Rocket>(); rocket && !rocket->IsDead())
                found.push_back(rocket);
        }
        return found;
    }

    std::shared_ptr<const engine::ObjectTemplate> rocketTemplate;
    engine::TemplateHandle RocketTemplate() {
        // Keeps the latest template only. The handle returned earlier still owns its own, so a
        // second call does no harm to it.
        rocketTemplate =
            std::make_shared<const engine::ObjectTemplate>("RocketBody", [](engine::GameObject& root) {
                root.AddComponent<engine::Rigidbody>().SetUseGravity(false);
                auto& sphere = root.AddComponent<engine::SphereCollider>();
                sphere.SetRadius(0.1f);
                sphere.SetIsTrigger(true);
                root.CreateChild("Detector").AddComponent<Units::UnitDetector>();
                // Added last, when the body, the trigger and the detector child are already in
                // place.
                root.AddComponent<Rocket>();
            });
        engine::TemplateHandle handle;
        handle.path = "templates/rockets/test.json";
        handle.asset = rocketTemplate;
        return handle;
    }

    // Both systems are added by member initialisers, which run after the base fixture and before
    // the constructor's body, so they exist when the first camera and colliders are made.
    engine::CameraSystem& cameras = world.AddSystem<engine::CameraSystem>();
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>(world.GetServices());
    FakeUnitsContainer units;
    CountedVibrations vibrations;
    LockSounds lockSounds;
    Configs::EffectsConfig effects;
    engine::Camera* camera = nullptr;
    ImpulseController* impulses = nullptr;
    EnemyCameraDetector* detector = nullptr;
    UI::TargetAcquisitionPanel* panel = nullptr;
    FakeTarget* enemy = nullptr;
    RocketController* launcher = nullptr;
    Installers::DroneWeaponInstaller* weaponInstaller = nullptr;
    GameplayInstaller gameplayInstaller{*this};
    std::unique_ptr<engine::di::Scope> gameplay;
    int launched = 0;
    std::vector<engine::Vector3> explosions;
    std::vector<HitData> reported;
};

}  // namespace Game::Scripts::Drone::LauncherTesting
