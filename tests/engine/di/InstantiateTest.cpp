#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/di/ContainerError.h"
#include "tests/engine/di/ContainerFixture.h"

namespace engine::di::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// What a unit's driver resolves: its own unit's parts, and the engine of the scene above.
class Driver : public Component, public IInjectable {
public:
    void Construct(Resolver& resolver) override {
        gun = &resolver.Resolve<Gun>();
        detector = &resolver.Resolve<Detector>();
        wheels = resolver.ResolveAll<Wheel>();
        engine = &resolver.Resolve<IEngine>();
    }

    Gun* gun = nullptr;
    Detector* detector = nullptr;
    std::vector<Wheel*> wheels;
    IEngine* engine = nullptr;
};

// Unit      GameObjectContext and its installer, Driver, InjectedRecorder "Unit"
//   Turret  Gun
//   Eye     Detector
//   Wheels  Wheel, Wheel
class InstantiateTest : public ContainerFixture {
protected:
    InstantiateTest()
        : unit("Unit", [this](GameObject& root) {
              GameObject& turret = root.CreateChild("Turret");
              turret.AddComponent<Gun>();
              GameObject& eye = root.CreateChild("Eye");
              eye.AddComponent<Detector>();
              GameObject& wheels = root.CreateChild("Wheels");
              wheels.AddComponent<Wheel>();
              wheels.AddComponent<Wheel>();
              AddObjectContext(root, [&eye](ScopeBuilder& builder) {
                  builder.BindFromChildren<Gun>();
                  builder.BindOnObject<Detector>(eye);
                  builder.BindListFromChildren<Wheel>();
                  builder.BindInterfaces<FullProbe<"Brain">>();
              });
              root.AddComponent<Driver>();
              root.AddComponent<InjectedRecorder>(journal, "Unit");
          }) {
        BuildProject();
        AddScene(
            "Start", [](ScopeBuilder& builder) { builder.BindInterfaces<Motor, IEngine>(); },
            [](Scene& scene) { scene.CreateRoot("Level"); });
        PopulateStartScene();
        world.Step();
    }

    Transform& Level() { return world.GetSceneManager().StartScene().GetRoot(1).GetTransform(); }

    ObjectTemplate unit;
};

TEST_F(InstantiateTest, InjectsTheTemplateAndInitialisesItsObjectScopeBeforeStart) {
    GameObject& made = ScopeOf("Start").Instantiate(unit, Level(), Vector3{1.0f, 2.0f, 3.0f}, Quaternion::identity);
    EXPECT_THAT(journal, ElementsAre("Brain.Construct", "Unit.Construct", "Unit.Awake", "Unit.OnEnable",
                                     "Brain.Initialize"));
    EXPECT_EQ(made.GetTransform().Position(), (Vector3{1.0f, 2.0f, 3.0f}));
    journal.clear();

    world.Step();
    EXPECT_THAT(journal, ElementsAre("Unit.Start", "Brain.Tick"));
}

TEST_F(InstantiateTest, EachObjectScopeWiresItsOwnSubtreeAndFallsBackToTheSceneScope) {
    Scope& scene = ScopeOf("Start");
    const std::vector<GameObject*> units{&scene.Instantiate(unit, Level()), &scene.Instantiate(unit, Level())};

    for (GameObject* made : units) {
        const Driver& driver = *made->GetComponent<Driver>();
        EXPECT_EQ(driver.gun, made->GetChild(0).GetComponent<Gun>());
        EXPECT_EQ(driver.detector, made->GetChild(1).GetComponent<Detector>());
        EXPECT_EQ(driver.wheels, made->GetChild(2).GetComponents<Wheel>());
        EXPECT_EQ(driver.engine, &scene.Resolve<IEngine>());
        EXPECT_EQ(made->GetComponent<GameObjectContext>()->GetScope()->Chain(),
                  "object 'Level/Unit' -> scene 'Start' -> project");
    }
}

TEST_F(InstantiateTest, DestroyingTheObjectTearsItsScopeDown) {
    GameObject& made = ScopeOf("Start").Instantiate(unit, Level());
    world.Step();
    journal.clear();

    Destroy(made);
    world.Step();
    EXPECT_THAT(journal, ElementsAre("Brain.Tick", "Unit.OnDisable", "Brain.Dispose", "Unit.OnDestroy"));
    journal.clear();

    world.Step();
    EXPECT_THAT(journal, ElementsAre());
}

TEST_F(InstantiateTest, ObjectContextsInASceneAreBuiltWithItAndInitialisedAfterIt) {
    AddScene(
        "Battle", [](ScopeBuilder& builder) { builder.BindInterfaces<FullProbe<"Battle">>(); },
        [this](Scene& scene) { Instantiate(unit, scene.CreateRoot("Squad").GetTransform()); });
    journal.clear();

    Load("Battle");
    EXPECT_THAT(journal, ElementsAre("Battle.Construct", "Brain.Construct", "Unit.Construct", "Unit.Awake",
                                     "Unit.OnEnable", "Battle.Initialize", "Brain.Initialize"));
}

TEST_F(InstantiateTest, AnObjectContextPlacedWithoutTheContainerFailsWhenItAwakes) {
    const LogCapture log;
    Instantiate(unit, Level());
    EXPECT_TRUE(log.Contains("engine::di::GameObjectContext on 'Level/Unit' awoke without a scope"));
}

}  // namespace
}  // namespace engine::di::testing
