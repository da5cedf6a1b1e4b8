/*
 * Tests the scope that a scene gets from its context: when it is built and torn down, which scope
 * becomes its parent, and how a load fails when the scene is set up wrongly. Scenes are registered
 * as functions that fill them, then loaded through the scene manager and advanced with world.Step.
 * The project scope is built and the start scene populated before the other scenes load, since
 * their chains of parents end there. The failure cases share one parameterised test that feeds a
 * wrongly filled scene to the loader.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/di/DiTypes.h"
#include "tests/engine/di/ContainerFixture.h"

namespace engine::di::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SceneScopeTest : public ContainerFixture {};

TEST_F(SceneScopeTest, ALoadedSceneIsInjectedAndInitialisedBeforeItsCompletionCallbacksAndBeforeStart) {
    BuildProject();
    // The start scene binds nothing but still needs a context, because Lobby names no parent and
    // so takes the start scene's scope.
    AddScene("Start", [](ScopeBuilder&) {});
    AddScene(
        "Lobby", [](ScopeBuilder& builder) { builder.BindInterfaces<FullProbe<"Lobby">>(); },
        [this](Scene& scene) { scene.CreateRoot("Hud").AddComponent<InjectedRecorder>(journal, "Hud"); });
    PopulateStartScene();

    // The callback is added before the first step, and its entry in the journal shows that
    // Initialize has already run when a load reports completion.
    world.GetSceneManager().LoadSceneAsync("Lobby")->AddCompletedCallback(
        [this](AsyncOperation&) { journal.push_back("completed"); });
    world.Step(2);
    // Neither Start nor Tick appears yet, although two steps have run: both begin in the step
    // after the load completes.
    EXPECT_THAT(journal, ElementsAre("Lobby.Construct", "Hud.Construct", "Hud.Awake", "Hud.OnEnable",
                                     "Lobby.Initialize", "completed"));
    journal.clear();

    world.Step();
    EXPECT_THAT(journal, ElementsAre("Hud.Start", "Lobby.Tick"));
    journal.clear();

    world.GetSceneManager().UnloadSceneAsync("Lobby");
    world.Step();
    // The scene still ticks in the step that unloads it. Its services are disposed after the
    // components are disabled and before they are destroyed.
    EXPECT_THAT(journal, ElementsAre("Lobby.Tick", "Hud.OnDisable", "Lobby.Dispose", "Hud.OnDestroy"));
}

TEST_F(SceneScopeTest, AScenesParentIsTheSceneItNamesOrElseTheStartScene) {
    BuildProject();
    // IFuel is bound here and IEngine in Environment, so resolving both from Gameplay shows that
    // the lookup passes through two parents.
    AddScene("Start", [](ScopeBuilder& builder) { builder.BindInterfaces<Motor, IFuel>(); });
    AddScene("Environment", [](ScopeBuilder& builder) { builder.BindInterfaces<ElectricMotor, IEngine>(); });
    // The empty braces stand for no extra content; the last argument names the parent scene.
    AddScene(
        "Gameplay", [](ScopeBuilder&) {}, {}, "Environment");
    PopulateStartScene();
    // Environment has to be loaded before Gameplay, as a named parent that is not loaded makes the
    // load fail.
    Load("Environment");
    Load("Gameplay");

    Scope& gameplay = ScopeOf("Gameplay");
    EXPECT_EQ(gameplay.Chain(), "scene 'Gameplay' -> scene 'Environment' -> scene 'Start' -> project");
    EXPECT_EQ(gameplay.Resolve<IEngine>().Model(), "electric");
    EXPECT_EQ(gameplay.Resolve<IFuel>().Litres(), 40);
    EXPECT_EQ(ScopeOf("Start").Parent(), &container.ProjectScope());
}

TEST_F(SceneScopeTest, AScenesParentCanBeWhicheverSceneIsActive) {
    BuildProject();
    AddScene("Start", [](ScopeBuilder&) {});
    AddScene("Desert", [](ScopeBuilder& builder) { builder.BindInterfaces<ElectricMotor, IEngine>(); });
    AddScene("Forest", [](ScopeBuilder& builder) { builder.BindInterfaces<Motor, IEngine>(); });
    AddScene(
        "Gameplay", [](ScopeBuilder&) {}, {}, SceneContext::activeSceneParent);
    PopulateStartScene();
    Load("Desert");
    Load("Forest");
    // Forest was loaded last, so making Desert active separates the active scene from the latest
    // one. It must happen before Gameplay loads, when the parent is chosen.
    world.GetSceneManager().SetActiveScene(*world.GetSceneManager().FindScene("Desert"));
    Load("Gameplay");

    EXPECT_EQ(ScopeOf("Gameplay").Chain(), "scene 'Gameplay' -> scene 'Desert' -> scene 'Start' -> project");
}

struct SceneFailure {
    // Also the suffix of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    std::string name;
    // Makes the loaded scene "Art"; the start scene has a context unless told otherwise.
    std::function<void(Scene&, Journal&)> fill;
    // Matched as a substring of the error's text.
    std::string message;
    bool startHasContext = true;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const SceneFailure& failure, std::ostream* out) {
    *out << failure.name;
}

class SceneFailureTest : public ContainerFixture, public ::testing::WithParamInterface<SceneFailure> {};

TEST_P(SceneFailureTest, FailsTheLoadWithAMessageAndLeavesNoScene) {
    const SceneFailure& failure = GetParam();
    BuildProject();
    if (failure.startHasContext) {
        AddScene("Start", [](ScopeBuilder&) {});
    } else {
        // Adding to the source directly skips the context that AddScene would create.
        source->Add("Start", [](Scene&, World&) {});
    }
    // The content decides about contexts itself, so it can have none, one or two.
    source->Add("Art", [this, &failure](Scene& scene, World&) { failure.fill(scene, journal); });
    PopulateStartScene();

    world.GetSceneManager().LoadSceneAsync("Art");
    // The first step passes without an error; the scene is filled and checked in the second, which
    // throws.
    world.Step();
    EXPECT_THAT([&] { world.Step(); }, ::testing::ThrowsMessage<ContainerError>(HasSubstr(failure.message)));
    // A failed load must not leave a half-built scene behind that can still be found by name.
    EXPECT_EQ(world.GetSceneManager().FindScene("Art"), nullptr);
}

// An empty parent means that the scene names none and falls back to the start scene.
void ContextOn(Scene& scene, const std::string& root, const std::string& parent = "") {
    AddSceneContext(
        scene.CreateRoot(root), [](ScopeBuilder&) {}, parent);
}

INSTANTIATE_TEST_SUITE_P(
    Content, SceneFailureTest,
    ::testing::Values(
        SceneFailure{"NamedParentNotLoaded",
                     [](Scene& scene, Journal&) { ContextOn(scene, "Context", "Environment"); },
                     "scene 'Art': its parent scene 'Environment' is not loaded"},
        SceneFailure{"StartSceneWithoutScope", [](Scene& scene, Journal&) { ContextOn(scene, "Context"); },
                     "scene 'Art': its parent, the start scene 'Start', has no scope", false},
        SceneFailure{"TwoContexts",
                     [](Scene& scene, Journal&) {
                         // The message lists the roots in the order they are made here.
                         ContextOn(scene, "Context");
                         ContextOn(scene, "Second");
                     },
                     "scene 'Art': 2 SceneContexts, on 'Context' and 'Second'; a scene has one"},
        SceneFailure{
            "InjectableWithoutContext",
            [](Scene& scene, Journal& journal) {
                // The component sits on a nested object so that the message has to give the full
                // path, Hud/Panel.
                scene.CreateRoot("Hud").CreateChild("Panel").AddComponent<InjectedRecorder>(journal, "Panel");
            },
            "scene 'Art' has no SceneContext, but engine::di::testing::InjectedRecorder on 'Hud/Panel' "
            "needs the container"}),
    [](const ::testing::TestParamInfo<SceneFailure>& info) { return info.param.name; });

}  // namespace
}  // namespace engine::di::testing
