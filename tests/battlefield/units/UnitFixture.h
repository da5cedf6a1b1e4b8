#pragma once

// A battlefield written in code: a 60 x 60 m walkable ground, a camera 20 m up, and soldiers built as
// the soldier templates build them: the unit's context with its two installers, the body (capsule,
// kinematic body, agent), a camera detector, a detector, a model with the animator, two ragdoll limbs
// joined together and the weapon. The registry the detectors ask is a stand-in with no targets unless
// the test gives one.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/animation/UnitAnimationController.h"
#include "battlefield/composition/BattlefieldComponents.h"
#include "battlefield/installers/UnitAnimationInstaller.h"
#include "battlefield/installers/UnitInstaller.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/units/ShootingController.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/units/UnitDetector.h"
#include "battlefield/units/UnitEffectController.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/content-registry/EngineComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/di/ContainerSystem.h"
#include "engine/di/GameObjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/CodeSceneSource.h"
#include "engine/scene/World.h"
#include "foundation/configs/EffectsConfig.h"

namespace Game::Scripts::Units::Testing {

// No targets, unless `target` is set: then it is the nearest of every side.
class StandInUnits final : public Infrastructure::ILevelUnitsContainer {
public:
    engine::ReactiveCommand<>& OnListChange() override { return listChange; }
    // Side and position are ignored. The other queries do not follow `target`: with one set, the
    // distance is still 0 and CurrentDamageTarget still returns an empty list.
    IDamageble* NearestTarget(Team, engine::Vector3) override { return target; }
    bool IsDefender(Team) const override { return false; }
    float NearestTargetDistance(Team, engine::Vector3) override { return 0.0f; }
    void AddUnit(UnitController&) override {}
    int NumberOfEnemies() override { return 0; }
    int NumberOfAllies() override { return 0; }
    std::vector<IDamageble*> CurrentDamageTarget(Team, engine::Vector3, float) override { return {}; }
    float DistanceToClosesetInXZPlane(const engine::Transform&) override { return 0.0f; }

    // Not owned: nothing here clears it, so a test must keep the object alive for as long as the
    // world may ask for it.
    IDamageble* target = nullptr;

private:
    // AddUnit drops its unit without firing this, so listeners hear of a change only when
    // something fires the command got from OnListChange.
    engine::ReactiveCommand<> listChange;
};

// The project's installer is no component: it sits on no object.
class PlainInstallerOf final : public engine::di::IInstaller {
public:
    explicit PlainInstallerOf(std::function<void(engine::di::ScopeBuilder&)> install)
        : install(std::move(install)) {}
    void InstallBindings(engine::di::ScopeBuilder& builder) override { install(builder); }

private:
    std::function<void(engine::di::ScopeBuilder&)> install;
};

// The same forwarding as a component, so it can sit on a scene's context object and be handed to
// its SceneContext. The function runs when bindings are installed, not when the component is
// added, so what it captures must be valid by then.
class InstallerOf final : public engine::Component, public engine::di::IInstaller {
public:
    explicit InstallerOf(std::function<void(engine::di::ScopeBuilder&)> install)
        : install(std::move(install)) {}
    void InstallBindings(engine::di::ScopeBuilder& builder) override { install(builder); }

private:
    std::function<void(engine::di::ScopeBuilder&)> install;
};

// The parts of one soldier the tests look at.
struct Soldier {
    // The raw pointers own nothing: they are null until the template's builder has run, and usable
    // only while the soldier's objects exist.
    UnitController* body = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    engine::Animator* animator = nullptr;
    ShootingController* weapon = nullptr;
    engine::Rigidbody* capsuleBody = nullptr;
    // Torso first, then head: the order in which the builder adds them.
    std::vector<engine::Rigidbody*> limbs;
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> cameraDetector;
};

// Each state is given nothing but its name, enough for code that enters or checks states by name;
// no clips or transitions are set up.
inline std::shared_ptr<const engine::AnimatorController> SoldierAnimator() {
    engine::AnimatorControllerDefinition definition;
    definition.parameters = {engine::AnimatorParameter::Float("Speed"),
                             engine::AnimatorParameter::Float("Seed"),
                             engine::AnimatorParameter::Bool("Shoot")};
    for (const char* name : {"Movement", "Work", "Patrol", "Shooting"}) {
        engine::AnimatorState state;
        state.name = name;
        definition.states.push_back(state);
    }
    return engine::AnimatorController::Create(definition);
}

class UnitFixture : public ::testing::Test {
protected:
    // Used only to turn seconds into frames in StepSeconds. It does not set the world's frame
    // length, so the two have to agree.
    static constexpr float kFrame = 1.0f / 60.0f;

    UnitFixture() : source(std::make_shared<engine::CodeSceneSource>()) {
        engine::RegisterEngineComponents(components);
        Composition::RegisterBattlefieldComponents(components);
        world.GetServices().Provide(components.Injectors());
        world.GetSceneManager().SetSource(source);
        projectInstaller = std::make_unique<PlainInstallerOf>([this](engine::di::ScopeBuilder& builder) {
            builder.BindInstance(world.GetRandom());
            builder.BindInstance(navigation);
            builder.BindInstance(effects);
            builder.BindInstance<Infrastructure::ILevelUnitsContainer>(units);
        });
        // The scope is built from a raw pointer, while the member keeps the installer alive. It
        // comes before the start scene is populated, so the project's bindings exist when that
        // scene's context needs them.
        container.BuildProjectScope({projectInstaller.get()});
        source->Add("Start", [this](engine::Scene& scene, engine::World&) { FillStart(scene); });
        world.GetSceneManager().PopulateStartScene();
        world.Step();
        // EXPECT, because googletest's fatal ASSERT macros return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(navigation.HasNavMesh());
    }

    void FillStart(engine::Scene& scene) {
        engine::GameObject& ground = scene.CreateRoot("Ground");
        auto& groundBox = ground.AddComponent<engine::BoxCollider>();
        groundBox.SetSize({60.0f, 0.2f, 60.0f});
        // Half the height below zero: the box spans y = -0.2 to 0, so its top face is at y = 0 and
        // a soldier spawned at height 0 stands on it.
        groundBox.SetCenter({0.0f, -0.1f, 0.0f});
        groundBox.SetNavigationArea(0);
        engine::GameObject& cameraObject = scene.CreateRoot("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 20.0f, -20.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();
        engine::GameObject& context = scene.CreateRoot("Context");
        // The function dereferences `camera` when the bindings are installed, so the camera has to
        // be created above, before the context can run.
        auto& installer = context.AddComponent<InstallerOf>(
            [this](engine::di::ScopeBuilder& builder) { builder.BindInstance(*camera); });
        context.AddComponent<engine::di::SceneContext>().AddInstaller(installer);
    }

    // A soldier standing at `position`, injected and awake; it starts at the next frame.
    Soldier Spawn(engine::Vector3 position, Team team = Team::Enemies, float hp = 1.0f) {
        Soldier soldier;
        // The template refers to the local `soldier`, and Instantiate has to run the builder
        // before it returns, since the lines below already use the parts it filled in.
        engine::GameObject& root =
            SceneScope().Instantiate(SoldierTemplate(soldier, hp), position, engine::Quaternion{});
        soldier.root = &root;
        // Set after the soldier has woken, so code that runs on waking sees neither this detector
        // nor the side, but both are in place before its first frame.
        soldier.body->CameraDetector(soldier.cameraDetector.Get());
        soldier.body->Team(team);
        return soldier;
    }

    // The soldier's tree; building it fills `soldier` with its parts.
    static engine::ObjectTemplate SoldierTemplate(Soldier& soldier, float hp = 1.0f) {
        // Holds `soldier` by reference and `hp` by value, so the template must not be instantiated
        // once that Soldier is gone. Instantiating it twice would overwrite the pointers and
        // append two more limbs.
        return engine::ObjectTemplate("soldier", [&soldier, hp](engine::GameObject& root) {
            soldier.body = &root.AddComponent<UnitController>();
            soldier.body->HP(hp);
            auto& capsule = root.AddComponent<engine::CapsuleCollider>();
            capsule.SetHeight(1.8f);
            capsule.SetRadius(0.35f);
            // Half the height, which puts the capsule's bottom at the root's origin: the root's
            // position is where the feet are.
            capsule.SetCenter({0.0f, 0.9f, 0.0f});
            soldier.capsuleBody = &root.AddComponent<engine::Rigidbody>();
            // A kinematic body is not moved by gravity or forces, so physics does not compete with
            // the agent for the soldier's position.
            soldier.capsuleBody->SetIsKinematic(true);
            soldier.agent = &root.AddComponent<engine::NavMeshAgent>();
            soldier.agent->SetSpeed(2.0f);

            engine::GameObject& cameraDetector = root.CreateChild("CameraDetector");
            cameraDetector.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
            soldier.cameraDetector = &cameraDetector;
            root.CreateChild("Detector").AddComponent<UnitDetector>();

            engine::GameObject& model = root.CreateChild("Model");
            soldier.animator = &model.AddComponent<engine::Animator>(SoldierAnimator());
            model.AddComponent<UnitAnimationController>();
            engine::GameObject& torso = model.CreateChild("Torso");
            torso.GetTransform().SetLocalPosition({0.0f, 1.1f, 0.0f});
            torso.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.7f, 0.3f});
            soldier.limbs.push_back(&torso.AddComponent<engine::Rigidbody>());
            engine::GameObject& head = torso.CreateChild("Head");
            // Relative to the torso: 1.1 + 0.55 puts the head's centre at 1.65 m, and its 0.15 m
            // radius brings the top to 1.8 m, level with the capsule.
            head.GetTransform().SetLocalPosition({0.0f, 0.55f, 0.0f});
            head.AddComponent<engine::SphereCollider>().SetRadius(0.15f);
            soldier.limbs.push_back(&head.AddComponent<engine::Rigidbody>());
            // front() is the torso pushed above, provided the list was empty when the build began.
            head.AddComponent<engine::CharacterJoint>().SetConnectedBody(soldier.limbs.front());

            engine::GameObject& weapon = torso.CreateChild("Weapon");
            soldier.weapon = &weapon.AddComponent<ShootingController>();
            weapon.AddComponent<UnitEffectController>();

            auto& unitInstaller = root.AddComponent<Installers::UnitInstaller>();
            auto& animationInstaller = model.AddComponent<Installers::UnitAnimationInstaller>();
            // Added after both installers, which it needs by reference. The animation installer
            // sits on the model but serves the root's context, so both install into one scope.
            auto& context = root.AddComponent<engine::di::GameObjectContext>();
            context.AddInstaller(unitInstaller);
            context.AddInstaller(animationInstaller);
        });
    }

    engine::di::Scope& SceneScope() { return *container.SceneScope(world.GetSceneManager().StartScene()); }

    // Steps whole frames until `done` holds, at most `frames`; true when it held.
    template <class Done>
    bool StepUntil(Done done, int frames) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step. With `frames` at 0 it is only tested.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            world.Step();
        }
        return done();
    }
    // Adding 0.5 rounds to the nearest frame. Without it, a quotient such as 5.9999 for 0.1 s
    // would be cut down to 5 frames instead of 6.
    void StepSeconds(float seconds) { world.Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Declared first, so it is constructed before the world and destroyed after it.
    engine::LogCapture log;
    engine::ComponentRegistry components;
    engine::World world;
    // The systems are references obtained from the world. Members are initialised in declaration
    // order, so `world` must stay above them.
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>(world.GetServices());
    engine::NavigationSystem& navigation =
        world.AddSystem<engine::NavigationSystem>(world.GetServices(), world.GetSceneManager());
    engine::AnimationSystem& animation = world.AddSystem<engine::AnimationSystem>();
    engine::CameraSystem& cameras = world.AddSystem<engine::CameraSystem>();
    engine::di::ContainerSystem& container = world.AddSystem<engine::di::ContainerSystem>(world);
    std::shared_ptr<engine::CodeSceneSource> source;
    std::unique_ptr<PlainInstallerOf> projectInstaller;
    Configs::EffectsConfig effects;
    StandInUnits units;
    engine::Camera* camera = nullptr;
};

}  // namespace Game::Scripts::Units::Testing
