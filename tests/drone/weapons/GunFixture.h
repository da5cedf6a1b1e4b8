/*
 * Puts the two weapons together for their tests. The constructor prepares layers, camera, shakes
 * and configs; ArmedGun then builds the scope, injects both controllers and activates them. The
 * installer follows the fixture's pointers while that scope is built, so a derived fixture swaps
 * the container before calling ArmedGun. Afterwards the tests act through Hold, the HUD and
 * Frames, and read the result from Bullets, Shakes, the sound journal and the haptics count.
 */
#pragma once

// The machine gun and the artillery strike on a gameplay scope over the HUD fixture's application scope:
// a units registry that finds nothing (a test may bind another), counted haptics, camera shakes for the
// gun's volleys and the strike's explosion, a main camera looking along +z from the origin, physics for the
// aim rays, a bullet template and a catalogue of one gun whose parameters each test sets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/units/UnitDetector.h"
#include "drone/camera/ImpulseController.h"
#include "drone/installers/DroneWeaponInstaller.h"
#include "drone/projectile/Projectile.h"
#include "drone/weapons/ArtilleryStrikeController.h"
#include "drone/weapons/DroneWeaponController.h"
#include "drone/weapons/MachineGunController.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/di/Inject.h"
#include "engine/di/Resolver.h"
#include "engine/di/ScopeObjects.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/sound/IVibrationController.h"
#include "tests/battle-ui/hud/HudFixture.h"

namespace Game::Scripts::Drone::Testing {

using Configs::MachineGunParameterType;

// Answers each query as an empty battlefield: no target, distance 0, no units. The list command is
// real, so code may subscribe to it, but nothing here executes it.
class NoUnits final : public Infrastructure::ILevelUnitsContainer {
public:
    engine::ReactiveCommand<>& OnListChange() override { return listChange; }
    Units::IDamageble* NearestTarget(Units::Team, engine::Vector3) override { return nullptr; }
    bool IsDefender(Units::Team) const override { return false; }
    float NearestTargetDistance(Units::Team, engine::Vector3) override { return 0.0f; }
    void AddUnit(Units::UnitController&) override {}
    int NumberOfEnemies() override { return 0; }
    int NumberOfAllies() override { return 0; }
    std::vector<Units::IDamageble*> CurrentDamageTarget(Units::Team, engine::Vector3, float) override {
        return {};
    }
    float DistanceToClosesetInXZPlane(const engine::Transform&) override { return 0.0f; }

private:
    engine::ReactiveCommand<> listChange;
};

class CountedHaptics final : public Infrastructure::IVibrationController {
public:
    // The kind is ignored; only the number of calls is kept.
    void Vibrate(engine::HapticKind) override { ++count; }
    int count = 0;
};

// The gun's sounds and stopped buses, in order: "fire", "stop:MachineGun".
class GunSounds final : public engine::IAudioManager {
public:
    // Play and PlayAt record the same bare name, so the journal does not tell a placed sound from
    // a plain one.
    void Play(std::string_view group, float) override { journal.emplace_back(group); }
    void PlayAt(std::string_view group, const engine::Vector3&, float) override {
        journal.emplace_back(group);
    }
    void StopBus(std::string_view bus) override { journal.push_back("stop:" + std::string(bus)); }
    float MasterVolume() const override { return 1.0f; }
    void SetMasterVolume(float) override {}

    // Plays and stops share one list, so a test can also check their order relative to each other.
    std::vector<std::string> journal;
};

// The seven parameters in their order.
struct GunParameters {
    float damage = 10.0f;
    float fireRate = 0.3f;
    float explosionRadius = 1.0f;
    float overheatTime = 1.0f;
    float rechargeTime = 0.5f;
    // A float like the rest, because SetGun passes all the parameters through one float array.
    float fireSourcesNumber = 1.0f;
    float projectileSpeed = 100.0f;
};

class GunFixture : public UI::Testing::HudFixture {
protected:
    class GameplayInstaller final : public engine::di::IInstaller {
    public:
        explicit GameplayInstaller(GunFixture& fixture) : fixture(fixture) {}
        void InstallBindings(engine::di::ScopeBuilder& builder) override {
            // The pointers are followed here, so hud and weaponInstaller must be set before
            // ArmedGun installs this.
            builder.BindInstance(*fixture.hud);
            // Binds the container chosen by the test, which is NoUnits unless a derived fixture
            // has redirected the pointer.
            builder.BindInstance(*fixture.container);
            // The interface is named explicitly so the instance is bound as what the weapons ask
            // for, not as the test class.
            builder.BindInstance<Infrastructure::IVibrationController>(fixture.haptics);
            builder.BindInstance(*fixture.camera);
            builder.BindInstance(*fixture.shakes);
            builder.BindInstance<engine::IAudioManager>(fixture.gunSounds);
            builder.BindInstance(fixture.world.GetServices().GetLayers());
            builder.BindInstance(fixture.world.GetRandom());
            fixture.weaponInstaller->InstallBindings(builder);
            builder.BindInterfaces<DroneWeaponController>();
        }

    private:
        GunFixture& fixture;
    };

    GunFixture() {
        injectors.Add<MachineGunController>();
        // Bullets are made from a template during play, so the injectors for their components are
        // registered in advance.
        injectors.Add<Projectile>();
        injectors.Add<Units::UnitDetector>();
        // Takes the name from Projectile itself, so the layer defined here is the one the bullet
        // looks for.
        world.GetServices().GetLayers().Define(buildingLayer, Projectile::BuildingLayerName);
        engine::GameObject& eye = world.GetSceneManager().StartScene().CreateRoot("MainCamera");
        camera = &eye.AddComponent<engine::Camera>();
        // Only the machine gun's shake, lasting long enough to count every volley's.
        engine::GameObject& shakeObject = world.GetSceneManager().StartScene().CreateRoot("CameraShakes");
        shakes = &shakeObject.AddComponent<ImpulseController>();
        engine::ImpulseDefinition lasting;
        lasting.sustainTime = 100.0f;
        shakes->_sources = {
            shakeObject.CreateChild("MachineGun").AddComponent<engine::ImpulseSource>(lasting)};
        // The artillery strike's explosion shake, at its kind's index.
        shakes->_sources.resize(static_cast<std::size_t>(ImpulseType::Explosion) + 1);
        // The resize above makes the explosion's index the last one, so back() is its slot. Any
        // slots between it and the gun's stay empty.
        shakes->_sources.back() = shakeObject.CreateChild("Explosion").AddComponent<engine::ImpulseSource>();
        playerConfig.overheatSound.path = "overheat";
        playerConfig.bulletPrefab.push_back(BulletTemplate());
        // With both limits at zero the shots do not stray, so a test can predict their direction.
        dronesConfig.MachineGunDeviationLimits = {0.0f, 0.0f};
        // Puts a complete default gun in the config before anything reads it; ArmedGun replaces it
        // with the test's own values.
        SetGun({});
    }

    void SetGun(const GunParameters& p) {
        Configs::MachineGunData gun;
        gun.ID = 0;
        // The order must match MachineGunParameterType, since the loop turns the index into the
        // type: k = 1 stores fireRate, 0.3 by default. The array also needs
        // machineGunParameterCount entries, or the loop would read past its end.
        const float values[] = {p.damage,       p.fireRate,          p.explosionRadius, p.overheatTime,
                                p.rechargeTime, p.fireSourcesNumber, p.projectileSpeed};
        for (int k = 0; k < Configs::machineGunParameterCount; ++k) {
            gun.Parameters.push_back({static_cast<MachineGunParameterType>(k), values[k]});
        }
        gun.sound.path = "fire";
        gun.endShootingSound.path = "fireEnd";
        // Replaces the whole catalogue, so it holds one gun however often this is called.
        dronesConfig.machineGunsData = {gun};
    }

    // The HUD started, then the gun on its object and the weapon selection in the gameplay scope; the
    // scope's initialise hooks free the gun, and the next frame starts it.
    MachineGunController& ArmedGun(const GunParameters& parameters = {}, bool withCatalogue = true) {
        // Overwrites an earlier SetGun, so a test passes its parameters to this call.
        SetGun(parameters);
        // Leaves the gun without any data, for tests of a missing catalogue.
        if (!withCatalogue) dronesConfig.machineGunsData.clear();
        // First, because the installer dereferences hud when the scope is built.
        StartedHud();
        engine::GameObject& object = world.GetSceneManager().StartScene().CreateRoot("Weapons");
        // Kept inactive until both controllers are injected; the strike sits on a child and so
        // becomes active together with the gun.
        object.SetActive(false);
        gun = &object.AddComponent<MachineGunController>();
        artillery = &object.CreateChild("ArtilleryStrike").AddComponent<ArtilleryStrikeController>();
        engine::GameObject& marker = world.GetSceneManager().StartScene().CreateRoot("AimMarker");
        // The strike's tests reach this view as child 0 of the marker, so it must be the first
        // child.
        marker.CreateChild("View");
        artillery->aimTarget = marker;
        // Must exist before Install, as the gameplay installer calls it to add its bindings.
        weaponInstaller = &object.AddComponent<Installers::DroneWeaponInstaller>();
        gameplay = std::make_unique<engine::di::Scope>(
            "gameplay", application, engine::di::ScopeObjects::Scene(world.GetSceneManager().StartScene()));
        gameplay->Install(gameplayInstaller);
        gameplay->Build();
        engine::di::Resolver resolver(*gameplay, "the gun");
        // The controllers were added to the object directly, not instantiated by the scope, so
        // they are injected by hand and marked.
        engine::di::Inject(*gun, resolver);
        gun->MarkInjected();
        engine::di::Inject(*artillery, resolver);
        artillery->MarkInjected();
        // Only now, with every dependency in place, may the components wake; Initialize follows,
        // once they are active.
        object.SetActive(true);
        gameplay->Initialize();
        return *gun;
    }

    // Sets the handler's flag directly, without a pointer event; it stays as set until the next
    // call.
    void Hold(bool held) { hud->machineGunDragHandler->isDown = held; }
    // The gun's impulses last over 100 s, so within a shorter test this is the number of volleys
    // so far, plus any explosion still shaking.
    std::size_t Shakes() { return cameras.Impulses().ActiveCount(world.GetTime().TimeSinceStart()); }
    void Frames(int count) { world.Step(count); }

    std::vector<Projectile*> Bullets() {
        std::vector<Projectile*> found;
        for (engine::GameObject* root : world.GetSceneManager().StartScene().Roots()) {
            // A bullet that has hit stays a scene root until a later step removes it, so dead ones
            // are left out.
            if (auto* bullet = root->GetComponent<Projectile>(); bullet && !bullet->IsDead()) {
                found.push_back(bullet);
            }
        }
        return found;
    }

    std::shared_ptr<const engine::ObjectTemplate> bulletTemplate;
    engine::TemplateHandle BulletTemplate() {
        bulletTemplate =
            std::make_shared<const engine::ObjectTemplate>("Bullet", [](engine::GameObject& root) {
                root.AddComponent<engine::Rigidbody>().SetUseGravity(false);
                auto& sphere = root.AddComponent<engine::SphereCollider>();
                sphere.SetRadius(0.05f);
                // As a trigger the bullet reports its contacts through OnTriggerEnter and is not
                // pushed back by what it touches.
                sphere.SetIsTrigger(true);
                root.CreateChild("Detector").AddComponent<Units::UnitDetector>();
                root.AddComponent<Projectile>();
            });
        engine::TemplateHandle handle;
        handle.path = "templates/bullets/test.json";
        handle.asset = bulletTemplate;
        return handle;
    }

    static constexpr int buildingLayer = 6;

    // Member initialisers run before the constructor's body, so both systems are in the world when
    // the camera and the impulse sources are created.
    engine::CameraSystem& cameras = world.AddSystem<engine::CameraSystem>();
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>(world.GetServices());
    NoUnits units;
    // Declared after units, whose address it takes, and redirected by a derived fixture that wants
    // other answers.
    Infrastructure::ILevelUnitsContainer* container = &units;
    CountedHaptics haptics;
    GunSounds gunSounds;
    // This pointer and the four below own nothing: the components belong to objects in the scene.
    // The constructor sets camera and shakes; the other three are null until ArmedGun.
    engine::Camera* camera = nullptr;
    ImpulseController* shakes = nullptr;
    MachineGunController* gun = nullptr;
    ArtilleryStrikeController* artillery = nullptr;
    Installers::DroneWeaponInstaller* weaponInstaller = nullptr;
    GameplayInstaller gameplayInstaller{*this};
    // Declared last, so the scope is destroyed first, while the container, haptics, sounds and
    // installer it refers to still exist.
    std::unique_ptr<engine::di::Scope> gameplay;
};

}  // namespace Game::Scripts::Drone::Testing
