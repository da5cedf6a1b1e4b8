/*
 * Tests when the hooks of services run and in what order: construction, initialisation, ticks and
 * disposal. Probes bound in several scopes write each hook into one shared journal, so a single
 * expected list shows the order across scopes. The fixture tests step a world and clear the
 * journal between phases. The last two tests do without the fixture, one to watch the world being
 * destroyed and one to drive a lone scope by hand through Install, Build, Initialize and Dispose.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Services.h"
#include "tests/engine/di/ContainerFixture.h"

namespace engine::di::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PhasesTest : public ContainerFixture {};

TEST_F(PhasesTest, InitialiseHooksRunInBindingOrderAfterEveryInjectionAndBeforeStart) {
    BuildProject([](ScopeBuilder& builder) { builder.BindInterfaces<FullProbe<"Project">>(); });
    // No step is needed: building the project scope also runs its Initialize hooks.
    EXPECT_THAT(journal, ElementsAre("Project.Construct", "Project.Initialize"));
    journal.clear();

    AddScene(
        "Start",
        [](ScopeBuilder& builder) {
            builder.BindInterfaces<FullProbe<"A">>();
            // This probe has no roles and is bound as itself, so nothing needs it at the build. It
            // is made when Hud asks for it, which puts Lazy.Construct after Hud.Construct.
            builder.BindInterfaces<Probe<"Lazy">, Probe<"Lazy">>();
            builder.BindInterfaces<FullProbe<"B">>();
        },
        [this](Scene& scene) {
            auto& hud = scene.CreateRoot("Hud").AddComponent<InjectedRecorder>(journal, "Hud");
            // Setting the hook after AddComponent is early enough, because injection starts once
            // the scene's content has been made.
            hud.onConstruct = [](Resolver& resolver) { resolver.Resolve<Probe<"Lazy">>(); };
        });
    PopulateStartScene();
    EXPECT_THAT(journal, ElementsAre("A.Construct", "B.Construct", "Hud.Construct", "Lazy.Construct",
                                     "Hud.Awake", "Hud.OnEnable", "A.Initialize", "B.Initialize"));
    journal.clear();

    world.Step(2);
    // Two steps give one Start and two rounds of three ticks, seven entries in all. The project
    // scope ticks before the scene scope made after it.
    EXPECT_THAT(journal, ElementsAre("Hud.Start", "Project.Tick", "A.Tick", "B.Tick", "Project.Tick",
                                     "A.Tick", "B.Tick"));
}

TEST_F(PhasesTest, TicksRunEveryLiveScopeInCreationOrderAndStopAtTeardown) {
    BuildProject([](ScopeBuilder& builder) { builder.BindInterfaces<FullProbe<"Project">>(); });
    AddScene("Start", [](ScopeBuilder& builder) { builder.BindInterfaces<FullProbe<"App">>(); });
    AddScene("Lobby", [](ScopeBuilder& builder) {
        builder.BindInterfaces<FullProbe<"Lobby1">>();
        builder.BindInterfaces<FullProbe<"Lobby2">>();
    });
    AddScene("Environment", [](ScopeBuilder& builder) { builder.BindInterfaces<FullProbe<"Env">>(); });
    // The order of these loads is the order in which the scopes are created, and so the order in
    // which they tick.
    PopulateStartScene();
    Load("Lobby");
    Load("Environment");
    // Made after the environment's scope, though it is a child of the lobby's.
    const ObjectTemplate unit("Unit", [](GameObject& root) {
        AddObjectContext(root, [](ScopeBuilder& builder) { builder.BindInterfaces<FullProbe<"Unit">>(); });
    });
    Scene& lobby = *world.GetSceneManager().FindScene("Lobby");
    ScopeOf("Lobby").Instantiate(unit, lobby.GetRoot(0).GetTransform());
    journal.clear();

    world.Step();
    EXPECT_THAT(journal, ElementsAre("Project.Tick", "App.Tick", "Lobby1.Tick", "Lobby2.Tick", "Env.Tick",
                                     "Unit.Tick"));
    journal.clear();

    // The unload takes effect in the next step, after its ticks. The child scope on the unit is
    // disposed before the lobby's, whose services then go in reverse order of binding.
    world.GetSceneManager().UnloadSceneAsync("Lobby");
    world.Step();
    EXPECT_THAT(journal, ElementsAre("Project.Tick", "App.Tick", "Lobby1.Tick", "Lobby2.Tick", "Env.Tick",
                                     "Unit.Tick", "Unit.Dispose", "Lobby2.Dispose", "Lobby1.Dispose"));
    journal.clear();

    world.Step();
    EXPECT_THAT(journal, ElementsAre("Project.Tick", "App.Tick", "Env.Tick"));
}

TEST(WorldTeardownTest, TearsSceneScopesDownLastLoadedFirstAndTheProjectScopeLast) {
    // Declared outside the block because Project.Dispose still writes into it while the world is
    // being destroyed.
    Journal journal;
    {
        World world;
        auto& container = world.AddSystem<ContainerSystem>(world);
        auto source = std::make_shared<CodeSceneSource>();
        const auto scene = [](Install install) {
            // The install function is captured by copy, since the returned lambda is called long
            // after this one has returned.
            return [install](Scene& built, World&) { AddSceneContext(built.CreateRoot("Context"), install); };
        };
        source->Add("Start",
                    scene([](ScopeBuilder& builder) { builder.BindInterfaces<FullProbe<"App">>(); }));
        source->Add("Lobby",
                    scene([](ScopeBuilder& builder) { builder.BindInterfaces<FullProbe<"Lobby">>(); }));
        world.GetSceneManager().SetSource(source);
        FunctionInstaller project([&](ScopeBuilder& builder) {
            // Without the fixture the test must bind the journal itself; the scene probes find it
            // through their parent scope.
            builder.BindInstance(journal);
            builder.BindInterfaces<FullProbe<"Project">>();
        });
        container.BuildProjectScope({&project});
        world.GetSceneManager().PopulateStartScene();
        world.GetSceneManager().LoadSceneAsync("Lobby");
        // A load needs two steps to finish, so Lobby has its scope before the world quits.
        world.Step(2);
        journal.clear();

        // Quitting disposes the scene scopes, the later one first. The project scope stays until
        // the world's destructor runs at the end of the block.
        world.Quit();
        EXPECT_THAT(journal, ElementsAre("Lobby.Dispose", "App.Dispose"));
    }
    EXPECT_THAT(journal, ElementsAre("Lobby.Dispose", "App.Dispose", "Project.Dispose"));
}

class FailingDispose : public IDisposableService {
public:
    void Dispose() override { throw std::runtime_error("the save failed"); }
};

TEST(ScopeDisposeTest, EveryDisposeHookRunsWhenOneFailsAndTheFirstFailureIsRethrown) {
    Services services;
    // The services and the journal are declared before the scope, so they outlive it.
    Journal journal;
    Scope scope("project", services, nullptr);
    FunctionInstaller installer([&](ScopeBuilder& builder) {
        builder.BindInstance(journal);
        builder.BindInterfaces<FullProbe<"First">>();
        // Bound between the two probes, so that in reverse order one Dispose runs before the
        // failure and one after it.
        builder.BindInterfaces<FailingDispose>();
        builder.BindInterfaces<FullProbe<"Last">>();
    });
    scope.Install(installer);
    scope.Build();
    scope.Initialize();
    journal.clear();
    LogCapture log;

    // Last is disposed, the middle service throws and is logged, First is still disposed, and then
    // the stored exception leaves Dispose.
    EXPECT_THAT([&] { scope.Dispose(); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("the save failed")));
    EXPECT_THAT(journal, ElementsAre("Last.Dispose", "First.Dispose"));
    EXPECT_TRUE(
        log.Contains("project: Dispose of engine::di::testing::(anonymous namespace)::FailingDispose as its "
                     "interfaces failed: the save failed"));
    // A second Dispose does nothing: it neither throws again nor adds to the two entries.
    scope.Dispose();
    EXPECT_THAT(journal, ElementsAre("Last.Dispose", "First.Dispose"));
}

}  // namespace
}  // namespace engine::di::testing
