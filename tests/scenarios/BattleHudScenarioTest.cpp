#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battlefield/soldiers/HumanoidBehavior.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "foundation/configs/DroneWeaponType.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace Game::Scenarios::Testing {
namespace {

using Scripts::Drone::DroneWeaponType;

// Well after the battle road has loaded and the HUD has opened over it.
constexpr std::uint64_t firstScriptedFrame = 1200;

// Every control of the HUD, pressed by its path under the canvas with the mouse's clicks and the
// viewer's keys, as one scripted stream; then what the HUD published.
constexpr const char* script = R"({"frame": 1200, "click": "HUD/RocketButton"}
{"frame": 1210, "click": "HUD/MachineGunButton"}
{"frame": 1220, "click": "HUD/ZoomButton"}
{"frame": 1230, "click": "HUD/ZoomButton"}
{"frame": 1240, "click": "HUD/NightViewButton"}
{"frame": 1250, "click": "HUD/SpecialRocketGroup/KamikazeButton"}
{"frame": 1260, "click": "HUD/AirstrikeGroup/AirstrikeToggle"}
{"frame": 1270, "click": "HUD/ArtilleryFireButton"}
{"frame": 1280, "press": "HUD/FireArea"}
{"frame": 1290, "release": "HUD/FireArea"}
{"frame": 1300, "key": "2"}
{"frame": 1310, "key": "1"}
{"frame": 1320, "key": "Z"}
{"frame": 1330, "key": "N"}
{"frame": 1340, "key": "K"}
{"frame": 1350, "key": "4"}
{"frame": 1360, "key": "A"}
{"frame": 1370, "key": "3"}
)";
constexpr std::uint64_t holdingFrame = 1285;
constexpr std::uint64_t lastScriptedFrame = 1370;

class BattleHud : public ScenarioFixture {
protected:
    std::string NameOf(DroneWeaponType type) {
        switch (type) {
            case DroneWeaponType::MachineGun:
                return "MachineGun";
            case DroneWeaponType::Rocket:
                return "Rocket";
            case DroneWeaponType::SpecialRocket:
                return "SpecialRocket";
            case DroneWeaponType::ArtilleryStrike:
                return "ArtilleryStrike";
        }
        return "?";
    }

    std::vector<std::string> journal;
};

TEST_F(BattleHud, opens_over_the_battle_and_takes_every_button_by_its_path_and_key) {
    // The tutorial would hide the buttons of a new player's first battles.
    SeedFinishedTutorial();
    const std::filesystem::path input = temporary.Path() / "hud.jsonl";
    engine::testing::WriteWholeFile(input, script);
    options.inputFile = input;
    const auto game = Boot();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    engine::di::Scope& application = ApplicationScope(*game);
    auto& data = application.Resolve<Scripts::Infrastructure::IPlayerDataController>();
    // The third mission, by day, shows the airstrike toggle; a charge of each special weapon lets
    // both be used without an ad.
    data.Data().Level = 2;
    for (auto& weapon : data.Data().SpecialWeapon) weapon.AmmoCount = 1;
    auto& hud = application.Resolve<UI::DroneGameplayScreen>();
    engine::GameObject& listener = hud.GetGameObject();
    hud.OnSwitchDroneWeaponType().Subscribe(
        listener, [this](DroneWeaponType type) { journal.push_back(NameOf(type)); });
    hud.OnZoomChange().Subscribe(
        listener, [this](float zoom) { journal.push_back("Zoom " + std::to_string(zoom).substr(0, 3)); });
    hud.OnSwitchColorCameraClick().Subscribe(listener, [this] { journal.push_back("NightView"); });
    hud.OnControlledRocketClick().Subscribe(listener, [this] { journal.push_back("Kamikaze"); });
    hud.OnArtilleryShootClick().Subscribe(listener, [this] { journal.push_back("ArtilleryShoot"); });

    application.Resolve<Scripts::Infrastructure::ISceneController>().MoveToBattle();
    ASSERT_LT(StepUntilRoads(*game, 1, 300), 300) << ::testing::PrintToString(log.Lines());
    // The soldiers keep still without their minds, so the battle neither ends nor pauses between waves
    // while the buttons are pressed. The battle flow announces the start; the HUD opens 4 s later.
    const std::string environment =
        application.Resolve<Scripts::Infrastructure::ISceneController>().SceneName();
    const engine::Scene* battlefield = game->GetWorld().GetSceneManager().FindScene(environment);
    ASSERT_NE(battlefield, nullptr) << environment;
    for (engine::GameObject* root : battlefield->Roots()) {
        for (auto* mind : root->GetComponentsInChildren<Scripts::Units::HumanoidBehavior>(true))
            engine::Destroy(*mind);
    }
    engine::World& world = game->GetWorld();
    while (!hud.IsOpen() && world.GetTime().FrameCount() < firstScriptedFrame) world.Step();
    ASSERT_TRUE(hud.IsOpen()) << ::testing::PrintToString(log.Lines());
    journal.clear();

    bool heldWhilePressed = false;
    while (world.GetTime().FrameCount() <= lastScriptedFrame) {
        world.Step();
        if (world.GetTime().FrameCount() == holdingFrame) heldWhilePressed = hud.IsShootingPressed();
    }

    EXPECT_TRUE(heldWhilePressed);
    EXPECT_FALSE(hud.IsShootingPressed());
    const std::vector<std::string> expected{"Rocket", "MachineGun", "Zoom 1.0", "Zoom 0.5", "NightView",
                                            "Kamikaze", "ArtilleryStrike", "ArtilleryShoot", "MachineGun",
                                            // Then by the keys.
                                            "Rocket", "MachineGun", "Zoom 1.0", "NightView", "Kamikaze",
                                            "ArtilleryStrike", "ArtilleryShoot", "MachineGun", "Kamikaze"};
    EXPECT_EQ(journal, expected) << ::testing::PrintToString(log.Lines());
    EXPECT_THAT(log.Lines(), ::testing::Not(::testing::Contains(::testing::HasSubstr(" failed on "))));
    EXPECT_THAT(log.Lines(),
                ::testing::Not(::testing::Contains(::testing::HasSubstr("no sound group named"))));
}

}  // namespace
}  // namespace Game::Scenarios::Testing
