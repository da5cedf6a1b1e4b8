/*
 * Drives the scene flow and checks what it leaves loaded: the lobby after a boot, every configured
 * level in turn within one running game, and a start that fails on spoiled content. The first two
 * tests boot a world and step it until the scene-loaded event, then look at scenes, scopes and
 * lighting. The last one goes through the fixture's Run instead and judges the result by exit
 * code, log lines and the store file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "app/src/ExitCode.h"
#include "engine/camera/Camera.h"
#include "engine/core/DeterministicClock.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/visual/PostProcessVolume.h"
#include "engine/visual/VisualTypes.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/scenes/ISceneController.h"
#include "foundation/screens/LoadingScreen.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Keeps the order of the scene manager's list. The tests compare it with ElementsAre, which checks
// order and length, so a leftover or misplaced scene fails them.
std::vector<std::string> LoadedSceneNames(engine::World& world) {
    std::vector<std::string> names;
    for (engine::Scene* scene : world.GetSceneManager().LoadedScenes()) names.push_back(scene->Name());
    return names;
}

// The pointers are not owned by the caller and are good only while the scene stays loaded, so use
// them before moving to the next level.
template <class T>
std::vector<T*> InScene(const engine::Scene& scene) {
    std::vector<T*> found;
    for (engine::GameObject* root : scene.Roots()) {
        for (T* each : root->GetComponentsInChildren<T>(true)) found.push_back(each);
    }
    return found;
}

// Removes the first object of that name, searching the children too; false when there is none.
bool RemoveObjectNamed(nlohmann::ordered_json& objects, const std::string& name) {
    // Depth first: an object is compared before its children, and its children are searched before
    // its next sibling. Erasing shifts the later indices, which does no harm because the function
    // returns at once.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]["name"] == name) {
            objects.erase(i);
            return true;
        }
        // The contains check comes first because operator[] on a mutable JSON object would add a
        // null "children" entry to each object without one.
        if (objects[i].contains("children") && RemoveObjectNamed(objects[i]["children"], name)) return true;
    }
    return false;
}

using SceneRoads = ScenarioFixture;

TEST_F(SceneRoads, the_start_scene_reaches_the_lobby_with_its_loading_screen_closed_and_the_frame_rate_set) {
    const auto game = Boot();

    const int frames = StepUntilRoads(*game, 1, 300);
    ASSERT_LT(frames, 300) << ::testing::PrintToString(log.Lines());
    // The wait above ends at the load event itself; these 60 extra frames give the loading screen
    // time to close.
    game->GetWorld().Step(60);

    engine::World& world = game->GetWorld();
    EXPECT_THAT(LoadedSceneNames(world), ElementsAre("Start", "LobbyArt", "LobbyTech"));
    EXPECT_EQ(world.GetSceneManager().GetActiveScene().Name(), "LobbyArt");
    EXPECT_EQ(ScopeOf(*game, "LobbyTech")->Parent(), &ApplicationScope(*game));
    auto& loading = ApplicationScope(*game).Resolve<UI::LoadingScreen>();
    EXPECT_FALSE(loading.IsOpen());
    EXPECT_FLOAT_EQ(loading.openTime, 0.2f);
    EXPECT_EQ(ApplicationScope(*game).Resolve<engine::Camera>().GetGameObject().Tag(), "MainCamera");
    EXPECT_EQ(game->Platform().GetApplication().TargetFrameRate(), 60);
}

// Each level's road, as the debug panel starts it: the environment scope under the application's,
// the gameplay scope under the environment's, a navigation mesh, and night levels lit darker.
TEST_F(SceneRoads, every_configured_level_loads_its_environment_and_gameplay_scopes) {
    const auto game = Boot();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300);
    auto& scenes = ApplicationScope(*game).Resolve<Scripts::Infrastructure::ISceneController>();
    const auto& config = ApplicationScope(*game).Resolve<Configs::SceneConfig>();
    // One index runs over both lists below, so they have to be of equal length.
    ASSERT_EQ(config.environmentLevels.size(), config.gamePlayLevels.size());

    for (std::size_t i = 0; i < config.environmentLevels.size(); ++i) {
        const Configs::EnvironmentSceneData& level = config.environmentLevels[i];
        const std::string& gameplay = config.gamePlayLevels[i];
        SCOPED_TRACE(level.sceneName + " with " + gameplay);

        // There is no new boot between levels: the first pass leaves the lobby and each later one
        // leaves the previous battle. The exact scene list below therefore also shows that the old
        // scenes were unloaded.
        scenes.MoveToBattle(gameplay, level.sceneName);
        ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());

        engine::World& world = game->GetWorld();
        EXPECT_THAT(LoadedSceneNames(world), ElementsAre("Start", level.sceneName, gameplay));
        // ScopeOf gives null for a scene that is not loaded, so both scopes are asserted before
        // their parents are read.
        ASSERT_NE(ScopeOf(*game, level.sceneName), nullptr);
        ASSERT_NE(ScopeOf(*game, gameplay), nullptr);
        EXPECT_EQ(ScopeOf(*game, level.sceneName)->Parent(), &ApplicationScope(*game));
        EXPECT_EQ(ScopeOf(*game, gameplay)->Parent(), ScopeOf(*game, level.sceneName));
        EXPECT_TRUE(world.GetServices().Require<engine::NavigationSystem>().HasNavMesh());
        const std::vector<engine::Light*> lights =
            InScene<engine::Light>(*world.GetSceneManager().FindScene(level.sceneName));
        ASSERT_EQ(lights.size(), 1u);
        // The two sides must agree: a night level needs an intensity below 0.5, and a day level
        // needs 0.5 or more.
        EXPECT_EQ(lights.front()->Intensity() < 0.5f, level.isNight);
        // The level's colour view fades in over its first second.
        world.Step(static_cast<int>(1.5 / engine::DeterministicClock::defaultFrameSeconds));
        EXPECT_EQ(engine::PostProcessVolume::Blend(world.GetServices()).brightness < 0.5f, level.isNight);
    }
}

// A copy of the content whose start scene lost its loading screen.
TEST_F(SceneRoads, a_start_scene_without_a_bound_component_stops_the_run_naming_scene_and_type) {
    // The copy lives in the fixture's temporary directory, so the source tree's content stays as
    // it is.
    const std::filesystem::path content = temporary.Path() / "content";
    std::filesystem::copy(engine::ContentRoot::SourceTree().Directory(), content,
                          std::filesystem::copy_options::recursive);
    nlohmann::ordered_json start =
        nlohmann::ordered_json::parse(engine::testing::ReadWholeFile(content / "scenes" / "Start.json"));
    // If the content no longer has an object of this name, the test stops here instead of running
    // a start scene that lacks nothing.
    ASSERT_TRUE(RemoveObjectNamed(start["objects"], "LoadingScreen"));
    engine::testing::WriteWholeFile(content / "scenes" / "Start.json", start.dump());
    options.contentDirectory = content;

    EXPECT_EQ(Run(60), dronegame::ExitCode::failure);

    // Both substrings have to be in the same log line, so a single message must name the scene as
    // well as the type.
    EXPECT_THAT(log.Lines(), ::testing::Contains(
                                 AllOf(HasSubstr("scene 'Start'"),
                                       HasSubstr("Game::UI::LoadingScreen from the hierarchy: none found"))));
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));
}

}  // namespace
}  // namespace Game::Scenarios::Testing
