/*
 * Sets up a complete world in the constructor, in an order that matters: component types first,
 * then the project scope, the start scene, the win screen and the registry, and finally one step
 * that yields the navigation mesh. A test then calls Spawn, which builds a soldier with its own
 * injection context and adds it to the registry, and advances time with the stepping helpers. The
 * soldier's machine exists only after its first frames, so a test steps before reading its state.
 * The members' order of declaration is part of the design, since it fixes what outlives the world.
 */
#pragma once

// A small battlefield for the soldiers' minds: the 60 x 60 m ground and camera of the unit tests, the
// real units registry (its defence flag from a scene-flow stand-in), the level bus, the behaviour ticker
// and the application's off-screen arrows. Each soldier gets its own seeded generator, so a test picks the
// rolls it needs by the seed.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "battle-ui/arrows/ArrowsManager.h"
#include "battle-ui/arrows/QuestPointer.h"
#include "battle-ui/screens/WinScreen.h"
#include "battlefield/registry/LevelUnitsContainer.h"
#include "battlefield/soldiers/AllyController.h"
#include "battlefield/soldiers/EnemyController.h"
#include "battlefield/soldiers/HumanoidBehavior.h"
#include "battlefield/soldiers/places/PatrolPlace.h"
#include "battlefield/soldiers/places/WorkingPlace.h"
#include "battlefield/soldiers/states/FollowEnemyState.h"
#include "battlefield/soldiers/states/RunningFromDangerState.h"
#include "battlefield/ticker/BehaviourController.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/events/LevelEvents.h"
#include "state-machines/Fsm/FSM.h"
#include "tests/battlefield/buildings/BattleServices.h"
#include "tests/battlefield/registry/RegistryFixture.h"
#include "tests/battlefield/units/UnitDetectorFakes.h"
#include "tests/battlefield/units/UnitFixture.h"

namespace Game::Scripts::Units::Testing {

// Chooses the behaviour component of a spawned soldier. Ally and Enemy also fix its team, while
// Base leaves the team to the caller.
enum class Side { Ally, Enemy, Base };

// Handles to one spawned soldier. The objects belong to the scene, so a copy is cheap, but it must
// not be used once the soldier's root is destroyed.
struct SoldierParts {
    Soldier soldier;
    HumanoidBehavior* behaviour = nullptr;
    UnitController& Body() const { return *soldier.body; }
    std::string State() const {
        // Before the soldier has started there may be no machine or no current state; both read as
        // "none", so a test can compare names at any time.
        const Brisko::Fsm::State* state = behaviour->Fsm() ? behaviour->Fsm()->StateCurrent() : nullptr;
        return state ? state->ToString() : "none";
    }
};

// The first seed whose first draw of Range(0, 100) is `roll`.
inline std::uint32_t SeedForFirstRoll(int roll) {
    for (std::uint32_t seed = 0; seed < 100000; ++seed) {
        engine::Random random(seed);
        // A fresh generator is tried per seed and only its first draw counts. The seed therefore
        // gives the roll only to code whose first draw is this same Range(0, 100).
        if (random.Range(0, 100) == roll) return seed;
    }
    // Reached for a roll that the range cannot give, such as -1, so a mistyped test case fails
    // loudly.
    throw std::logic_error("no seed gives that roll");
}

// Gives a seed for a type when the exact roll does not matter. The rolls 0, 20 and 80 lie inside
// the bands that start at 0, 10 and 45, so a small shift of the cuts leaves them valid.
inline std::uint32_t SeedFor(IdleTypes type) {
    switch (type) {
        case IdleTypes::Default:
            return SeedForFirstRoll(0);
        case IdleTypes::Worker:
            return SeedForFirstRoll(20);
        case IdleTypes::Patrol:
            return SeedForFirstRoll(80);
    }
    // Reached only by a value outside the three enumerators.
    return 0;
}

class SoldierFixture : public ::testing::Test {
protected:
    // The length of a frame as the helpers count it; they turn seconds into frames with it, and
    // the tests use it for slack.
    static constexpr float kFrame = 1.0f / 60.0f;

    SoldierFixture() : source(std::make_shared<engine::CodeSceneSource>()) {
        engine::RegisterEngineComponents(components);
        Composition::RegisterBattlefieldComponents(components);
        components.Register<UI::ArrowsManager>("ArrowsManager");
        components.Register<UI::QuestPointer>("QuestPointer");
        // Comes after the registrations above, so that the injectors cover the battlefield and
        // arrow types as well.
        world.GetServices().Provide(components.Injectors());
        world.GetSceneManager().SetSource(source);
        // These bindings serve the whole project. The world's generator bound here is the
        // fallback; each soldier's own context overrides it.
        projectInstaller = std::make_unique<PlainInstallerOf>([this](engine::di::ScopeBuilder& builder) {
            builder.BindInstance(world.GetRandom());
            builder.BindInstance(navigation);
            builder.BindInstance(effects);
            builder.BindInstance(events);
            builder.BindInstance(cameras);
            // The registry is bound by reference before it is ready. Its Construct and Initialize
            // calls follow below, ahead of any soldier.
            builder.BindInstance<Infrastructure::ILevelUnitsContainer>(*registry);
            builder
                .BindInterfaces<Infrastructure::BehaviourController, Infrastructure::IBehaviourController>();
        });
        container.BuildProjectScope({projectInstaller.get()});
        // The scene's filler has to be in the source before the next line populates the scene. It
        // also sets the camera and arrows pointers, which are null until then.
        source->Add("Start", [this](engine::Scene& scene, engine::World&) { FillStart(scene); });
        world.GetSceneManager().PopulateStartScene();
        // Made after the scene's context has injected the scene: it comes injected by hand.
        winParts = std::make_unique<Building::Testing::WinScreenParts>(world.GetSceneManager().StartScene(),
                                                                       events, sceneController);
        winScreen = winParts->winScreen;
        // Called by hand, as the registry is a plain object and not a component of the scene. The
        // first three arguments are empty because soldiers join later through AddUnit.
        registry->Construct({}, {}, {}, sceneController, *winScreen, events);
        registry->Initialize();
        // One step is needed before the mesh can be checked, and the soldiers' agents need it to
        // walk. If the mesh is missing, the expectation marks the test as failed at the outset.
        world.Step();
        EXPECT_TRUE(navigation.HasNavMesh());
    }

    void FillStart(engine::Scene& scene) {
        engine::GameObject& ground = scene.CreateRoot("Ground");
        auto& groundBox = ground.AddComponent<engine::BoxCollider>();
        groundBox.SetSize({60.0f, 0.2f, 60.0f});
        // The box is 0.2 m high, so a centre at -0.1 puts its top exactly at y = 0, where the
        // soldiers are spawned.
        groundBox.SetCenter({0.0f, -0.1f, 0.0f});
        groundBox.SetNavigationArea(0);
        engine::GameObject& cameraObject = scene.CreateRoot("Camera");
        // About 28 m from the origin, well within the 200 m at which an enemy may burst at it.
        cameraObject.GetTransform().SetPosition({0.0f, 20.0f, -20.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();
        engine::GameObject& context = scene.CreateRoot("Context");
        // The application's off-screen arrows, injected by the scene's context like the real one.
        engine::GameObject& arrowsObject = scene.CreateRoot("Arrows");
        arrowsObject.AddComponent<engine::CanvasGroup>();
        arrows = &arrowsObject.AddComponent<UI::ArrowsManager>();
        // The three templates differ in name, which lets a test tell from a pointer's object which
        // kind was made.
        arrows->arrowPrefab = Building::Testing::TemplateWith<UI::QuestPointer>("enemy_arrow");
        arrows->arrowAlliesPrefab = Building::Testing::TemplateWith<UI::QuestPointer>("ally_arrow");
        arrows->arrowVihiclePrefab = Building::Testing::TemplateWith<UI::QuestPointer>("vehicle_arrow");
        // The lambda keeps only the fixture's address and reads the camera when the installer
        // runs. The arrows are found in the hierarchy, so their object has to be in the scene by
        // then.
        auto& installer = context.AddComponent<InstallerOf>([this](engine::di::ScopeBuilder& builder) {
            builder.BindInstance(*camera);
            builder.BindFromHierarchy<UI::ArrowsManager>();
        });
        context.AddComponent<engine::di::SceneContext>().AddInstaller(installer);
    }

    // A soldier of `side` at `position`, registered with the registry; it starts at the next frame and
    // draws its rolls from its own generator seeded with `seed`.
    SoldierParts Spawn(Side side, engine::Vector3 position, std::uint32_t seed, float hp = 1.0f,
                       Team baseTeam = Team::Neutral) {
        SoldierParts parts;
        Soldier& soldier = parts.soldier;
        // A deque leaves its existing elements in place when it grows, so the references held by
        // earlier soldiers stay valid. A vector would move the generators and leave those
        // references dangling.
        engine::Random& random = randoms.emplace_back(seed);
        // The lambda writes into the local parts by reference, which works because Instantiate
        // below runs it before Spawn returns.
        const engine::ObjectTemplate soldierTemplate(
            "soldier", [&parts, &soldier, hp, side, &random](engine::GameObject& root) {
                soldier.body = &root.AddComponent<UnitController>();
                soldier.body->HP(hp);
                auto& capsule = root.AddComponent<engine::CapsuleCollider>();
                capsule.SetHeight(1.8f);
                capsule.SetRadius(0.35f);
                capsule.SetCenter({0.0f, 0.9f, 0.0f});
                soldier.capsuleBody = &root.AddComponent<engine::Rigidbody>();
                // Kinematic, so that the agent moves the soldier and physics forces do not push it
                // about.
                soldier.capsuleBody->SetIsKinematic(true);
                soldier.agent = &root.AddComponent<engine::NavMeshAgent>();
                soldier.agent->SetStoppingDistance(0.1f);
                engine::GameObject& cameraDetector = root.CreateChild("CameraDetector");
                cameraDetector.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
                soldier.cameraDetector = &cameraDetector;
                // This radius is the 15 m within which a defender notices a target.
                root.CreateChild("Detector").AddComponent<UnitDetector>().UpdateRadius(15.0f);

                engine::GameObject& model = root.CreateChild("Model");
                soldier.animator = &model.AddComponent<engine::Animator>(SoldierAnimator());
                model.AddComponent<UnitAnimationController>();
                engine::GameObject& torso = model.CreateChild("Torso");
                torso.GetTransform().SetLocalPosition({0.0f, 1.1f, 0.0f});
                torso.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.7f, 0.3f});
                soldier.limbs.push_back(&torso.AddComponent<engine::Rigidbody>());
                engine::GameObject& weapon = torso.CreateChild("Weapon");
                soldier.weapon = &weapon.AddComponent<ShootingController>();
                weapon.AddComponent<UnitEffectController>();

                // The side decides the type of the behaviour, but it is stored as the common base,
                // so tests handle the three alike.
                switch (side) {
                    case Side::Ally:
                        parts.behaviour = &root.AddComponent<AllyController>();
                        break;
                    case Side::Enemy:
                        parts.behaviour = &root.AddComponent<EnemyController>();
                        break;
                    case Side::Base:
                        parts.behaviour = &root.AddComponent<HumanoidBehavior>();
                        break;
                }
                // Binds this soldier's generator in its own scope, where it hides the world's one.
                // Rolls made by other soldiers then cannot disturb this one's sequence.
                auto& ownRandom = root.AddComponent<InstallerOf>(
                    [&random](engine::di::ScopeBuilder& builder) { builder.BindInstance(random); });
                auto& unitInstaller = root.AddComponent<Installers::UnitInstaller>();
                auto& animationInstaller = model.AddComponent<Installers::UnitAnimationInstaller>();
                auto& context = root.AddComponent<engine::di::GameObjectContext>();
                context.AddInstaller(ownRandom);
                context.AddInstaller(unitInstaller);
                context.AddInstaller(animationInstaller);
            });
        // Instantiated through the scene's scope, so that the soldier's context can also reach the
        // scene's camera and arrows and the project's services.
        engine::GameObject& root = SceneScope().Instantiate(soldierTemplate, position, engine::Quaternion{});
        soldier.root = &root;
        soldier.body->CameraDetector(soldier.cameraDetector.Get());
        // The baseTeam argument counts for Side::Base alone; for the other two sides it is
        // ignored.
        soldier.body->Team(side == Side::Ally    ? Team::Player
                           : side == Side::Enemy ? Team::Enemies
                                                 : baseTeam);
        // Registered at once, before the soldier's first frame, so others can already find it in
        // the registry while it has yet to start.
        registry->AddUnit(*soldier.body);
        return parts;
    }

    WorkingPlace& AddWorkingPlace(const std::string& name, engine::Vector3 position, float yaw = 0.0f) {
        engine::GameObject& object = world.GetSceneManager().StartScene().CreateRoot(name);
        object.GetTransform().SetPositionAndRotation(position, engine::Quaternion::Euler({0.0f, yaw, 0.0f}));
        return object.AddComponent<WorkingPlace>();
    }

    PatrolPlace& AddPatrolPlace(const std::string& name, engine::Vector3 position) {
        // Created inactive so that the place does not wake before its generator has been injected;
        // it is activated at the end. A working place needs no injection and is added directly.
        engine::GameObject& object = InactiveRoot(world.GetSceneManager().StartScene().CreateRoot(name));
        object.GetTransform().SetPosition(position);
        PatrolPlace& place = AddInjected<PatrolPlace>(object, world.GetRandom());
        object.SetActive(true);
        return place;
    }

    // Looked up on each call and dereferenced unchecked, so it may be used only after the start
    // scene's context has been built.
    engine::di::Scope& SceneScope() { return *container.SceneScope(world.GetSceneManager().StartScene()); }

    // Steps until the soldier's machine has run its first step (within one round of the ticker).
    void StepTicks(int ticks) { world.Step(10 * ticks); }
    // Adding a half rounds to the nearest frame. Without it, a quotient such as 179.99 for three
    // seconds would be cut to 179 frames.
    void StepSeconds(float seconds) { world.Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    template <class Done>
    bool StepUntil(Done done, int frames) {
        // The condition is tested before each step, so one that already holds costs no time, and
        // once more after the last step. On a timeout the result is false, so callers should
        // assert it.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            world.Step();
        }
        return done();
    }
    double Now() { return world.GetTime().TimeSinceStart(); }

    engine::LogCapture log;
    // They outlive the world, whose soldiers hold on to them until the end.
    Infrastructure::LevelEvents events;
    Infrastructure::Testing::DefenceFlagSceneController sceneController;
    std::unique_ptr<Building::Testing::WinScreenParts> winParts;
    // Created by the member initialiser, so it already exists when the constructor binds it.
    std::unique_ptr<Infrastructure::LevelUnitsContainer> registry =
        std::make_unique<Infrastructure::LevelUnitsContainer>();
    std::deque<engine::Random> randoms;
    // Declared ahead of the world, so it is still there while the world is being destroyed.
    engine::ComponentRegistry components;
    engine::World world;
    // Initialisers run in order of declaration, so the systems are added in the order written
    // here, after the world itself. The members are references; the world owns the systems.
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>(world.GetServices());
    engine::NavigationSystem& navigation =
        world.AddSystem<engine::NavigationSystem>(world.GetServices(), world.GetSceneManager());
    engine::AnimationSystem& animation = world.AddSystem<engine::AnimationSystem>();
    engine::CameraSystem& cameras = world.AddSystem<engine::CameraSystem>();
    engine::di::ContainerSystem& container = world.AddSystem<engine::di::ContainerSystem>(world);
    std::shared_ptr<engine::CodeSceneSource> source;
    // Kept here because the container is handed only a bare pointer to it.
    std::unique_ptr<PlainInstallerOf> projectInstaller;
    Configs::EffectsConfig effects;
    UI::WinScreen* winScreen = nullptr;
    engine::Camera* camera = nullptr;
    UI::ArrowsManager* arrows = nullptr;
};

}  // namespace Game::Scripts::Units::Testing
