/*
 * Tests what objects built from templates get injected, and when. The fixture builds a project
 * scope and a start scene; the tests then make a unit, a dashboard or a stowaway, through the
 * scene scope's Instantiate or the plain one, and compare the injected pointers with the parts of
 * the object made. Order is checked through the journal, where the unit's Brain service and its
 * recorder component write their hooks. Some hooks run while the object is made and others inside
 * world.Step, so tests clear the journal between the phases they compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/di/DiTypes.h"
#include "tests/engine/di/ContainerFixture.h"

namespace engine::di::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// What a unit's driver resolves: its own unit's parts, and the engine of the scene above.
class Driver : public Component {
public:
    // The unit's installer binds Gun, Detector and Wheel but not IEngine, so the last lookup has
    // to climb to the scene scope.
    void Construct(Resolver& resolver) {
        gun = &resolver.Resolve<Gun>();
        detector = &resolver.Resolve<Detector>();
        // The start scene binds a Wheel list too. The unit's nearer list hides it; the two are not
        // joined.
        wheels = resolver.ResolveAll<Wheel>();
        engine = &resolver.Resolve<IEngine>();
    }

    Gun* gun = nullptr;
    Detector* detector = nullptr;
    std::vector<Wheel*> wheels;
    IEngine* engine = nullptr;
};

// Names its needs in a typed Construct alone.
class Dashboard : public Component {
public:
    // The parameter types are the request: a reference is resolved as one binding, a vector of
    // pointers as a list.
    void Construct(IEngine& shown, const std::vector<Wheel*>& listed) {
        engine = &shown;
        wheels = listed;
    }

    IEngine* engine = nullptr;
    std::vector<Wheel*> wheels;
};

// Has a Construct too, but nobody registered it for injection.
class Stowaway : public Component {
public:
    // The parameter alone states the need that the error message has to name, so the body stays
    // empty.
    void Construct(IEngine&) {}
};

// Unit      GameObjectContext and its installer, Driver, InjectedRecorder "Unit"
//   Turret  Gun
//   Eye     Detector
//   Wheels  Wheel, Wheel
class InstantiateTest : public ContainerFixture {
protected:
    // Both functions describe an object still to be built. The unit's reads the base class's
    // journal through this, and the base is constructed before these members.
    InstantiateTest()
        : dashboard("Dashboard", [](GameObject& root) { root.AddComponent<Dashboard>(); }),
          unit("Unit", [this](GameObject& root) {
              // The tests find the parts by index, so the order of creation matters: Turret is
              // child 0, Eye 1 and Wheels 2.
              GameObject& turret = root.CreateChild("Turret");
              turret.AddComponent<Gun>();
              GameObject& eye = root.CreateChild("Eye");
              eye.AddComponent<Detector>();
              GameObject& wheels = root.CreateChild("Wheels");
              wheels.AddComponent<Wheel>();
              wheels.AddComponent<Wheel>();
              // The two FromChildren bindings search below the object that holds the context,
              // while the Detector is looked up on the eye object itself.
              AddObjectContext(root, [&eye](ScopeBuilder& builder) {
                  builder.BindFromChildren<Gun>();
                  builder.BindOnObject<Detector>(eye);
                  builder.BindListFromChildren<Wheel>();
                  // Brain's Construct takes a Journal that neither this installer nor the start
                  // scene's binds, so it must come from the project scope.
                  builder.BindInterfaces<FullProbe<"Brain">>();
              });
              root.AddComponent<Driver>();
              root.AddComponent<InjectedRecorder>(journal, "Unit");
          }) {
        // A Construct is called for registered classes. Stowaway is absent here, and the last case
        // of the error test depends on that.
        injectors.Add<Driver>();
        injectors.Add<Dashboard>();
        BuildProject();
        AddScene(
            "Start",
            [](ScopeBuilder& builder) {
                builder.BindInterfaces<Motor, IEngine>();
                // The level has no wheels, but the binding is still needed: a list resolves to
                // empty when it is bound and fails when nothing binds its type.
                builder.BindListFromHierarchy<Wheel>();
            },
            [](Scene& scene) { scene.CreateRoot("Level"); });
        PopulateStartScene();
        world.Step();
    }

    // Root 0 is the one AddScene makes for the scene's context, so the test's own content starts
    // at 1.
    Transform& Level() { return world.GetSceneManager().StartScene().GetRoot(1).GetTransform(); }

    ObjectTemplate dashboard;
    ObjectTemplate unit;
};

TEST_F(InstantiateTest, ATypedConstructAloneIsInjectedThroughTheScope) {
    Scope& scene = ScopeOf("Start");
    // The dashboard has no context of its own, so the scene scope that instantiates it also
    // supplies its engine and its empty wheel list.
    const auto& made = *scene.Instantiate(dashboard, Level()).GetComponent<Dashboard>();
    EXPECT_EQ(made.engine, &scene.Resolve<IEngine>());
    EXPECT_TRUE(made.wheels.empty());
}

// Added from code, by a plain Instantiate, or through a scope without an injector: each fails with the
// object's path, the class and what it needs, instead of waking on nulls.
TEST_F(InstantiateTest, AComponentThatNeedsInjectionNeverWakesWithoutIt) {
    const LogCapture log;
    const auto needs = HasSubstr("needs engine::di::testing::IEngine, a list of engine::di::testing::Wheel");
    // The plain Instantiate knows no scope, so the check at waking is what stops the dashboard.
    EXPECT_THAT([&] { Instantiate(dashboard, Level()); },
                ::testing::ThrowsMessage<std::logic_error>(::testing::AllOf(
                    HasSubstr("Dashboard on 'Level/Dashboard'"), needs, HasSubstr("woke without it"))));
    EXPECT_THAT([&] { Level().GetGameObject().AddComponent<Dashboard>(); },
                ::testing::ThrowsMessage<std::logic_error>(
                    ::testing::AllOf(HasSubstr("Dashboard on 'Level'"), needs)));

    ObjectTemplate stowaway("Stowaway", [](GameObject& root) { root.AddComponent<Stowaway>(); });
    // Here a scope does make the object, so the container reports the unregistered class itself,
    // with a ContainerError.
    EXPECT_THAT([&] { ScopeOf("Start").Instantiate(stowaway, Level()); },
                ::testing::ThrowsMessage<ContainerError>(::testing::AllOf(
                    HasSubstr("Stowaway on 'Level/Stowaway' needs engine::di::testing::IEngine"),
                    HasSubstr("never registered for injection"))));
}

TEST_F(InstantiateTest, InjectsTheTemplateAndInitialisesItsObjectScopeBeforeStart) {
    GameObject& made =
        ScopeOf("Start").Instantiate(unit, Level(), Vector3{1.0f, 2.0f, 3.0f}, Quaternion::identity);
    // The object scope makes Brain before the components are injected, and its Initialize waits
    // until they are awake and enabled. Start is left to the next step.
    EXPECT_THAT(journal, ElementsAre("Brain.Construct", "Unit.Construct", "Unit.Awake", "Unit.OnEnable",
                                     "Brain.Initialize"));
    EXPECT_EQ(made.GetTransform().Position(), (Vector3{1.0f, 2.0f, 3.0f}));
    journal.clear();

    world.Step();
    EXPECT_THAT(journal, ElementsAre("Unit.Start", "Brain.Tick"));
}

TEST_F(InstantiateTest, EachObjectScopeWiresItsOwnSubtreeAndFallsBackToTheSceneScope) {
    Scope& scene = ScopeOf("Start");
    const std::vector<GameObject*> units{&scene.Instantiate(unit, Level()),
                                         &scene.Instantiate(unit, Level())};

    // Both units have the same name and so the same chain text; the pointers compared here are
    // what tells their scopes apart.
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

    // Destruction takes effect within the next step, after the ticks, so Brain ticks once more.
    // Its scope is disposed between the component's OnDisable and OnDestroy.
    Destroy(made);
    world.Step();
    EXPECT_THAT(journal, ElementsAre("Brain.Tick", "Unit.OnDisable", "Brain.Dispose", "Unit.OnDestroy"));
    journal.clear();

    world.Step();
    EXPECT_THAT(journal, ElementsAre());
}

TEST_F(InstantiateTest, ObjectContextsInASceneAreBuiltWithItAndInitialisedAfterIt) {
    // A plain Instantiate is enough while the scene is being filled: nothing wakes yet, and the
    // scene's own injection reaches the context later.
    AddScene(
        "Battle", [](ScopeBuilder& builder) { builder.BindInterfaces<FullProbe<"Battle">>(); },
        [this](Scene& scene) { Instantiate(unit, scene.CreateRoot("Squad").GetTransform()); });
    journal.clear();

    Load("Battle");
    // The scene scope is built first because it is the parent of the unit's, and neither
    // initialises until the unit is awake and enabled.
    EXPECT_THAT(journal, ElementsAre("Battle.Construct", "Brain.Construct", "Unit.Construct", "Unit.Awake",
                                     "Unit.OnEnable", "Battle.Initialize", "Brain.Initialize"));
}

TEST_F(InstantiateTest, AnObjectContextPlacedWithoutTheContainerFailsWhenItAwakes) {
    // The capture has to exist before the failing call, since the context reports its failure to
    // the log and not through the exception.
    const LogCapture log;
    // The context's own failure is logged; the component it would have injected then refuses to wake.
    EXPECT_THAT([&] { Instantiate(unit, Level()); },
                ::testing::ThrowsMessage<std::logic_error>(HasSubstr("Driver on 'Level/Unit' needs")));
    EXPECT_TRUE(log.Contains("engine::di::GameObjectContext on 'Level/Unit' awoke without a scope"));
}

}  // namespace
}  // namespace engine::di::testing
