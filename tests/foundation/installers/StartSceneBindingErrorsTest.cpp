/*
 * Boots a start scene in which one kind of part is missing or doubled, and checks the text of the
 * ContainerError that ends the boot. A table supplies the part counts and the expected message,
 * and a single parameterised test runs each row through the fixture's Boot. A separate test calls
 * the composition directly to cover a start scene that is absent altogether. The messages are
 * matched as substrings, so wording around the matched parts may change freely, but type names and
 * object names may not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/di/DiTypes.h"
#include "tests/foundation/installers/BootFixture.h"

namespace Game::Scripts::Installers::Testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// One row of the table. The name becomes the suffix of the test's name, so it must be unique in
// the suite and hold just letters, digits and underscores.
struct BindingErrorCase {
    const char* name;
    StartSceneParts parts;
    const char* message;
};

class StartSceneBindingErrors : public BootFixture, public ::testing::WithParamInterface<BindingErrorCase> {};

// The boot stops with the scene, the bound type and what was found, before any service starts.
TEST_P(StartSceneBindingErrors, stop_the_boot_naming_the_scene_the_type_and_what_was_found) {
    // ThrowsMessage calls the lambda itself and fails if nothing is thrown or the exception is of
    // another type. AllOf requires the scene prefix and the row's text in the same message.
    EXPECT_THAT([this] { Boot(GetParam().parts); },
                ThrowsMessage<engine::di::ContainerError>(
                    AllOf(HasSubstr("scene 'Start': "), HasSubstr(GetParam().message))));
    EXPECT_FALSE(log.Contains("[PlayerDataController]"));
}

// Each row sets one count and leaves the other parts at the defaults of StartSceneParts, so the
// error can be traced to that part. A count of 0 expects "none found"; a count of 2 expects the
// number and both object names, which are numbered from 0: cameras = 2 gives 'Camera0' and
// 'Camera1'.
INSTANTIATE_TEST_SUITE_P(
    MissingOrDoubled, StartSceneBindingErrors,
    ::testing::Values(
        BindingErrorCase{"no_engine_events_handler",
                         {.engineEventsHandlers = 0},
                         "Game::Scripts::Infrastructure::EngineEventsHandler from the hierarchy: none found"},
        BindingErrorCase{
            "two_cameras",
            {.cameras = 2},
            "engine::Camera from the hierarchy: 2 found where one is bound, on 'Camera0' and 'Camera1'"},
        BindingErrorCase{"no_screens_controller",
                         {.screensControllers = 0},
                         "Game::UI::UIScreensController from the hierarchy: none found"},
        BindingErrorCase{
            "no_win_screen", {.winScreens = 0}, "Game::UI::WinScreen from the hierarchy: none found"},
        BindingErrorCase{
            "two_loading_screens",
            {.loadingScreens = 2},
            "Game::UI::LoadingScreen from the hierarchy: 2 found where one is bound, on 'Loading0' and "
            "'Loading1'"},
        BindingErrorCase{"no_camera_shakes",
                         {.impulseControllers = 0},
                         "Game::Scripts::Drone::ImpulseController from the hierarchy: none found"},
        BindingErrorCase{"no_battle_hud",
                         {.hudScreens = 0},
                         "Game::UI::DroneGameplayScreen from the hierarchy: none found"},
        BindingErrorCase{"no_unlock_windows",
                         {.rewardItemsScreens = 0},
                         "Game::UI::RewardItemsScreen from the hierarchy: none found"}),
    [](const ::testing::TestParamInfo<BindingErrorCase>& info) { return info.param.name; });

using StartSceneMissing = BootFixture;

// Goes past the fixture's Boot, which takes the scene parts, and hands the source straight to the
// composition.
TEST_F(StartSceneMissing, stops_the_boot_naming_the_scene_the_application_scope_lives_in) {
    EXPECT_THAT([this] { composition.Boot(world, content, source.get()); },
                ThrowsMessage<engine::di::ContainerError>(HasSubstr("has no start scene 'Start'")));
}

}  // namespace
}  // namespace Game::Scripts::Installers::Testing
