/*
 * Builds a whole camera rig in memory and hands the tests raw pointers to its parts. The
 * constructor sets configs and injectors; MakeRig then works in a strict order, because each stage
 * reads fixture members that the stage before has filled. HUD and main camera come first, then the
 * rig scope that binds them, then FillRig, which creates the objects and the CameraController, and
 * last a child scope that binds this controller for the DroneCameraController. Tests steer the rig
 * through the units, input and config members and move time with world.Step.
 */
#pragma once

// The drone camera rig built in code over the battle HUD's fixture (eighth-of-a-second frames): a
// camera rig with its animator, state-driven camera and virtual cameras, the drone on a looped path
// with its intro and special carts, a look point, and a main camera; injected from a gameplay scope
// of stand-ins (units registry, touch input). The drone's camera controller joins through a scope of
// its own that sees the rig's controller.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "drone/camera/CameraController.h"
#include "drone/camera/DroneCameraController.h"
#include "drone/camera/TimeRegulator.h"
#include "drone/input/IInput.h"
#include "drone/input/PlayerInput.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/DollyPath.h"
#include "engine/camera/PathFollower.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Destroy.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/di/IInstaller.h"
#include "engine/di/Scope.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/input/Input.h"
#include "tests/battle-ui/hud/HudFixture.h"

namespace Game::Scripts::Drone::Testing {

// The registry's one answer the rig reads: a settable distance to the nearest enemy.
class NearestEnemyAt final : public Infrastructure::ILevelUnitsContainer {
public:
    engine::ReactiveCommand<>& OnListChange() override { return listChange; }
    Units::IDamageble* NearestTarget(Units::Team, engine::Vector3) override { return nullptr; }
    bool IsDefender(Units::Team) const override { return false; }
    // Both distance queries give the same field whatever they are asked, so a test sets one number
    // and needs no units in the world.
    float NearestTargetDistance(Units::Team, engine::Vector3) override { return distance; }
    void AddUnit(Units::UnitController&) override {}
    int NumberOfEnemies() override { return 0; }
    int NumberOfAllies() override { return 0; }
    std::vector<Units::IDamageble*> CurrentDamageTarget(Units::Team, engine::Vector3, float) override {
        return {};
    }
    // Keeps the address of the transform it was asked about, so a test can check from where the
    // distance was measured.
    float DistanceToClosesetInXZPlane(const engine::Transform& from) override {
        askedFrom = &from;
        return distance;
    }

    // None by default.
    float distance = std::numeric_limits<float>::infinity();
    // Null until the first query. It is not owned, so it must not be read through once that object
    // is destroyed.
    const engine::Transform* askedFrom = nullptr;

private:
    engine::ReactiveCommand<> listChange;
};

// Touch input the test sets, with the locks by owner and a journal of lock calls.
class ScriptedTouchInput final : public IInput {
public:
    engine::Vector2 TouchVelocity() const override {
        // The velocity is hidden while locked, not cleared: it is read again as soon as the last
        // owner unlocks.
        return InputIsLocked() ? engine::Vector2::zero : velocity;
    }
    bool IsTouch() const override { return false; }
    void IsTouch(bool) override {}
    bool InputIsLocked() const override { return !owners.empty(); }
    void LockInput(const engine::Object& owner) override {
        // Being a set, it keeps one entry for an owner that locks twice, and one unlock removes
        // it; the journal still gets "Lock" twice.
        owners.insert(&owner);
        calls.push_back("Lock");
    }
    void UnlockInput(const engine::Object& owner) override {
        // Erasing an owner that holds no lock changes nothing, yet the call is still journaled.
        owners.erase(&owner);
        calls.push_back("Unlock");
    }

    engine::Vector2 velocity;
    // Owners are told apart by address. A destroyed owner stays here until it is unlocked, so a
    // test of that case takes the real service through RigOptions::playerInput.
    std::set<const engine::Object*> owners;
    std::vector<std::string> calls;
};

struct RigOptions {
    // The main camera shows the live virtual camera; without a brain it stays where the test puts it.
    bool brain = true;
    bool disableCameraIncrementSpeed = false;
    float followSpeed = 5.0f;
    // The intro schedule: seconds and cart speed per step.
    std::vector<float> timers{2.0f, 1.0f};
    // Paired with timers by index: 10 for 2 s, then 0 for 1 s. It may be the shorter list; a step
    // without an entry leaves the cart's speed as it was.
    std::vector<float> velo{10.0f, 0.0f};
    float specialStartPos = 4.0f;
    // The real touch service instead of the scripted one.
    bool playerInput = false;
};

class RigFixture : public UI::Testing::HudFixture {
protected:
    // Reads the fixture when the scope is installed and built, not when it is constructed, so hud,
    // mainCamera and usePlayerInput must be set before that; hud and mainCamera are dereferenced
    // here.
    class RigInstaller final : public engine::di::IInstaller {
    public:
        explicit RigInstaller(RigFixture& fixture) : fixture(fixture) {}
        void InstallBindings(engine::di::ScopeBuilder& builder) override {
            builder.BindInstance<Infrastructure::ILevelUnitsContainer>(fixture.units);
            // One IInput is bound, never both: a test with playerInput set must drive the touch
            // service, and changes to the scripted input do not reach the rig.
            if (fixture.usePlayerInput) {
                builder.BindInstance<IInput>(fixture.playerInput);
            } else {
                builder.BindInstance<IInput>(fixture.input);
            }
            builder.BindInstance(*fixture.hud);
            builder.BindInstance(*fixture.mainCamera);
            builder.BindInstance(fixture.cameras);
        }

    private:
        RigFixture& fixture;
    };

    // Needs a controller that already exists, and FillRig creates it while rigScope instantiates
    // the rig. That is why it cannot be bound in rigScope itself and gets a second scope.
    class DroneInstaller final : public engine::di::IInstaller {
    public:
        explicit DroneInstaller(RigFixture& fixture) : fixture(fixture) {}
        void InstallBindings(engine::di::ScopeBuilder& builder) override {
            builder.BindInstance(*fixture.controller);
        }

    private:
        RigFixture& fixture;
    };

    // Member initialisers run before this body, so the input and camera systems are already in the
    // world when the animation system is added, and touches is ready for playerInput.
    RigFixture() {
        world.AddSystem<engine::AnimationSystem>();
        playerInput.Construct(touches);
        injectors.Add<CameraController>();
        injectors.Add<DroneCameraController>();
        dronesConfig.CameraDefaultFov = 60.0f;
        playerConfig.cameraSpeedIncrementRange = 100.0f;
        playerConfig.cameraSpeedIncrement = 40.0f;
        // Linear, so the speed-up reads the distance share directly.
        playerConfig.cameraSpeedIncrementCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // The masks share layers 0 and 1 and differ in layer 2, so a value of 3 or 7 read back
        // tells which of the two was applied.
        playerConfig._cameraMask = engine::LayerMask{0b0011};
        playerConfig.gpMask = engine::LayerMask{0b0111};
        // At 0.125 s a frame this gives 12.5, more than a whole drag, and the look point reaches
        // its target in one frame; a sensitivity of 4 gives 0.5 and goes half way.
        playerConfig.sensitivity = {100.0f, 100.0f};
        data.record.Level = 2;
    }

    // The HUD started, then the rig made; it starts at the next frame.
    void MakeRig(const RigOptions& options = {}) {
        StartedHud();
        usePlayerInput = options.playerInput;
        engine::GameObject& cameraObject = world.GetSceneManager().StartScene().CreateRoot("Main Camera");
        cameraObject.SetTag(std::string(engine::Camera::mainCameraTag));
        mainCamera = &cameraObject.AddComponent<engine::Camera>();
        if (options.brain) cameraObject.AddComponent<engine::CameraBrain>();

        rigScope =
            std::make_unique<engine::di::Scope>("gameplay", application, engine::di::ScopeObjects::None());
        rigScope->Install(rigInstaller);
        rigScope->Build();
        // The options are captured by value, so the template has its own copy and does not depend
        // on the caller's argument, which may be a temporary.
        const engine::ObjectTemplate rigTemplate(
            "Rig", [this, options](engine::GameObject& root) { FillRig(root, options); });
        rigScope->Instantiate(rigTemplate);

        // With rigScope as parent, the drone's camera controller gets the input, units and main
        // camera bound there as well as the controller bound here.
        droneScope =
            std::make_unique<engine::di::Scope>("drone", *rigScope, engine::di::ScopeObjects::None());
        droneScope->Install(droneInstaller);
        droneScope->Build();
        // Dereferences lookPoint and additiveCamera, which are null until FillRig has run; the rig
        // must be instantiated before this template.
        const engine::ObjectTemplate droneTemplate("DroneCamera", [this](engine::GameObject& root) {
            droneCamera = &root.AddComponent<DroneCameraController>();
            droneCamera->lookPoint = *lookPoint;
            droneCamera->additiveCameras = {*additiveCamera};
        });
        droneScope->Instantiate(droneTemplate, drone->GetTransform());
    }

    // Each of the four states is entered from any state by a trigger of the same name: firing
    // "Special" leads to "Special" wherever the machine stands. The names are also the keys of the
    // camera instructions in FillRig, so a rename has to be made in both places.
    static std::shared_ptr<const engine::AnimatorController> CameraStateMachine() {
        engine::AnimatorControllerDefinition definition;
        definition.name = "camera states";
        for (const char* state : {"Lobby", "Control", "LookAt", "Special"}) {
            definition.parameters.push_back(engine::AnimatorParameter::Trigger(state));
            definition.states.push_back({state, 1.0f, 1.0f, true, {}});
            engine::AnimatorTransition toState;
            toState.fromAnyState = true;
            toState.to = state;
            toState.conditions = {{engine::AnimatorConditionMode::Trigger, state, 0.0f}};
            definition.transitions.push_back(toState);
        }
        // A second trigger into "LookAt", with no state of its own, so the loop above cannot make
        // it. The spelling is part of the contract: parameter and condition must match letter for
        // letter.
        definition.parameters.push_back(engine::AnimatorParameter::Trigger("LookAtEnemie"));
        engine::AnimatorTransition lookAtEnemy;
        lookAtEnemy.fromAnyState = true;
        lookAtEnemy.to = "LookAt";
        lookAtEnemy.conditions = {{engine::AnimatorConditionMode::Trigger, "LookAtEnemie", 0.0f}};
        definition.transitions.push_back(lookAtEnemy);
        // A fresh rig starts in the state mapped to the intro camera, before any trigger fires.
        definition.defaultState = "Lobby";
        return engine::AnimatorController::Create(std::move(definition));
    }

    NearestEnemyAt units;
    ScriptedTouchInput input;
    // Declared before playerInput and initialised from the base class's world, which exists by
    // then.
    engine::Input& touches = world.AddSystem<engine::Input>(world.GetTime());
    PlayerInput playerInput;
    bool usePlayerInput = false;
    engine::CameraSystem& cameras = world.AddSystem<engine::CameraSystem>();
    engine::Camera* mainCamera = nullptr;

    // Not owned: the objects belong to the world. FillRig sets these, except droneCamera, which
    // the drone template sets. After a test destroys the rig they dangle.
    CameraController* controller = nullptr;
    DroneCameraController* droneCamera = nullptr;
    engine::Animator* animator = nullptr;
    engine::StateDrivenCamera* states = nullptr;
    engine::VirtualCamera* introCamera = nullptr;
    engine::VirtualCamera* machineGunCamera = nullptr;
    engine::VirtualCamera* machineGunLookAtCamera = nullptr;
    engine::VirtualCamera* controlledRocketCamera = nullptr;
    engine::VirtualCamera* controlRocketStartCamera = nullptr;
    engine::VirtualCamera* lookAtEnemiesCamera = nullptr;
    engine::GameObject* drone = nullptr;
    engine::PathFollower* follower = nullptr;
    engine::DollyCart* startCart = nullptr;
    engine::DollyCart* specialCart = nullptr;
    TimeRegulator* regulator = nullptr;
    engine::GameObject* lookPoint = nullptr;
    engine::GameObject* additiveCamera = nullptr;

private:
    engine::VirtualCamera& Virtual(engine::GameObject& parent, std::string name) {
        return parent.CreateChild(std::move(name)).AddComponent<engine::VirtualCamera>();
    }

    // Builds from the bottom up, since later parts take the addresses of earlier ones: paths
    // before carts, the start cart before the intro camera, every camera before the controller.
    void FillRig(engine::GameObject& root, const RigOptions& options) {
        lookPoint = &root.CreateChild("LookPoint");
        lookPoint->GetTransform().SetPosition({0, 0, 30});
        additiveCamera = &root.CreateChild("AdditiveCamera");

        engine::GameObject& dronePath = root.CreateChild("DronePath");
        // A closed square with sides of 100 at height 40, so 400 around; the last point joins the
        // first, which fits the follower's Loop mode.
        auto& path = dronePath.AddComponent<engine::DollyPath>(
            std::vector<engine::Vector3>{{0, 40, 0}, {100, 40, 0}, {100, 40, 100}, {0, 40, 100}}, true,
            false);
        drone = &root.CreateChild("Drone");
        follower = &drone->AddComponent<engine::PathFollower>();
        follower->SetPath(&path);
        follower->SetWrapMode(engine::FollowWrapMode::Loop);
        follower->SetFollowSpeed(options.followSpeed);

        engine::GameObject& startPathObject = drone->CreateChild("StartPath");
        // From 30 up and 40 back to the origin the path is 50 long (30, 40, 50), so the default
        // schedule's 10 for 2 s ends at 20, well before its end.
        auto& startPath = startPathObject.AddComponent<engine::DollyPath>(
            std::vector<engine::Vector3>{{0, 30, -40}, {0, 0, 0}}, false, false);
        engine::GameObject& startCartObject = drone->CreateChild("StartCart");
        startCart = &startCartObject.AddComponent<engine::DollyCart>();
        startCart->SetPath(&startPath);
        // Speed 7 and position 12 are not zero on purpose: the rig's start puts both at 0 and
        // keeps 7 as DefaultSpeed, and with zeros here a missing reset would go unnoticed.
        startCart->SetSpeed(7.0f);
        startCart->SetPosition(12.0f);
        regulator = &startCartObject.AddComponent<TimeRegulator>();
        regulator->timers = options.timers;
        regulator->velo = options.velo;
        regulator->_path = *startCart;

        engine::GameObject& specialPathObject = drone->CreateChild("SpecialPath");
        // The path is 10 long, so the default start position of 4 lies inside it.
        auto& specialPath = specialPathObject.AddComponent<engine::DollyPath>(
            std::vector<engine::Vector3>{{0, 0, 0}, {0, 0, -10}}, false, false);
        specialCart = &drone->CreateChild("SpecialCart").AddComponent<engine::DollyCart>();
        specialCart->SetPath(&specialPath);
        specialCart->SetPosition(options.specialStartPos);

        engine::GameObject& rig = root.CreateChild("CameraRig");
        animator = &rig.AddComponent<engine::Animator>(CameraStateMachine());
        states = &rig.AddComponent<engine::StateDrivenCamera>();
        states->SetAnimatedTarget(animator);
        introCamera = &Virtual(rig, "IntroCamera");
        introCamera->SetBody(engine::CameraBody::FollowTarget);
        // Follows the cart's object, not the drone, so the view travels along the start path as
        // the schedule moves the cart.
        introCamera->SetFollow(&startCartObject.GetTransform());
        machineGunCamera = &Virtual(rig, "MachineGunCamera");
        machineGunCamera->SetBody(engine::CameraBody::FollowTarget);
        machineGunCamera->SetFollow(&drone->GetTransform());
        machineGunCamera->SetAim(engine::CameraAim::LookAtTarget);
        machineGunLookAtCamera = &Virtual(rig, "MachineGunLookAtCamera");
        // No body is set here, unlike the two cameras above: the touch look test expects this
        // camera at the drone's position, while its aim is the look point.
        machineGunLookAtCamera->SetFollow(&lookPoint->GetTransform());
        machineGunLookAtCamera->SetLookAt(&lookPoint->GetTransform());
        machineGunLookAtCamera->SetAim(engine::CameraAim::LookAtTarget);
        controlledRocketCamera = &Virtual(rig, "ControlledRocketCamera");
        controlRocketStartCamera = &Virtual(rig, "ControlRocketStartCamera");
        lookAtEnemiesCamera = &Virtual(rig, "LookAtEnemiesCamera");
        // machineGunLookAtCamera and controlRocketStartCamera are left out, so no animator state
        // selects them; they reach the controller through its fields alone.
        states->SetInstructions({{"Lobby", *introCamera},
                                 {"Control", *machineGunCamera},
                                 {"Special", *controlledRocketCamera},
                                 {"LookAt", *lookAtEnemiesCamera}});

        // Object references are wired by hand below, while services such as input and units come
        // by injection from rigScope.
        controller = &rig.AddComponent<CameraController>();
        controller->_animator = *animator;
        controller->controlledRocketCamera = *controlledRocketCamera;
        controller->machineGunCamera = *machineGunCamera;
        controller->machineGunLookAtCamera = *machineGunLookAtCamera;
        controller->controlRocketStartCamera = *controlRocketStartCamera;
        controller->lookAtEnemiesCamera = *lookAtEnemiesCamera;
        controller->_specialDollyCart = *specialCart;
        controller->_startDollyCart = *startCart;
        controller->_regulator = *regulator;
        controller->_curve = *follower;
        controller->disableCameraIncrementSpeed = options.disableCameraIncrementSpeed;
    }

    // Members are destroyed in reverse order: the drone scope goes before its parent, and both go
    // before the installers and the bound objects declared above.
    RigInstaller rigInstaller{*this};
    DroneInstaller droneInstaller{*this};
    std::unique_ptr<engine::di::Scope> rigScope;
    std::unique_ptr<engine::di::Scope> droneScope;
};

}  // namespace Game::Scripts::Drone::Testing
